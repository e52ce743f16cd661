/*
 * Edits the decimals of quantities, for the whole project or by unit, and those of the totals,
 * directly in the project's precision records. On the quantity page the digit boxes write the
 * project record and the list writes the unit records; ShowMethod opens one side and closes the
 * other. Adding and deleting units runs through commands_, while the records touched by edits are
 * gathered in changedRecords_ for the log. ApplySettings checks the unit names, stores the chosen
 * method and writes that log.
 */
#include "dialogs/precision_pages.h"

#include "dialogs/dialog_controls.h"
#include "platform/commands/setting_commands.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/os/desktop.h"
#include "platform/toolkit/layout/layouts.h"
#include "resources/module_resources.h"
#include "resources/setting_dialogs.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using namespace quantity_precision;
using namespace rcp::swt::widgets;
using namespace tabrin::listctrl;
using enum PrecisionRecordSetEnum;

namespace {

constexpr char16_t kSubject[] = u"工程量精度设置";

// Ties a combo box to the record field it sets and to the highest number of digits it offers.
struct DigitBox {
    int id;
    PrecisionRecordSetEnum field;
    bpPrecisionDigitEnum most;
};

constexpr DigitBox kDigitBoxes[] = {
    {kBillDigits, BillDigits, bpPrecisionDigitEnum::Four},
    {kRationDigits, RationDigits, bpPrecisionDigitEnum::Four},
    {kMaterialDigits, MaterialDigits, bpPrecisionDigitEnum::Six},
    {kEquipmentDigits, EquipmentDigits, bpPrecisionDigitEnum::Six},
};

std::vector<CString> DigitChoices(bpPrecisionDigitEnum most)
{
    std::vector<CString> choices;
    // The upper limit is included, and position n holds the text of value n.
    // OnProjectDigitsChanged relies on this when it stores a selection index as the digits.
    for (int digits = 0; digits <= static_cast<int>(most); ++digits)
        choices.push_back(bpPrecisionDigitEnumToText(static_cast<bpPrecisionDigitEnum>(digits)));
    return choices;
}

// Other digits would move unit prices that are fixed.
bool AreDigitsEditable(const IBillProject& project)
{
    return AreSettingsEditable(project) && !BillProjectIsFixZHDJ(&project);
}

} // namespace

CSetWastDotDlg::CSetWastDotDlg(ParentRef parent, IBillEditorPart& editor, std::function<void()> stateChanged)
    : project_(*editor.GetBillProject()), units_(project_.GetOption().GetPrecisionManager()),
      page_(controls_.createView(parent, ModuleResources().dialog(kPage)))
{
    InitDigitBoxes();
    const auto* style =
        editor.GetListEditConfig()->GetStyleDefine(BillProjectIsDEJJ(&project_) ? u"概预算工程量精度设置" : kSubject);
    list_ = createChild<SettingsList>(controls_.findWidgetById<Composite>(kList), units_, style,
                                      static_cast<Editor&>(*this))
                .get();
    list_->Refill();
    // Attached after the first fill, so that filling cannot call back into an owner that does not
    // hold this page yet.
    list_->onSelected(stateChanged);

    const bool byUnit = project_.GetOption().IsYes(ProjectInfoEnum::PrecisionByUnit);
    // The button is set from the stored option before ShowMethod runs below, because from here on
    // the button, not the option, tells the method.
    controls_.findWidgetById<Button>(byUnit ? kByUnit : kByProject)->setSelection(true);
    for (const int id : {kByProject, kByUnit}) {
        const auto method = controls_.findWidgetById(id);
        method->setEnabled(AreDigitsEditable(project_));
        method->onSelected([this, stateChanged] {
            ShowMethod();
            stateChanged();
        });
    }
    ShowMethod();
}

void CSetWastDotDlg::InitDigitBoxes()
{
    for (const DigitBox& digits : kDigitBoxes) {
        const auto box = controls_.findWidgetById<Combo>(digits.id);
        box->setItems(DigitChoices(digits.most));
        box->setText(units_.GetProjectRecord().GetText(digits.field));
        box->onSelected([this] { OnProjectDigitsChanged(); });
    }
    // Hiding the bill digits leaves their box in place: OnProjectDigitsChanged still reads it and
    // writes back the value it shows.
    for (const int id : {kBillLabel, kBillDigits})
        controls_.findWidgetById(id)->setVisible(!(AreSettingsEditable(project_) && BillProjectIsDEJJ(&project_)));
}

void CSetWastDotDlg::ShowMethod()
{
    const bool editable = AreDigitsEditable(project_);
    for (const DigitBox& digits : kDigitBoxes)
        controls_.findWidgetById(digits.id)->setEnabled(editable && !IsControlByUnit());
    // The list is open when digits are editable and the method is by unit. With fixed unit prices
    // it is grey and disabled. If the settings are not editable at all, it is grey but stays
    // enabled.
    list_->SetGrayText(!(editable && IsControlByUnit()));
    // In the later phases it can still be scrolled and read.
    list_->setEnabled(!AreSettingsEditable(project_) || !list_->IsGrayText());
    list_->redraw();
}

bool CSetWastDotDlg::IsControlByUnit() const { return controls_.findWidgetById<Button>(kByUnit)->getSelection(); }

void CSetWastDotDlg::OnProjectDigitsChanged()
{
    // A change in one box stores the choices of all of them, which is harmless for the others as
    // they show what the record holds.
    for (const DigitBox& digits : kDigitBoxes) {
        // Digits beyond those on offer show as no choice, and stay.
        if (const int chosen = controls_.findWidgetById<Combo>(digits.id)->getSelectionIndex(); chosen >= 0)
            units_.GetProjectRecord().Set(digits.field, chosen);
    }
    NoteChanged(units_.GetProjectRecord());
}

bool CSetWastDotDlg::CanEditCell(const IBillNode& record, const CString& field) const
{
    // A fixed record keeps its unit name, but its digits can be edited. Fixed unit prices are not
    // tested here, as ShowMethod has disabled the list in that case.
    return AreSettingsEditable(project_) && IsControlByUnit() && !(field == KeyOf(Unit) && record.GetFlag(Fixed));
}

void CSetWastDotDlg::SetRecordField(IBillNode& record, const CString& field, const CString& text)
{
    record.SetText(field, text);
    // The loss digits follow the material digits: choosing 3 for materials sets 3 for losses too.
    if (field == KeyOf(MaterialDigits))
        record.SetText(LossDigits, text);
    NoteChanged(record);
}

void CSetWastDotDlg::NoteChanged(const IBillNode& record)
{
    // Compared by address, so a record edited several times is logged once. The pointers must stay
    // valid until the log is written.
    if (std::ranges::find(changedRecords_, &record) == changedRecords_.end())
        changedRecords_.push_back(&record);
}

bool CSetWastDotDlg::CanDeleteRecord() const
{
    // Without a selection there is nothing to delete, and the record for all other units has to
    // remain.
    const IBillNode* record = list_->GetSelectedRecord();
    return record && record->GetText(Unit) != kOtherUnits;
}

void CSetWastDotDlg::AddRecord()
{
    Run(std::make_unique<CCmd_InsertPrecisionRecord>(units_, list_->GetSelectedPosition()));
}

void CSetWastDotDlg::DeleteRecord()
{
    if (!CanDeleteRecord())
        return;
    // Must come before the command, while the record is still the selected one. The log would
    // otherwise read a record that has been taken out of the project.
    std::erase(changedRecords_, list_->GetSelectedRecord());
    Run(std::make_unique<CCmd_DeletePrecisionRecord>(*list_->GetSelectedRecord()));
}

void CSetWastDotDlg::Run(std::unique_ptr<ProjectCommand> command)
{
    // Without a finished command the list is left as it is; otherwise it is rebuilt with the focus
    // on the node that the command names.
    if (const ProjectCommand* done = commands_.Execute(std::move(command)))
        list_->Refill(done->GetFocusNode());
}

bool CSetWastDotDlg::CheckUnitNames() const
{
    std::set<CString> seen;
    for (const IPrecisionRecord* record : units_) {
        // Names are compared without outer blanks, so "m" and " m" clash, and so do two records
        // with no name.
        if (!seen.insert(record->GetUnit().Trimmed()).second) {
            os::ShowMessageBox(u"计量单位名称不能重复！", kSubject);
            return false;
        }
    }
    return true;
}

// The opener's command recalculates the project, the materials of its components too.
bool CSetWastDotDlg::ApplySettings()
{
    // Where settings are not editable there is nothing to check or store, and the dialog may
    // close.
    if (AreSettingsEditable(project_)) {
        if (!CheckUnitNames())
            return false;
        // The method reaches the project here, after the names have passed; until then it lives in
        // the buttons.
        project_.GetOption().SetProjectInfo(ProjectInfoEnum::PrecisionByUnit, IsControlByUnit() ? kYes : kNo);
    }
    WriteUserTasteLog(0);
    return true;
}

void CSetWastDotDlg::WriteUserTasteLog(int)
{
    for (const IBillNode* record : changedRecords_) {
        // One entry for each record, with the values it has at the end and not those of each
        // single edit.
        LogProperties properties;
        for (const auto field : {Unit, BillDigits, RationDigits, MaterialDigits, EquipmentDigits, LossDigits})
            properties.emplace_back(KeyOf(field), record->GetText(field));
        WriteProjectLogWithProperties(kSubject, properties);
    }
}

void CTotalPriceDotSet::createWidget()
{
    static constexpr char16_t kTotal[] = u"合价";
    Composite::createWidget();
    useLayout<rcp::swt::layout::FillLayout>();
    rcp::swt::autouicreate::AutoUICreate controls;
    controls.createView(this, ModuleResources().dialog(total_precision::kPage));

    DialogList& list = CreateDialogList(controls.findWidgetById<Composite>(total_precision::kList));
    list.AddColumn(u"序号", 90, CellFormat::Text, CellFlags::ReadOnly);
    list.AddColumn(u"名称", 160, CellFormat::Text, CellFlags::ReadOnly | CellFlags::AlignLeft);
    // The digits of the totals are locked under the same conditions as those of the quantities,
    // fixed unit prices included.
    list.SetColumnFormat(list.AddColumn(u"精度设置", 170), CellFormat::DropDown,
                         AreDigitsEditable(project_) ? CellFlags::None : CellFlags::ReadOnly,
                         DigitChoices(bpPrecisionDigitEnum::Two));
    IPrecisionRecord& record = project_.GetOption().GetPrecisionManager().GetProjectRecord();
    list.SelectItem(AddRow(list, {u"1", kTotal, record.GetText(TotalDigits)}));
    // The capture refers to the project's own record, not to the local name, so it holds after
    // this method returns as long as the project does.
    OnCellChanged(list, [&record](const CListNotify& cell) {
        // The record takes the name of this row together with the digits, as soon as the edit ends
        // and without a command.
        record.Set(Unit, kTotal);
        record.SetText(TotalDigits, cell.newText);
    });
}
