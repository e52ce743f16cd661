/*
 * Creates the flat lists of the dialogs, passes their cell events on to a reaction, and guards
 * number boxes in two stages: a filter while the user types, then a parse of the whole text when
 * HoldNumbers is called.
 */
#include "dialogs/dialog_controls.h"

#include "platform/foundation/data_convert.h"
#include "platform/os/controls.h"
#include "platform/os/desktop.h"

using namespace rcp::swt;
using namespace rcp::swt::widgets;
using namespace tabrin::listctrl;

DialogList& CreateDialogList(ParentRef place) { return *createChild<DialogList>(place, SWT::BORDER); }

int AddRow(CListCtrl& list, const std::vector<CString>& cells)
{
    const int row = list.AddItem(CString());
    int column = 0;
    for (const CString& text : cells)
        list.SetItemText(row, column++, text);
    return row;
}

void OnCellChanged(Widget& list, CellReaction reaction)
{
    list.addListener(SWT::AtlListCtrlEndEdit, [reaction = std::move(reaction)](event::Event& event) {
        const CListNotify& cell = *event.getListNotify();
        // An edit that ends with the old text is dropped here, so a reaction can take its call as
        // a real change.
        if (cell.newText != cell.oldText)
            reaction(cell);
    });
}

void OnLinkClicked(Widget& list, CellReaction reaction)
{
    list.addListener(SWT::AtlListCtrlHyperLinkClick,
                     [reaction = std::move(reaction)](event::Event& event) { reaction(*event.getListNotify()); });
}

void DecimalBoxes::Add(const SWTDialog& dialog, int id)
{
    // A std::list keeps each filter at its address while more are added, which a subclassed window
    // relies on.
    filters_.emplace_back(EditFlags::Decimal).SubclassWindow(*dialog.GetDlgItem<Text>(id)->getTextBox());
}

bool DecimalBoxes::HoldNumbers(const CString& caption) const
{
    for (const CCustomEdit& filter : filters_) {
        os::TextBox* box = filter.GetTextBox();
        // A filter without a box reads as empty, so box is not null where the focus is set below.
        const CString text = box ? box->GetText().Trimmed() : CString();
        if (!text.IsEmpty() && !trelvo::commkit::CStringToolkit::ParseNumber(text)) {
            os::ShowMessageBox(CString::Format(u"“%s”不是数字，请重新输入。", text), caption);
            box->SetFocus();
            return false;
        }
    }
    return true;
}
