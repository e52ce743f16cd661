#include "batch_set/batch_set_appliers.h"

#include "frame/input_checks.h"
#include "platform/commands/project_command_manager.h"
#include "platform/commands/wastage_commands.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/item_bill.h"
#include "platform/model/project.h"
#include "platform/model/purchases.h"
#include "platform/model/quantity_formula.h"
#include "platform/model/resources.h"
#include "platform/model/wastage.h"
#include "platform/os/desktop.h"

#include <algorithm>
#include <span>

using namespace VrQdProjectLib;
using namespace batch_option;
using namespace trelvo::commkit;
constexpr auto& kYesText = batch_option::kYes;
using W = WastageEditEnum;
using J = JgMatAndYgEquipEnum;

namespace {

double Number(const CString& text) { return CStringToolkit::StrToDouble(text); }

CString Price(double value) { return DataConvert::Float2Text(value, 2, false); }

// How an option's value becomes the new text of its field.
enum class Take {
    AsEntered,
    YesNo,       // "1" for "是", else "0"
    Formula,     // the record's formula times or divided by the value
    Coefficient, // the value times the record's coefficient when multiplying, else the value as entered
};

// An option that sets one field, on the records that may take it.
template <class Record, class Field>
struct FieldOption {
    const char16_t* caption;
    Field field;
    Take take;
    bool (*takesIt)(const Record&) = nullptr; // null: every record
};

template <class Record, class Field>
const FieldOption<Record, Field>* FindOption(std::span<const FieldOption<Record, Field>> options,
                                             const CString& caption)
{
    for (const auto& option : options) {
        if (caption == option.caption)
            return &option;
    }
    return nullptr;
}

template <class Record, class Field>
void AddField(ModifyDataValues& values, const FieldOption<Record, Field>& option, const Record& record,
              const BatchSetChange& change)
{
    if (option.takesIt && !option.takesIt(record))
        return;
    CString text;
    switch (option.take) {
    case Take::AsEntered: text = change.value; break;
    case Take::YesNo: text = change.value == kYesText ? u"1" : u"0"; break;
    case Take::Formula: text = ScaledFormula(record, change.value, change.flag); break;
    case Take::Coefficient:
        text = change.flag ? DataConvert::Float2Text(Number(change.value) * record.GetDouble(option.field), 3, false)
                           : change.value;
        break;
    }
    values.push_back({CString(KeyOf(option.field)), text});
}

// Runs the options over one record in their order: each sets the field that its table names, then `also` does what
// else the option means for the record, such as its effect on the working prices.
template <class Record, class Field, class Also>
ModifyDataValues RunOptions(const Record& record, std::span<const FieldOption<Record, Field>> options,
                            const BatchSetChanges& changes, Also also)
{
    ModifyDataValues values;
    for (const BatchSetChange& change : changes) {
        if (const FieldOption<Record, Field>* option = FindOption(options, change.name))
            AddField(values, *option, record, change);
        also(change, values);
    }
    return values;
}

// "更新：不含税价,13" as its mode and its factor 1.13.
struct Conversion {
    CString mode;
    double rate = 1;
};

Conversion ConversionOf(const CString& value)
{
    std::vector<CString> parts;
    SplitText(value, u',', parts);
    if (parts.size() < 2)
        throw std::invalid_argument("price conversion without a rate");
    return {parts[0], Number(parts[1]) / 100 + 1};
}

double Scaled(double price, const BatchSetChange& change)
{
    const double factor = Number(change.value);
    return change.flag ? price * factor : price / factor;
}

// A price and its price with tax.
struct PricePair {
    double withoutTax = 0, withTax = 0;

    void Scale(const BatchSetChange& change)
    {
        withoutTax = Scaled(withoutTax, change);
        withTax = Scaled(withTax, change);
    }
    // In the mode "更新：不含税价" the price without tax follows the one with tax, in "更新：含税价" the other way
    // round.
    void Convert(const Conversion& conversion)
    {
        if (conversion.mode == kWithoutTax)
            withoutTax = DataConvert::FloatRound2(withTax, 2) / conversion.rate;
        else if (conversion.mode == kWithTax)
            withTax = DataConvert::FloatRound2(withoutTax, 2) * conversion.rate;
    }
};

// The prices of one record while the options are run over it: each option sees what the ones before it made, and
// they are written once, at the end.
struct WorkingPrices {
    PricePair budget, market;
    bool changed = false;

    template <class Record>
    static WorkingPrices Of(const Record& record)
    {
        return {{record.GetBudgetPrice(), record.GetBudgetPriceWithTax()},
                {record.GetMarketPrice(), record.GetMarketPriceWithTax()}};
    }

    // All four, changed or not.
    template <class Field>
    void WriteAll(ModifyDataValues& values, Field budgetKey, Field budgetWithTaxKey, Field marketKey,
                  Field marketWithTaxKey) const
    {
        const std::pair<Field, double> prices[] = {{budgetKey, budget.withoutTax},
                                                   {budgetWithTaxKey, budget.withTax},
                                                   {marketKey, market.withoutTax},
                                                   {marketWithTaxKey, market.withTax}};
        for (const auto& [key, price] : prices)
            values.push_back({CString(KeyOf(key)), Price(price)});
    }

    // The market prices, each only where it differs from the record's.
    template <class Record, class Field>
    void WriteChangedMarket(ModifyDataValues& values, const Record& record, Field key, Field withTaxKey) const
    {
        if (!DataConvert::FloatEqual(market.withoutTax, record.GetMarketPrice(), -1))
            values.push_back({CString(KeyOf(key)), Price(market.withoutTax)});
        if (!DataConvert::FloatEqual(market.withTax, record.GetMarketPriceWithTax(), -1))
            values.push_back({CString(KeyOf(withTaxKey)), Price(market.withTax)});
    }
};

// The records of a row and, one level down, of its ticked child rows; a row itself only when it is ticked.
std::vector<IBillNode*> TickedRecords(const BatchSetRows& rows, bool withChildren, bool onlyTicked)
{
    std::vector<IBillNode*> records;
    const auto take = [&](const IBatchSetWastNode& row) {
        for (int index = 0; index < row.GetNodeCount(); ++index)
            records.push_back(row.GetNode(index));
    };
    for (const IBatchSetWastNode* row : rows) {
        if (!onlyTicked || row->GetCheck())
            take(*row);
        for (int index = 0; withChildren && index < row->GetChildCount(); ++index) {
            if (row->GetChild(index)->GetCheck())
                take(*row->GetChild(index));
        }
    }
    return records;
}

// Which records of the rows handed over an applier works on.
enum class Reach {
    EveryRecord,           // all the records of each row, ticked or not
    TickedRows,            // the records of the ticked rows
    TickedRowsAndChildren, // and of their ticked child rows, one level down
};

// Runs all the modifications as one command, so that one undo takes the whole update back.
template <class Command>
bool RunAsOne(CPrjCmdCaclNoWait& executor, std::vector<BatchSetWastInfo> infos)
{
    return executor.Execute(std::make_unique<Command>(std::move(infos))) != nullptr;
}

// An applier that goes record by record, each record's modifications made from the change list by the function of
// its kind. `accepts`, where there is one, may refuse the changes before any record is read.
template <class Record, class Command = CCmd_BatchSetWastageNode>
class Applier final : public IBatchSetInfo {
public:
    using ValuesOf = ModifyDataValues (*)(const Record&, const BatchSetChanges&, const IBillProject&);
    using Accepts = bool (*)(const BatchSetChanges&);

    Applier(IBillProject& project, CPrjCmdCaclNoWait& executor, Reach reach, ValuesOf valuesOf,
            Accepts accepts = nullptr)
        : project_(project), executor_(executor), reach_(reach), valuesOf_(valuesOf), accepts_(accepts)
    {}

    bool Apply(const BatchSetRows& rows, const BatchSetChanges& changes) override
    {
        if (accepts_ && !accepts_(changes))
            return false;
        const bool withChildren = reach_ == Reach::TickedRowsAndChildren, onlyTicked = reach_ != Reach::EveryRecord;
        const std::vector<IBillNode*> records = TickedRecords(rows, withChildren, onlyTicked);
        std::vector<BatchSetWastInfo> infos;
        infos.reserve(records.size());
        for (IBillNode* record : records)
            infos.push_back({record, valuesOf_(static_cast<const Record&>(*record), changes, project_)});
        return RunAsOne<Command>(executor_, std::move(infos));
    }

private:
    IBillProject& project_;
    CPrjCmdCaclNoWait& executor_;
    Reach reach_;
    ValuesOf valuesOf_;
    Accepts accepts_;
};

// "()*1.5" could not be calculated, so an empty formula stays empty.
template <class Record>
bool HasFormula(const Record& record)
{
    return !record.GetFormula().IsEmpty();
}

using RationOption = FieldOption<IWastRatNode, W>;

// Scaffolding goes with concrete cast in place; pumping and mixing on site with a quota that pours concrete;
// fair-faced concrete with one that pours precast concrete.
bool IsCastInPlace(const IWastRatNode& ration) { return ration.GetConcreteUse() == ConcreteUse::CastInPlace; }
bool PoursConcrete(const IWastRatNode& ration) { return ration.HasConcreteWork(); }
bool PoursPrecastConcrete(const IWastRatNode& ration)
{
    return ration.HasConcreteWork() && ration.GetConcreteUse() == ConcreteUse::Precast;
}

// clang-format off
constexpr RationOption kRationOptions[] = {
    {kQuantityFactor, W::Formula,             Take::Formula,     &HasFormula<IWastRatNode>},
    {kScaffolding,    W::Scaffolding,         Take::AsEntered,   &IsCastInPlace},
    {kFeeType,        W::FeeType,             Take::AsEntered},
    {kRationFactor,   W::RationCoefficient,   Take::Coefficient},
    {kLabourFactor,   W::LabourCoefficient,   Take::Coefficient},
    {kMaterialFactor, W::MaterialCoefficient, Take::Coefficient},
    {kMachineFactor,  W::MachineCoefficient,  Take::Coefficient},
    {kPumped,         W::Pumped,              Take::YesNo,       &PoursConcrete},
    {kMixedOnSite,    W::MixedOnSite,         Take::YesNo,       &PoursConcrete},
    {kFairFaced,      W::FairFaced,           Take::YesNo,       &PoursPrecastConcrete},
};
// clang-format on

// A quota takes the fields of its options and nothing else.
ModifyDataValues RationValues(const IWastRatNode& ration, const BatchSetChanges& changes, const IBillProject&)
{
    return RunOptions<IWastRatNode, W>(ration, kRationOptions, changes,
                                       [](const BatchSetChange&, ModifyDataValues&) {});
}

using RecordOption = FieldOption<IWastNode, W>;

// Records that came with a released bill of quantities keep their supply terms.
bool IsFree(const IWastNode& material) { return !material.HasReleaseFlag(); }

// A split sub-material takes its quantity from the material it was split from.
bool HasOwnFormula(const IWastNode& material)
{
    const IWastNode* parent = material.GetParentRecord();
    return HasFormula(material) && !(parent && parent->GetResType() == bpResTypeEnum::MainMaterial);
}

// clang-format off
constexpr RecordOption kMaterialOptions[] = {
    {kQuantityFactor, W::Formula,     Take::Formula,   &HasOwnFormula},
    {kLossRate,       W::LossRate,    Take::AsEntered, &IsFree},
    {kSupplier,       W::Supplier,    Take::AsEntered, &IsFree},
    {kFeeType,        W::FeeType,     Take::AsEntered, &IsFree},
    {kSupervised,     W::Supervised,  Take::YesNo,     &IsFree},
    {kProvisional,    W::Provisional, Take::YesNo,     &IsFree},
};
// clang-format on

// Main materials, also those of components.
ModifyDataValues MaterialValues(const IWastNode& material, const BatchSetChanges& changes, const IBillProject&)
{
    WorkingPrices prices = WorkingPrices::Of(material);
    bool budgetScaled = false;
    const auto also = [&](const BatchSetChange& change, ModifyDataValues&) {
        if (change.name == kBudgetPriceFactor) {
            prices.budget.Scale(change);
            prices.market = prices.budget;
            budgetScaled = prices.changed = true;
        } else if (change.name == kPriceConversion) {
            // Both prices follow the converted budget price.
            const Conversion conversion = ConversionOf(change.value);
            prices.budget.Convert(conversion);
            if (conversion.mode == kWithoutTax)
                prices.market.withoutTax = prices.budget.withoutTax;
            else if (conversion.mode == kWithTax)
                prices.market.withTax = prices.budget.withTax;
            prices.changed = true;
        } else if (change.name == kProvisional && change.value == kYesText && !budgetScaled && IsFree(material)) {
            prices.budget = prices.market;
            prices.changed = true;
        }
    };
    ModifyDataValues values = RunOptions<IWastNode, W>(material, kMaterialOptions, changes, also);
    if (prices.changed)
        prices.WriteAll(values, W::BudgetPrice, W::BudgetPriceWithTax, W::MarketPrice, W::MarketPriceWithTax);
    return values;
}

// A part of a composite part takes these from the part it belongs to.
bool IsOwnPart(const IWastNode& equipment)
{
    return !(dynamic_cast<const IWastPartNode*>(&equipment) && equipment.GetParentRecord());
}

// clang-format off
constexpr RecordOption kEquipmentOptions[] = {
    {kQuantityFactor, W::Formula,     Take::Formula,   &HasFormula<IWastNode>},
    {kEquipmentType,  W::EquipType,   Take::AsEntered},
    {kFreightRate,    W::FreightRate, Take::AsEntered, &IsOwnPart},
    {kSupplier,       W::Supplier,    Take::AsEntered, &IsOwnPart},
    {kProvisional,    W::Provisional, Take::YesNo,     &IsOwnPart},
    {kSupervised,     W::Supervised,  Take::YesNo,     &IsOwnPart},
};
// clang-format on

// Installation work carries main equipment and other equipment at the project's two freight rates.
void AddFreightOfType(ModifyDataValues& values, const IWastNode& equipment, const CString& type,
                      const IBillProject& project)
{
    const IBillOption& option = project.GetOption();
    const bpBillItemTypeEnum page = equipment.GetBillItemType();
    if (option.GetSpeciality() == bpBillSpeTypeEnum::Line ||
        (page != bpBillItemTypeEnum::Installation && page != bpBillItemTypeEnum::InstallationMeasures))
        return;
    const auto key = type == EquipTypeEnumToText(EquipTypeEnum::Main) ? ProjectInfoEnum::MainEquipmentFreightRate
                                                                      : ProjectInfoEnum::OrdinaryEquipmentFreightRate;
    values.push_back({WastageEditEnumToText(W::FreightRate), option.GetProjectInfo(key)});
}

// Equipment, or the parts of a maintenance project.
ModifyDataValues EquipmentValues(const IWastNode& equipment, const BatchSetChanges& changes,
                                 const IBillProject& project)
{
    WorkingPrices prices = WorkingPrices::Of(equipment);
    const auto also = [&](const BatchSetChange& change, ModifyDataValues& values) {
        if (change.name == kPriceFactor)
            prices.market.Scale(change);
        else if (change.name == kPriceConversion)
            prices.market.Convert(ConversionOf(change.value));
        else if (change.name == kEquipmentType)
            AddFreightOfType(values, equipment, change.value, project);
    };
    ModifyDataValues values = RunOptions<IWastNode, W>(equipment, kEquipmentOptions, changes, also);
    prices.WriteChangedMarket(values, equipment, W::MarketPrice, W::MarketPriceWithTax);
    return values;
}

bool SplitsAgree(const IWastDisList& splits)
{
    for (const IWastDisRecord* split : splits) {
        if (split->GetSupplier() != splits.GetAt(0)->GetSupplier())
            return false;
    }
    return true;
}

// Concrete items are set ready-mixed or not as a whole: which of them change is decided by the first concrete option.
class CBatchSetHnt final : public IBatchSetInfo {
public:
    explicit CBatchSetHnt(CPrjCmdCaclNoWait& executor) : executor_(executor) {}

    bool Apply(const BatchSetRows& rows, const BatchSetChanges& changes) override
    {
        const auto found = std::find_if(changes.begin(), changes.end(), [](const BatchSetChange& change) {
            return change.name == kReadyMixed || change.name == kReadyMixedShort;
        });
        std::vector<BatchSetWastInfo> infos;
        if (found == changes.end())
            return RunAsOne<CCmd_BatchSetWastOfHntNode>(executor_, std::move(infos));
        const bool readyMixed = found->value == kYesText;
        const ModifyDataValue target{WastRcjEnumToText(WastRcjEnum::CommercialConcrete), readyMixed ? u"1" : u"0"};
        for (const IBatchSetWastNode* row : rows) {
            for (const BatchSetDisRcj& item : row->GetDisRcjs()) {
                IWastRatRcjRecord& line = *item.resource;
                // Ready-mixed concrete at a provisional price stays ready-mixed.
                if (line.IsCommercialConcrete() == readyMixed || (!readyMixed && line.IsProvisional()))
                    continue;
                ModifyDataValues values{target};
                const IWastDisList& splits = line.GetSplitRecords();
                if (readyMixed && !splits.IsEmpty()) {
                    if (!SplitsAgree(splits))
                        continue;
                    values.push_back({WastRcjEnumToText(WastRcjEnum::Supplier),
                                      OfferTypeEnumToText(splits.GetAt(0)->GetSupplier())});
                }
                infos.push_back({&line, std::move(values)});
            }
        }
        return RunAsOne<CCmd_BatchSetWastOfHntNode>(executor_, std::move(infos));
    }

private:
    CPrjCmdCaclNoWait& executor_;
};

using PurchaseOption = FieldOption<PurchasedRecord, J>;

bool IsContractor(const CString& supplier) { return supplier == OfferTypeEnumToText(OfferTypeEnum::Contractor); }

// A record that the owner supplied without a price link loses its prices when the contractor supplies it.
bool LosesPricesTo(const PurchasedRecord& record, const CString& supplier)
{
    return IsContractor(supplier) && record.GetSupplier() == OfferTypeEnum::Owner && !record.HasPriceLink();
}

// clang-format off
constexpr PurchaseOption kPurchasedMaterialOptions[] = {
    {kQuantityFactor, J::BatchFormula, Take::Formula,   &HasFormula<PurchasedRecord>},
    {kFeeType,        J::Type,         Take::AsEntered},
    {kSupervised,     J::Supervised,   Take::YesNo},
    {kProvisional,    J::Provisional,  Take::YesNo},
};
// clang-format on

ModifyDataValues PurchasedMaterialValues(const PurchasedRecord& record, const BatchSetChanges& changes,
                                         const IBillProject&)
{
    const bool linked = record.HasPriceLink();
    WorkingPrices prices = WorkingPrices::Of(record);
    // Once the contractor supplies a record without a price link, its prices and loss rate are no longer set.
    bool contractor = false, supplierWritten = false;
    const auto also = [&](const BatchSetChange& change, ModifyDataValues& values) {
        const CString& name = change.name;
        const bool passedOver = contractor && !linked;
        if (name == kProvisional) {
            if (change.value == kYesText)
                prices.budget = prices.market;
            prices.changed = true;
        } else if (name == kSupplier) {
            if (!change.value.IsEmpty() && !supplierWritten) {
                values.push_back({JgMatAndYgEquipEnumToText(J::Supplier), change.value});
                supplierWritten = true;
            }
            contractor = IsContractor(change.value);
            if (LosesPricesTo(record, change.value)) {
                prices.budget = prices.market = {};
                prices.changed = true;
            }
        } else if (name == kLossRate && !passedOver) {
            values.push_back({JgMatAndYgEquipEnumToText(J::LossRate), change.value});
        } else if (name == kBudgetPriceFactor && !passedOver) {
            prices.budget.Scale(change);
            if (linked)
                prices.market = prices.budget;
            prices.changed = true;
        } else if (name == kMarketPriceFactor && !passedOver) {
            prices.market.Scale(change);
            if (linked)
                prices.budget = prices.market;
            prices.changed = true;
        } else if (name == kPriceConversion) {
            const Conversion conversion = ConversionOf(change.value);
            prices.market.Convert(conversion);
            prices.budget.Convert(conversion);
            prices.changed = true;
        }
    };
    ModifyDataValues values = RunOptions<PurchasedRecord, J>(record, kPurchasedMaterialOptions, changes, also);
    if (prices.changed)
        prices.WriteAll(values, J::BudgetPrice, J::BudgetPriceWithTax, J::MarketPrice, J::MarketPriceWithTax);
    return values;
}

// clang-format off
constexpr PurchaseOption kPurchasedEquipmentOptions[] = {
    {kQuantityFactor, J::BatchFormula, Take::Formula,   &HasFormula<PurchasedRecord>},
    {kFreightRate,    J::FreightRate,  Take::AsEntered},
    {kEquipmentType,  J::Type,         Take::AsEntered},
    {kProvisional,    J::Provisional,  Take::YesNo},
    {kSupplier,       J::Supplier,     Take::AsEntered},
    {kSupervised,     J::Supervised,   Take::YesNo},
};
// clang-format on

ModifyDataValues PurchasedEquipmentValues(const PurchasedRecord& record, const BatchSetChanges& changes,
                                          const IBillProject&)
{
    WorkingPrices prices = WorkingPrices::Of(record);
    const auto also = [&](const BatchSetChange& change, ModifyDataValues&) {
        if (change.name == kPriceFactor)
            prices.market.Scale(change);
        else if (change.name == kPriceConversion)
            prices.market.Convert(ConversionOf(change.value));
        else if (change.name == kSupplier && LosesPricesTo(record, change.value))
            prices.market = {};
    };
    ModifyDataValues values = RunOptions<PurchasedRecord, J>(record, kPurchasedEquipmentOptions, changes, also);
    prices.WriteChangedMarket(values, record, J::MarketPrice, J::MarketPriceWithTax);
    return values;
}

// Market prices of the resource analysis: a material keeps three places, anything else two.
ModifyDataValues AnalysisValues(const ResourceRecord& record, const BatchSetChanges& changes, const IBillProject&)
{
    using A = AnalysisRcjEnum;
    const int places = record.GetResType() == bpResTypeEnum::Material ? 3 : 2;
    const bool secondPrice = record.HasPriceLink();
    ModifyDataValues values;
    for (const BatchSetChange& change : changes) {
        if (change.name != kMarketPriceConversion)
            continue;
        const Conversion conversion = ConversionOf(change.value);
        const auto write = [&](A field, A second, double price) {
            const CString text = DataConvert::Float2Text(price, places, false);
            values.push_back({AnalysisRcjEnumToText(field), text});
            if (secondPrice)
                values.push_back({AnalysisRcjEnumToText(second), text});
        };
        if (conversion.mode == kMarketWithTax || conversion.mode == kUnitWithTax)
            write(A::MarketPriceWithTax, A::BudgetPriceWithTax,
                  DataConvert::FloatRound2(record.GetMarketPrice(), places) * conversion.rate);
        else if (conversion.mode == kMarketWithoutTax || conversion.mode == kUnitWithoutTax)
            write(A::MarketPrice, A::BudgetPrice,
                  DataConvert::FloatRound2(record.GetMarketPriceWithTax(), places) / conversion.rate);
    }
    return values;
}

} // namespace

bool IsValidVatRate(const CString& text)
{
    constexpr double kNoPrice = -100;
    const std::optional<double> rate = CStringToolkit::ParseNumber(text);
    return rate && *rate > kNoPrice;
}

bool CheckAnalysisChanges(const BatchSetChanges& changes)
{
    for (const BatchSetChange& change : changes) {
        if (change.name != kMarketPriceConversion)
            continue;
        std::vector<CString> parts;
        SplitText(change.value, u',', parts);
        if (parts.size() < 2 || !IsValidVatRate(parts[1])) {
            os::ShowMessageBox(u"您没有设置【增值税率】的值，请确认价格是否需要换算。", kMarketPriceConversion,
                               os::MessageButtons::Ok, os::MessageIcon::Error);
            return false;
        }
    }
    return true;
}

CString ScaledFormula(const EstimateRow& record, const CString& value, bool multiply)
{
    CString formula = record.GetFormula();
    bill::toolkit::CPrjInfoToolkit::ConvertFormula(record.GetUnit(), formula);
    const CString operand = Number(value) < 0 ? CString::Format(u"(%s)", value) : value;
    CString scaled = CString::Format(u"(%s)%s%s", formula, multiply ? u"*" : u"/", operand);
    bill::toolkit::CPrjInfoToolkit::ConvertByJlUnit(&record, scaled, false, {});
    return scaled;
}

std::unique_ptr<IBatchSetInfo> CreateBatchSetApplier(BatchSetKind kind, IBillProject& project,
                                                     CPrjCmdCaclNoWait& executor)
{
    using enum Reach;
    switch (kind) {
    case BatchSetKind::Rations:
        return std::make_unique<Applier<IWastRatNode>>(project, executor, EveryRecord, &RationValues);
    case BatchSetKind::MainMaterials:
    case BatchSetKind::StatisticsMaterials:
        return std::make_unique<Applier<IWastNode>>(project, executor, TickedRowsAndChildren, &MaterialValues);
    case BatchSetKind::Equipment:
        return std::make_unique<Applier<IWastNode>>(project, executor, TickedRowsAndChildren, &EquipmentValues);
    case BatchSetKind::Concrete: return std::make_unique<CBatchSetHnt>(executor);
    case BatchSetKind::PurchasedMaterials:
        return std::make_unique<Applier<PurchasedRecord>>(project, executor, EveryRecord, &PurchasedMaterialValues);
    case BatchSetKind::PurchasedEquipment:
        return std::make_unique<Applier<PurchasedRecord>>(project, executor, EveryRecord, &PurchasedEquipmentValues);
    case BatchSetKind::AnalysisMaterials:
    case BatchSetKind::AnalysisMainMaterials:
    case BatchSetKind::AnalysisEquipment:
        return std::make_unique<Applier<ResourceRecord, CCmd_BatchModifyAnalysisRcjArray>>(
            project, executor, TickedRows, &AnalysisValues, &CheckAnalysisChanges);
    }
    return nullptr;
}
