/*
 * Frames the page for quantity decimals and, for some projects, one for totals, and passes the
 * add, delete and OK buttons on to the quantity page. What the two record buttons may do depends
 * on the active page, the project and the chosen method, so changes of any of these lead to
 * UpdateButtons.
 */
#include "dialogs/precision_dialog.h"

#include "controls/title/title_bands.h"
#include "dialogs/precision_pages.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/model/project.h"
#include "platform/os/icons.h"
#include "platform/os/top_level.h"
#include "platform/toolkit/panes/flat_tab_pane.h"
#include "resources/setting_dialogs.h"

using namespace VrQdProjectLib;
using namespace rcp::swt::widgets;
using namespace precision;

namespace {

constexpr int kQuantityPage = 0;
constexpr int kTotalPage = 1;
constexpr int kWindowIconSize = 16;

} // namespace

CSetPrjDotDlg::CSetPrjDotDlg(IBillEditorPart& editor)
    : CTitleDialogImpl(kDialog, title_bands::QuantityPrecision()), editor_(editor)
{}

// Defined here because the header only declares CSetWastDotDlg, and the unique_ptr needs the full
// type to delete it.
CSetPrjDotDlg::~CSetPrjDotDlg() = default;

void CSetPrjDotDlg::OnInitDialog()
{
    using namespace tabrin::dpi;
    getShell()->getWindow()->SetIcon(ImageDpiTool::ApiLoadImage(IconResource::Window, kWindowIconSize));
    IBillProject& project = *editor_.GetBillProject();
    tabs_ = createChild<tabrin::CFlatTabPaneContainer>(GetDlgItem<Composite>(kPages)).get();
    // The callback reads quantityPage_, so the page must not call it before its constructor has
    // returned.
    quantityPage_ = std::make_unique<CSetWastDotDlg>(tabs_, editor_, [this] { UpdateButtons(); });
    tabs_->AddPage(kQuantityPage, u"工程量精度", quantityPage_->GetControl());
    if (project.GetOption().GetQuality() == bpProjectQuality::NewBuild)
        tabs_->AddPage(kTotalPage, u"合价列精度", createChild<CTotalPriceDotSet>(tabs_, project));
    tabs_->onSelected([this] { UpdateButtons(); });
    tabs_->SetActivePage(kQuantityPage);
    UpdateButtons();
    quantityPage_->FocusList();
}

void CSetPrjDotDlg::OnCommand(int id)
{
    if (id == kAdd)
        quantityPage_->AddRecord();
    else if (id == kDelete)
        quantityPage_->DeleteRecord();
    // Adding or deleting can move the selection, on which the delete button depends.
    UpdateButtons();
}

void CSetPrjDotDlg::OnOK()
{
    // If the page refuses, the dialog stays open for the user to correct the units.
    if (quantityPage_->ApplySettings())
        EndDialog(IDOK);
}

void CSetPrjDotDlg::UpdateButtons()
{
    // The record buttons belong to the list of units, so they are off on the totals page and while
    // the whole project shares one setting.
    const bool editsUnits = tabs_->GetActivePageIndex() == kQuantityPage &&
                            AreSettingsEditable(*editor_.GetBillProject()) && quantityPage_->IsControlByUnit();
    GetDlgItem(kAdd)->setEnabled(editsUnits);
    GetDlgItem(kDelete)->setEnabled(editsUnits && quantityPage_->CanDeleteRecord());
}
