/*
 * Shows the records of one manager in a list and puts each cell edit before the dialog's Editor. A
 * notification reaches the base class only once Accepts has let it through: the Editor is asked
 * before editing starts, checks the text as editing ends, and stores it at the end. The free
 * functions are small checks on projects, numbers and records.
 */
#include "dialogs/settings_list.h"

#include "frame/activator.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/node.h"
#include "platform/model/project_toolkit.h"
#include "platform/services/application_service.h"

using namespace VrQdProjectLib;
using namespace tabrin::listctrl;
using namespace trelvo::commkit;

SettingsList::SettingsList(rcp::swt::widgets::ParentRef parent, IBillManager& records, const Style* style,
                           Editor& editor)
    : AtlListCtrlImpl(parent, rcp::swt::SWT::BORDER), records_(records), editor_(editor)
{
    InitializeColumn(style);
}

void SettingsList::Refill(const IBillNode* selected)
{
    rows_ = std::make_unique<CItemBillWastAdapters>(&records_);
    SetRootNodes(rows_.get());
    // A record from another list has an index that means nothing here, so the first row is
    // selected instead.
    SelectItem(selected && selected->GetList() == &records_ ? selected->GetIndex() : 0);
}

bool SettingsList::wmNotifyChild(CListNotify& notification)
{
    // A refused edit returns true without reaching the base class.
    return !Accepts(notification) || AtlListCtrlImpl::wmNotifyChild(notification);
}

bool SettingsList::Accepts(const CListNotify& cell)
{
    IBillNode* record = NodeOfRow(GetItem(cell.row));
    const CString field = GetColumnTag(cell.column);
    // This must precede the comparison of texts, which would otherwise let an edit begin without
    // asking the Editor.
    if (cell.code == ListNotification::BeginEdit)
        return record && editor_.CanEditCell(*record, field);
    if (!record || cell.newText == cell.oldText)
        return true;
    if (cell.code == ListNotification::EndEditing)
        return editor_.ValidateCell(*record, field, cell.newText);
    if (cell.code == ListNotification::EndEdit) {
        editor_.SetRecordField(*record, field, cell.newText);
        redraw();
    }
    return true;
}

bool AreSettingsEditable(const IBillProject& project)
{
    using namespace bill::toolkit::CPrjInfoToolkit;
    return BillProjectIsTouBiaoPhase(&project) || BillProjectIsJAYsPhase(&project);
}

bool IsPercentage(double value)
{
    constexpr double kTolerance = 0.000001;
    // 100.0000005 and -0.0000005 pass, while 100.00001 does not.
    return value - 100 <= kTolerance && -value <= kTolerance;
}

CString GetCommonValue(const IBillManager& records, std::u16string_view field)
{
    if (records.GetCount() < 2)
        return {};
    const double first = records.GetAt(0)->GetDouble(field);
    for (int index = 1; index < records.GetCount(); ++index) {
        // Comparing with the first record, not the neighbour, keeps small differences from adding
        // up along the list.
        if (!DataConvert::FloatEqual(records.GetAt(index)->GetDouble(field), first))
            return {};
    }
    return CStringToolkit::DblToStr(first);
}

bool IsEarlierEdition()
{
    const auto application = Services().GetApplicationService();
    return application && application->GetProductName() == u"Ostrel2016";
}
