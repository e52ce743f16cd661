/*
 * Lists the resources of the shown quota, with split records below their line, and turns edits,
 * deletions and picked library items into commands. A cell edit is first judged by field, then
 * expanded by EditsOf into all fields that must change with it, and executed as one step. Insert
 * and replace open the shared resource picker, which reports back through OnInputResources while
 * this tab is attached as its observer. The previous observer is remembered and put back when the
 * panel closes. The unpriced list is a smaller tab that writes only the consumption.
 */
#include "attribute_views/record/resource_tab.h"

#include "controls/list/unpriced_list_ctrl.h"
#include "frame/activator.h"
#include "frame/constants.h"
#include "platform/commands/resource_commands.h"
#include "platform/foundation/data_convert.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/interfaces/user_log.h"
#include "platform/libraries/config_toolkit.h"
#include "platform/libraries/resource_db.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/os/desktop.h"
#include "platform/services/main_module_service.h"
#include "platform/services/resource_input_panel.h"

using namespace rcp::swt::widgets;
using namespace tabrin::listctrl;
using namespace trelvo::commkit::DataConvert;
using namespace VrQdProjectLib;
using CommonResManager::IRcjDbObject;
using ResControler::ResourceInputKind;
using R = WastRcjEnum;

namespace {

constexpr char16_t kEditCaption[] = u"编辑人材机列表";

ModifyDataValue Value(R field, CString text) { return {KeyOf(field), std::move(text)}; }

bool IsMaterial(const ResourceRecord& record) { return record.GetResType() == bpResTypeEnum::Material; }

// Builds the name from the speciality, the word for building work where it applies, and a fixed
// ending. Building work needs a speciality beyond Line in the enum and either the Building page
// or, in an estimate, the BuildingMeasures page.
CString StyleNameFor(const IWastNode& record)
{
    const IBillOption& option = record.GetProject()->GetOption();
    const bpBillItemTypeEnum page = record.GetBillItemType();
    const bool buildingWork =
        option.GetSpeciality() > bpBillSpeTypeEnum::Line &&
        (page == bpBillItemTypeEnum::Building || (page == bpBillItemTypeEnum::BuildingMeasures && option.IsEstimate()));
    return bpBillSpeTypeEnumToText(option.GetSpeciality()) +
           (buildingWork ? bpBillItemTypeEnumToText(bpBillItemTypeEnum::Building) : CString()) + u"定额材机列表";
}

// Fields not named here are open. A price that comes from the split records cannot be typed over,
// and a supplier can be chosen only for a material already marked as commercial concrete.
bool MayEditLine(const IWastRatRcjRecord& line, R field)
{
    switch (field) {
    case R::Spec: return IsMaterial(line);
    case R::MarketPrice: return !line.IsPricedBySplit();
    case R::CommercialConcrete: return IsMaterial(line) && vrqd::toolkit::CConfigToolkit::bIsSPHntCode(line.GetCode());
    case R::Supplier: return IsMaterial(line) && line.IsCommercialConcrete();
    default: return true;
    }
}

// Here `line` is the parent of the split record, so its type and concrete flag decide. The default
// is the reverse of MayEditLine: a field that is not listed is refused.
bool MayEditSplitRecord(const IWastRatRcjRecord& line, R field)
{
    switch (field) {
    case R::Name:
    case R::Unit:
    case R::Provisional: return true;
    case R::Spec: return IsMaterial(line) && !line.IsCommercialConcrete();
    case R::Consumption:
    case R::MarketPrice: return !line.IsCommercialConcrete();
    default: return false;
    }
}

// Concrete that is bought ready-mixed comes from the one supplier of its ingredients. Nothing when it is refused.
ModifyDataValues CommercialConcreteEdits(const IWastRatRcjRecord& line, const CString& flag)
{
    // The provisional price blocks only a line that already carries the flag, that is, taking the
    // flag off.
    if (line.IsCommercialConcrete() && line.IsProvisional()) {
        os::ShowMessageBox(u"暂估价属性已修改，不能修改商品混凝土属性！", kEditCaption);
        return {};
    }
    OfferTypeEnum supplier = line.GetSupplier();
    // With split records the supplier is read from them and must be the same throughout: for A, A,
    // B the third one ends it with a message. Reading the first one relies on a line priced by
    // split having at least one.
    if (line.IsPricedBySplit()) {
        supplier = line.GetSplitRecords().GetAt(0)->GetSupplier();
        for (const IWastDisRecord* split : line.GetSplitRecords()) {
            if (split->GetSupplier() == supplier)
                continue;
            os::ShowMessageBox(u"当前材料下存在不同供货方的拆分材料，不可选为商品混凝土。", kEditCaption);
            return {};
        }
    }
    // Flag and supplier travel in one list, so a single undo restores both.
    return {Value(R::CommercialConcrete, flag), Value(R::Supplier, OfferTypeEnumToText(supplier))};
}

// The fields that a price edit touches together. One set is for prices without tax, the other for
// prices with tax.
struct PriceFields {
    R market;
    R budget;
    R previous;

    bool IsAtBudget(const ResourceRecord& record) const
    {
        // Compared with FloatEqual, as the prices are doubles and an exact comparison could tell
        // equal prices apart.
        return FloatEqual(record.GetDouble(market), record.GetDouble(budget));
    }
};

constexpr PriceFields kWithoutTax{R::MarketPrice, R::BudgetPrice, R::PreviousPrice};
constexpr PriceFields kWithTax{R::MarketPriceWithTax, R::BudgetPriceWithTax, R::PreviousPriceWithTax};

ModifyDataValues PriceEdits(const ResourceRecord& record, PriceFields price, const CString& was, const CString& text)
{
    ModifyDataValues changes{Value(price.market, text)};
    // The record still holds its old values here. With market and budget both at 100, typing 120
    // sets both to 120 and the previous price to 100; with a budget of 90 the budget stays at 90.
    if (price.IsAtBudget(record))
        changes.push_back(Value(price.budget, text));
    changes.push_back(Value(price.previous, was));
    return changes;
}

// The previous-price fields take the flag's old text; no calculation reads them.
ModifyDataValues BuildRecordModifyValues(const ResourceRecord& record, const CString& was, const CString& flag)
{
    ModifyDataValues changes{Value(R::Provisional, flag)};
    for (const PriceFields& price : {kWithoutTax, kWithTax}) {
        // A market price that differs from the budget price is written again with its present
        // text. Each such pair adds two changes, so the result holds one, three or five.
        if (!price.IsAtBudget(record))
            changes.insert(changes.end(),
                           {Value(price.market, record.GetText(price.market)), Value(price.previous, was)});
    }
    return changes;
}

ModifyDataValues EditsOf(const ResourceRecord& record, R field, const CString& was, const CString& text)
{
    switch (field) {
    // The cast to a reference throws for a split record. MayEditSplitRecord refuses this field, so
    // only a line gets here.
    case R::CommercialConcrete: return CommercialConcreteEdits(dynamic_cast<const IWastRatRcjRecord&>(record), text);
    case R::MarketPrice: return PriceEdits(record, kWithoutTax, was, text);
    case R::MarketPriceWithTax: return PriceEdits(record, kWithTax, was, text);
    case R::Provisional: return BuildRecordModifyValues(record, was, text);
    default: return {Value(field, text)};
    }
}

void LogProvisionalPrice(const ResourceRecord& record)
{
    WriteProjectLogWithProperties(u"消耗性材料暂估价",
                                  {{u"材料名称", record.GetName()},
                                   {u"单位", record.GetUnit()},
                                   {u"不含税价", Float2Text(record.GetMarketPrice())},
                                   {u"含税价", Float2Text(record.GetMarketPriceWithTax())},
                                   {u"供货方", OfferTypeEnumToText(record.GetSupplier())},
                                   {u"拆分", dynamic_cast<const IWastDisRecord*>(&record) ? kYes : kNo}});
}

// Null when there is nothing to replace.
trelvo::commkit::CommandPtr NewInputCommand(IWastRatNode& ration, ResourceRecord* focused, bool replaces,
                                            const IRcjDbObject& library, const std::vector<int>& ids)
{
    // With a split record in focus, the new items go into its parent line and not into the quota
    // itself.
    if (auto* split = dynamic_cast<IWastDisRecord*>(focused)) {
        if (replaces)
            return std::make_unique<CCmd_ReplaceRcjDisResource>(*split, library, ids);
        return std::make_unique<CCmd_InputRcjDisResource>(*split->GetParentRecord(), split->GetPosition(), library,
                                                          ids);
    }
    // What is not a split record is a line of the quota, or null when nothing is selected.
    auto* line = static_cast<IWastRatRcjRecord*>(focused);
    if (replaces)
        return line ? std::make_unique<CCmd_ReplaceRcjWastNode>(*line, library, ids) : nullptr;
    // Without a selected line the position is the count of resources, so the new ones go to the
    // end.
    const int position = line ? line->GetPosition() : ration.GetResources().GetCount();
    return std::make_unique<CCmd_InputRcjResource>(ration, position, library, ids);
}

} // namespace

ResourceTab::ResourceTab(const ShownRecord& record, ParentRef parent)
    : RecordTab(record), panel_(createChild<CRcjItemListCtrl>(parent))
{}

ResourceTab::~ResourceTab() = default;

void ResourceTab::Show(bool sameRecord)
{
    // Read before the refill replaces the rows, and only for the same record, since another quota
    // does not contain this line.
    const ResourceRecord* selected = sameRecord ? panel_->GetSelectedRecord() : nullptr;
    KeepingFocusedCell(sameRecord, [this] {
        // ApplyColumns uses the quota without a test. For other records the columns stay and the
        // list is given null.
        if (record_.Ration())
            ApplyColumns();
        panel_->SetWastNode(record_.Ration());
    });
    // Comes after the cell has been restored by row number. If rows were inserted or removed
    // above, that number now belongs to another line, and this selects the right one again.
    panel_->SelectRecord(selected);
}

// Only when they differ, so that the widths that the user has set stay from row to row.
void ResourceTab::ApplyColumns()
{
    // Concrete columns depend on the concrete use of the quota, and the provisional column is
    // hidden in projects of the GYS phase.
    const Columns wanted{StyleNameFor(*record_.node), record_.Ration()->GetConcreteUse() != ConcreteUse::None,
                         !bill::toolkit::CPrjInfoToolkit::BillProjectIsGYSPhase(record_.Project())};
    const auto* shipped = record_.editor->GetListEditConfig()->GetStyleDefine(wanted.styleName);
    // The exchange stores the new wish and compares the old one with it in a single step.
    if (std::exchange(columns_, wanted) == wanted || !shipped)
        return;
    // A copy is changed, because the shipped style is the shared definition in the editor's
    // configuration.
    auto style = *shipped;
    for (auto& column : style.columns) {
        const R field = TextToWastRcjEnum(column.fieldName);
        if (field == R::CommercialConcrete || field == R::Supplier)
            column.shown = wanted.concrete;
        else if (field == R::Provisional)
            column.shown = wanted.provisional;
    }
    panel_->InitColumns(&style);
}

R ResourceTab::FieldOf(const Cell& cell) const { return TextToWastRcjEnum(panel_->GetColumnTag(cell.column)); }

bool ResourceTab::MayEdit(const Cell& cell)
{
    const ResourceRecord* record = panel_->GetSelectedRecord();
    // A split record is judged by its parent line, hence the cast before the rules are chosen.
    if (const auto* split = dynamic_cast<const IWastDisRecord*>(record))
        return MayEditSplitRecord(*split->GetParentRecord(), FieldOf(cell));
    return record && MayEditLine(static_cast<const IWastRatRcjRecord&>(*record), FieldOf(cell));
}

bool ResourceTab::Accepts(const Cell& cell)
{
    // A name of blanks counts as empty, since Commit would trim it to nothing.
    const bool nameless = FieldOf(cell) == R::Name && cell.newText.Trimmed().IsEmpty();
    if (nameless)
        os::ShowMessageBox(u"消耗量名称不能为空！", u"修改名称");
    return !nameless;
}

void ResourceTab::Commit(const Cell& cell)
{
    // Taken from the row of the edited cell and not from the selection, which may have moved on if
    // a click elsewhere ended the edit.
    auto* record = static_cast<ResourceRecord*>(NodeOfRow(List().GetItem(cell.row)));
    const R field = FieldOf(cell);
    ModifyDataValues changes = EditsOf(*record, field, cell.oldText.Trimmed(), cell.newText.Trimmed());
    // Empty when the commercial concrete flag was refused. The user has had the message by then.
    if (changes.empty())
        return;
    record_.Execute(std::make_unique<CCmd_ModifyRcjWastNode>(*record, std::move(changes)));
    // Logged after the execution, so the prices are those the command has left. Taking the mark
    // off is not logged.
    if (field == R::Provisional && cell.newText == kChecked)
        LogProvisionalPrice(*record);
}

void ResourceTab::DeleteResource()
{
    ResourceRecord* record = panel_->GetSelectedRecord();
    const auto* split = dynamic_cast<const IWastDisRecord*>(record);
    if (!record)
        return;
    if (!split)
        record_.Execute(std::make_unique<CCmd_DeleteRcjWastNode>(*record));
    else if (split->GetList()->GetCount() > 1)
        record_.Execute(std::make_unique<CCmd_DeleteRcjDisNode>(*record));
    else if (IsMaterial(*split->GetParentRecord()))
        os::ShowMessageBox(u"拆分材料下不允许删除所有子材料！", u"删除材料");
    else if (split->GetParentRecord()->GetResType() == bpResTypeEnum::Machine)
        os::ShowMessageBox(u"拆分机械下不允许删除所有子机械！", u"删除机械");
}

void ResourceTab::ReplaceResources()
{
    if (panel_->GetSelectedRecord())
        ShowResourcePicker(Picking::ToReplace);
}

void ResourceTab::ShowResourcePicker(Picking picking)
{
    const auto mainModule = Services().GetMainModuleService();
    IResInputDlgStateManagerEx* picker = mainModule ? mainModule->GetResInputPanel() : nullptr;
    if (!picker)
        return;
    // Kept for later, because the picker reports back after this call and the command is then
    // chosen by this value, not by the kind it reports.
    picking_ = picking;
    // When the picker is opened a second time, the displaced observer is this tab itself. Storing
    // that would lose the one to go back to.
    if (IResourceInputObserver* displaced = mainModule->AttchResInputObserver(this); displaced != this)
        previousObserver_ = displaced;
    // The code of the selected line starts the search, and is empty without a selection.
    const ResourceRecord* selected = panel_->GetSelectedRecord();
    picker->ShowPanel({.filter = picking == Picking::ToInsert ? u"插入|人材机" : u"替换|人材机",
                       .searchCode = selected ? selected->GetCode() : CString(),
                       .locateKey = record_.node->GetCode()});
}

// Called by the picker. False means that the input was refused because there is no quota, nothing
// was picked, or the record may not be edited.
bool ResourceTab::OnInputResources(ResourceInputKind kind, CommonResManager::IResourceDbObject* library,
                                   const std::vector<int>& ids)
{
    if (kind == ResourceInputKind::PanelClosed) {
        // Closing gives the picker back to whoever watched it before and returns the keyboard to
        // the list.
        Services().GetMainModuleService()->AttchResInputObserver(previousObserver_);
        List().setFocus();
    } else if (kind == ResourceInputKind::Insert || kind == ResourceInputKind::Replace) {
        // The picker stays open while the user moves to other rows.
        if (!library || ids.empty() || !record_.Ration() || !record_.MayBeEdited())
            return false;
        const auto* resources = dynamic_cast<const IRcjDbObject*>(library);
        if (auto command = resources ? NewInputCommand(*record_.Ration(), panel_->GetSelectedRecord(),
                                                       picking_ == Picking::ToReplace, *resources, ids)
                                     : nullptr)
            record_.Execute(std::move(command));
    }
    return true;
}

void ResourceTab::HideResourcePicker()
{
    const auto mainModule = Services().GetMainModuleService();
    // The panel is shared, so it is hidden only while this tab is the one attached.
    if (mainModule && mainModule->GetResInputObserver() == this && mainModule->GetResInputPanel())
        mainModule->GetResInputPanel()->HidePanel();
}

void ResourceTab::AbandonResourcePicker()
{
    // Must come before detaching, since HideResourcePicker acts only while this tab is still the
    // observer.
    HideResourcePicker();
    const auto mainModule = Services().GetMainModuleService();
    const IResourceInputObserver* attached = mainModule ? mainModule->GetResInputObserver() : nullptr;
    // Hiding may already have put the previous observer back, so that one is detached too. An
    // observer that is neither of the two is left attached.
    if (attached && (attached == this || attached == previousObserver_))
        mainModule->AttchResInputObserver(nullptr);
    // Dropped so that a later close cannot attach an observer from an earlier opening.
    previousObserver_ = nullptr;
}

UnpricedTab::UnpricedTab(const ShownRecord& record, ParentRef parent) : RecordTab(record)
{
    const auto page = createChild<CUnCalcClListCtrl>(parent);
    page_ = page;
    // Points into the page, so it is valid only as long as page_ keeps that control alive.
    lines_ = &page->GetResourceList();
    lines_->InitColumns(record.editor->GetListEditConfig()->GetStyleDefine(u"定额未计价材料列表"));
}

void UnpricedTab::Show(bool sameRecord)
{
    // A record that is not a quota gives null here. The view hides this tab when the list has no
    // rows.
    KeepingFocusedCell(sameRecord, [this] { lines_->SetWastNode(record_.Ration()); });
}

void UnpricedTab::Commit(const Cell& cell)
{
    // Edits in other columns are dropped without a command.
    if (TextToWastRcjEnum(lines_->GetColumnTag(cell.column)) != R::Consumption)
        return;
    auto& line = static_cast<ResourceRecord&>(*NodeOfRow(List().GetItem(cell.row)));
    auto command =
        std::make_unique<CCmd_ModifyRcjWastNode>(line, ModifyDataValues{Value(R::Consumption, cell.newText.Trimmed())});
    // ShowChangedResource knows the command by this title and then leaves tab and focus alone. It
    // must be set before Execute, which shows the result before it returns.
    command->SetCommandTitle(CMD_NAME_MODIFY_RATION_UNPRICED_RCJ);
    record_.Execute(std::move(command));
}
