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

#include <array>

using namespace VrQdProjectLib;
using batch_option::kQuantityFactor, batch_option::kBudgetPriceFactor, batch_option::kPriceFactor,
    batch_option::kMarketPriceFactor, batch_option::kPriceConversion, batch_option::kWithoutTax, batch_option::kWithTax,
    batch_option::kRationFactor, batch_option::kLabourFactor, batch_option::kMaterialFactor,
    batch_option::kMachineFactor, batch_option::kLossRate, batch_option::kFreightRate, batch_option::kSupplier,
    batch_option::kFeeType, batch_option::kEquipmentType, batch_option::kSupervised, batch_option::kProvisional;
using namespace trelvo::commkit;
constexpr auto& kYesText = batch_option::kYes;
using W = WastageEditEnum;
using J = JgMatAndYgEquipEnum;

namespace {

double Number(const CString& text) { return CStringToolkit::StrToDouble(text); }

CString Price(double value) { return DataConvert::Float2Text(value, 2, false); }

CString YesNo(const CString& value) { return value == kYesText ? u"1" : u"0"; }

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

// In the mode "更新：不含税价" the price without tax follows the one with tax, in "更新：含税价" the other way round.
void Convert(const Conversion& conversion, double& withoutTax, double& withTax)
{
    if (conversion.mode == kWithoutTax)
        withoutTax = DataConvert::FloatRound2(withTax, 2) / conversion.rate;
    else if (conversion.mode == kWithTax)
        withTax = DataConvert::FloatRound2(withoutTax, 2) * conversion.rate;
}

// The four working prices of a material, written all at once.
struct Prices {
    double budget, budgetWithTax, price, priceWithTax;

    template <class Field, class KeyOf>
    void AppendTo(ModifyDataValues& values, KeyOf keyOf, std::array<Field, 4> fields) const
    {
        const double figures[] = {budget, budgetWithTax, price, priceWithTax};
        for (size_t index = 0; index < fields.size(); ++index)
            values.push_back({keyOf(fields[index]), Price(figures[index])});
    }
};

double Scaled(double price, const BatchSetChange& change)
{
    const double factor = Number(change.value);
    return change.flag ? price * factor : price / factor;
}

// A price that has not changed is not written.
void AddChangedPrice(ModifyDataValues& values, const CString& key, double price, double old)
{
    if (!DataConvert::FloatEqual(price, old, -1))
        values.push_back({key, Price(price)});
}

void AddFormula(ModifyDataValues& values, const CString& key, const EstimateRow& record, const BatchSetChange& change)
{
    values.push_back({key, ScaledFormula(record, change.value, change.flag)});
}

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

class Applier : public IBatchSetInfo {
public:
    Applier(IBillProject& project, CPrjCmdCaclNoWait& executor) : project_(project), executor_(executor) {}

    bool Apply(const BatchSetRows& rows, const BatchSetChanges& changes) override
    {
        std::vector<BatchSetWastInfo> infos;
        for (IBillNode* record : Records(rows)) {
            ModifyDataValues values = ValuesOf(*record, changes);
            infos.push_back({record, std::move(values)});
        }
        return Run(std::move(infos));
    }

protected:
    virtual std::vector<IBillNode*> Records(const BatchSetRows& rows) const = 0;
    virtual ModifyDataValues ValuesOf(IBillNode& record, const BatchSetChanges& changes) const = 0;

    virtual bool Run(std::vector<BatchSetWastInfo> infos)
    {
        return executor_.Execute(std::make_unique<CCmd_BatchSetWastageNode>(std::move(infos))) != nullptr;
    }

    IBillProject& project_;
    CPrjCmdCaclNoWait& executor_;
};

class CBatchSetRat final : public Applier {
public:
    using Applier::Applier;

private:
    std::vector<IBillNode*> Records(const BatchSetRows& rows) const override
    {
        return TickedRecords(rows, false, false);
    }

    ModifyDataValues ValuesOf(IBillNode& node, const BatchSetChanges& changes) const override
    {
        auto& ration = static_cast<IWastRatNode&>(node);
        ModifyDataValues values;
        for (const BatchSetChange& change : changes) {
            const CString& name = change.name;
            if (name == kQuantityFactor) {
                if (!ration.GetFormula().IsEmpty())
                    AddFormula(values, WastageEditEnumToText(W::Formula), ration, change);
            } else if (name == u"脚手架") {
                if (ration.GetConcreteUse() == ConcreteUse::CastInPlace)
                    values.push_back({WastageEditEnumToText(W::Scaffolding), change.value});
            } else if (name == kFeeType) {
                values.push_back({u"定额类型", change.value});
            } else if (name == kRationFactor || name == kLabourFactor || name == kMaterialFactor ||
                       name == kMachineFactor) {
                const CString value =
                    change.flag ? DataConvert::Float2Text(Number(change.value) * ration.GetDouble(name), 3, false)
                                : change.value;
                values.push_back({name, value});
            } else if (name == u"泵车浇制" || name == u"现场制备") {
                if (ration.HasConcreteWork())
                    values.push_back({name, YesNo(change.value)});
            } else if (name == u"清水混凝土") {
                if (ration.GetConcreteUse() == ConcreteUse::Precast)
                    values.push_back({name, YesNo(change.value)});
            } else {
                values.push_back({name, change.value});
            }
        }
        return values;
    }
};

// Main materials, also those of components.
class CBatchSetMat final : public Applier {
public:
    using Applier::Applier;

private:
    std::vector<IBillNode*> Records(const BatchSetRows& rows) const override { return TickedRecords(rows, true, true); }

    ModifyDataValues ValuesOf(IBillNode& node, const BatchSetChanges& changes) const override
    {
        auto& material = static_cast<IWastNode&>(node);
        // Records that came with a released bill of quantities keep their supply terms.
        const bool exempt = material.HasReleaseFlag();
        double budget = material.GetBudgetPrice(), budgetWithTax = material.GetBudgetPriceWithTax();
        double price = material.GetMarketPrice(), priceWithTax = material.GetMarketPriceWithTax();
        bool pricesChanged = false, budgetScaled = false;
        ModifyDataValues values;
        for (const BatchSetChange& change : changes) {
            const CString& name = change.name;
            if (name == kQuantityFactor) {
                const IWastNode* parent = material.GetParentRecord();
                const bool isSplit = parent && parent->GetResType() == bpResTypeEnum::MainMaterial;
                if (!material.GetFormula().IsEmpty() && !isSplit)
                    AddFormula(values, WastageEditEnumToText(W::Formula), material, change);
            } else if (name == kBudgetPriceFactor) {
                budget = Scaled(budget, change);
                budgetWithTax = Scaled(budgetWithTax, change);
                price = budget;
                priceWithTax = budgetWithTax;
                budgetScaled = pricesChanged = true;
            } else if (name == kPriceConversion) {
                const Conversion conversion = ConversionOf(change.value);
                if (conversion.mode == kWithoutTax)
                    price = budget = DataConvert::FloatRound2(budgetWithTax, 2) / conversion.rate;
                else if (conversion.mode == kWithTax)
                    priceWithTax = budgetWithTax = DataConvert::FloatRound2(budget, 2) * conversion.rate;
                pricesChanged = true;
            } else if (exempt) {
                continue;
            } else if (name == kLossRate) {
                values.push_back({WastageEditEnumToText(W::LossRate), change.value});
            } else if (name == kSupplier) {
                values.push_back({WastageEditEnumToText(W::Supplier), change.value});
            } else if (name == kFeeType) {
                values.push_back({WastageEditEnumToText(W::FeeType), change.value});
            } else if (name == kSupervised) {
                values.push_back({WastageEditEnumToText(W::Supervised), YesNo(change.value)});
            } else if (name == kProvisional) {
                values.push_back({WastageEditEnumToText(W::Provisional), YesNo(change.value)});
                if (change.value == kYesText && !budgetScaled) {
                    budget = price;
                    budgetWithTax = priceWithTax;
                    pricesChanged = true;
                }
            }
        }
        if (pricesChanged) {
            Prices{budget, budgetWithTax, price, priceWithTax}.AppendTo<W>(
                values, WastageEditEnumToText,
                {W::BudgetPrice, W::BudgetPriceWithTax, W::MarketPrice, W::MarketPriceWithTax});
        }
        return values;
    }
};

// Equipment, or the parts of a maintenance project.
class CBatchSetEuqip final : public Applier {
public:
    using Applier::Applier;

private:
    std::vector<IBillNode*> Records(const BatchSetRows& rows) const override { return TickedRecords(rows, true, true); }

    ModifyDataValues ValuesOf(IBillNode& node, const BatchSetChanges& changes) const override
    {
        auto& equipment = static_cast<IWastNode&>(node);
        // A part of a composite part takes these from the part it belongs to.
        const bool fixedPart = dynamic_cast<IWastPartNode*>(&equipment) && equipment.GetParentRecord();
        double price = equipment.GetMarketPrice(), priceWithTax = equipment.GetMarketPriceWithTax();
        ModifyDataValues values;
        for (const BatchSetChange& change : changes) {
            const CString& name = change.name;
            if (name == kQuantityFactor) {
                if (!equipment.GetFormula().IsEmpty())
                    AddFormula(values, WastageEditEnumToText(W::Formula), equipment, change);
            } else if (name == kPriceFactor) {
                price = Scaled(price, change);
                priceWithTax = Scaled(priceWithTax, change);
            } else if (name == kPriceConversion) {
                Convert(ConversionOf(change.value), price, priceWithTax);
            } else if (name == kEquipmentType) {
                values.push_back({WastageEditEnumToText(W::EquipType), change.value});
                AddFreightOfType(values, equipment, change.value);
            } else if (fixedPart) {
                continue;
            } else if (name == kFreightRate) {
                values.push_back({WastageEditEnumToText(W::FreightRate), change.value});
            } else if (name == kSupplier) {
                values.push_back({WastageEditEnumToText(W::Supplier), change.value});
            } else if (name == kProvisional) {
                values.push_back({WastageEditEnumToText(W::Provisional), YesNo(change.value)});
            } else if (name == kSupervised) {
                values.push_back({WastageEditEnumToText(W::Supervised), YesNo(change.value)});
            }
        }
        AddChangedPrice(values, WastageEditEnumToText(W::MarketPrice), price, equipment.GetMarketPrice());
        AddChangedPrice(values, WastageEditEnumToText(W::MarketPriceWithTax), priceWithTax,
                        equipment.GetMarketPriceWithTax());
        return values;
    }

    // Installation work carries main equipment and other equipment at the project's two freight rates.
    void AddFreightOfType(ModifyDataValues& values, const IWastNode& equipment, const CString& type) const
    {
        const IBillOption& option = project_.GetOption();
        const bpBillItemTypeEnum page = equipment.GetBillItemType();
        if (option.GetSpeciality() == bpBillSpeTypeEnum::Line ||
            (page != bpBillItemTypeEnum::Installation && page != bpBillItemTypeEnum::InstallationMeasures))
            return;
        const auto key = type == u"主要设备" ? ProjectInfoEnum::MainEquipmentFreightRate
                                             : ProjectInfoEnum::OrdinaryEquipmentFreightRate;
        values.push_back({WastageEditEnumToText(W::FreightRate), option.GetProjectInfo(key)});
    }
};

bool SplitsAgree(const IWastDisList& splits)
{
    for (const IWastDisRecord* split : splits) {
        if (split->GetSupplier() != splits.GetAt(0)->GetSupplier())
            return false;
    }
    return true;
}

class CBatchSetHnt final : public Applier {
public:
    using Applier::Applier;

    bool Apply(const BatchSetRows& rows, const BatchSetChanges& changes) override
    {
        CString key, value;
        for (const BatchSetChange& change : changes) {
            if (change.name == u"商品砼" || change.name == u"商品混凝土") {
                key = WastRcjEnumToText(WastRcjEnum::CommercialConcrete);
                value = YesNo(change.value);
                break;
            }
        }
        const bool target = value == u"1";
        std::vector<BatchSetWastInfo> infos;
        for (const IBatchSetWastNode* row : rows) {
            for (const BatchSetDisRcj& item : row->GetDisRcjs()) {
                IWastRatRcjRecord& line = *item.resource;
                ModifyDataValues values{{key, value}};
                if (!target && line.IsCommercialConcrete() && line.IsProvisional())
                    continue;
                const IWastDisList& splits = line.GetSplitRecords();
                if (target && !splits.IsEmpty()) {
                    const OfferTypeEnum supplier = splits.GetAt(0)->GetSupplier();
                    if (!SplitsAgree(splits))
                        continue;
                    values.push_back({u"供货方", OfferTypeEnumToText(supplier)});
                }
                if (line.IsCommercialConcrete() != target && !key.IsEmpty())
                    infos.push_back({&line, std::move(values)});
            }
        }
        return executor_.Execute(std::make_unique<CCmd_BatchSetWastOfHntNode>(std::move(infos))) != nullptr;
    }

private:
    std::vector<IBillNode*> Records(const BatchSetRows&) const override { return {}; }
    ModifyDataValues ValuesOf(IBillNode&, const BatchSetChanges&) const override { return {}; }
};

class CBatchSetPurMat final : public Applier {
public:
    using Applier::Applier;

private:
    std::vector<IBillNode*> Records(const BatchSetRows& rows) const override
    {
        return TickedRecords(rows, false, false);
    }

    ModifyDataValues ValuesOf(IBillNode& node, const BatchSetChanges& changes) const override
    {
        auto& record = static_cast<PurchasedRecord&>(node);
        double budget = record.GetBudgetPrice(), budgetWithTax = record.GetBudgetPriceWithTax();
        double price = record.GetMarketPrice(), priceWithTax = record.GetMarketPriceWithTax();
        bool pricesChanged = false, contractor = false, supplierWritten = false;
        const bool linked = record.HasPriceLink();
        const bool ownerSupplied = record.GetSupplier() == OfferTypeEnum::Owner;
        ModifyDataValues values;
        for (const BatchSetChange& change : changes) {
            const CString& name = change.name;
            const bool passedOver = contractor && !linked;
            if (name == kQuantityFactor) {
                // "()*1.5" could not be calculated.
                if (!record.GetFormula().IsEmpty())
                    AddFormula(values, JgMatAndYgEquipEnumToText(J::BatchFormula), record, change);
            } else if (name == kFeeType) {
                values.push_back({JgMatAndYgEquipEnumToText(J::Type), change.value});
            } else if (name == kSupervised) {
                values.push_back({JgMatAndYgEquipEnumToText(J::Supervised), YesNo(change.value)});
            } else if (name == kProvisional) {
                values.push_back({JgMatAndYgEquipEnumToText(J::Provisional), YesNo(change.value)});
                if (change.value == kYesText) {
                    budget = price;
                    budgetWithTax = priceWithTax;
                }
                pricesChanged = true;
            } else if (name == kSupplier) {
                if (!change.value.IsEmpty() && !supplierWritten) {
                    values.push_back({JgMatAndYgEquipEnumToText(J::Supplier), change.value});
                    supplierWritten = true;
                }
                contractor = change.value == OfferTypeEnumToText(OfferTypeEnum::Contractor);
                if (contractor && ownerSupplied && !linked) {
                    budget = budgetWithTax = price = priceWithTax = 0;
                    pricesChanged = true;
                }
            } else if (name == kBudgetPriceFactor && !passedOver) {
                budget = Scaled(budget, change);
                budgetWithTax = Scaled(budgetWithTax, change);
                if (linked) {
                    price = budget;
                    priceWithTax = budgetWithTax;
                }
                pricesChanged = true;
            } else if (name == kMarketPriceFactor && !passedOver) {
                price = Scaled(price, change);
                priceWithTax = Scaled(priceWithTax, change);
                if (linked) {
                    budget = price;
                    budgetWithTax = priceWithTax;
                }
                pricesChanged = true;
            } else if (name == kLossRate && !passedOver) {
                values.push_back({JgMatAndYgEquipEnumToText(J::LossRate), change.value});
            } else if (name == kPriceConversion) {
                const Conversion conversion = ConversionOf(change.value);
                Convert(conversion, price, priceWithTax);
                Convert(conversion, budget, budgetWithTax);
                pricesChanged = true;
            }
        }
        if (pricesChanged) {
            Prices{budget, budgetWithTax, price, priceWithTax}.AppendTo<J>(
                values, JgMatAndYgEquipEnumToText,
                {J::BudgetPrice, J::BudgetPriceWithTax, J::MarketPrice, J::MarketPriceWithTax});
        }
        return values;
    }
};

class CBatchSetPurEquip final : public Applier {
public:
    using Applier::Applier;

private:
    std::vector<IBillNode*> Records(const BatchSetRows& rows) const override
    {
        return TickedRecords(rows, false, false);
    }

    ModifyDataValues ValuesOf(IBillNode& node, const BatchSetChanges& changes) const override
    {
        auto& record = static_cast<PurchasedRecord&>(node);
        double price = record.GetMarketPrice(), priceWithTax = record.GetMarketPriceWithTax();
        ModifyDataValues values;
        for (const BatchSetChange& change : changes) {
            const CString& name = change.name;
            if (name == kQuantityFactor) {
                // "()*1.5" could not be calculated.
                if (!record.GetFormula().IsEmpty())
                    AddFormula(values, JgMatAndYgEquipEnumToText(J::BatchFormula), record, change);
            } else if (name == kFreightRate) {
                values.push_back({JgMatAndYgEquipEnumToText(J::FreightRate), change.value});
            } else if (name == kPriceFactor) {
                price = Scaled(price, change);
                priceWithTax = Scaled(priceWithTax, change);
            } else if (name == kEquipmentType) {
                values.push_back({JgMatAndYgEquipEnumToText(J::Type), change.value});
            } else if (name == kProvisional) {
                values.push_back({JgMatAndYgEquipEnumToText(J::Provisional), YesNo(change.value)});
            } else if (name == kSupplier) {
                values.push_back({JgMatAndYgEquipEnumToText(J::Supplier), change.value});
                if (change.value == OfferTypeEnumToText(OfferTypeEnum::Contractor) &&
                    record.GetSupplier() == OfferTypeEnum::Owner && !record.HasPriceLink())
                    price = priceWithTax = 0;
            } else if (name == kSupervised) {
                values.push_back({JgMatAndYgEquipEnumToText(J::Supervised), YesNo(change.value)});
            } else if (name == kPriceConversion) {
                Convert(ConversionOf(change.value), price, priceWithTax);
            }
        }
        AddChangedPrice(values, JgMatAndYgEquipEnumToText(J::MarketPrice), price, record.GetMarketPrice());
        AddChangedPrice(values, JgMatAndYgEquipEnumToText(J::MarketPriceWithTax), priceWithTax,
                        record.GetMarketPriceWithTax());
        return values;
    }
};

// Market prices of the resource analysis: a material keeps three places, anything else two.
class CBatchSetAnalysisRcj final : public Applier {
public:
    using Applier::Applier;

    bool Apply(const BatchSetRows& rows, const BatchSetChanges& changes) override
    {
        return CheckAnalysisChanges(changes) && Applier::Apply(rows, changes);
    }

private:
    using A = AnalysisRcjEnum;

    std::vector<IBillNode*> Records(const BatchSetRows& rows) const override
    {
        return TickedRecords(rows, false, true);
    }

    ModifyDataValues ValuesOf(IBillNode& node, const BatchSetChanges& changes) const override
    {
        const auto& record = static_cast<const ResourceRecord&>(node);
        const int places = record.GetResType() == bpResTypeEnum::Material ? 3 : 2;
        const bool secondPrice = record.HasPriceLink();
        ModifyDataValues values;
        for (const BatchSetChange& change : changes) {
            if (change.name != batch_option::kMarketPriceConversion)
                continue;
            const Conversion conversion = ConversionOf(change.value);
            const auto write = [&](A field, A second, double price) {
                const CString text = DataConvert::Float2Text(price, places, false);
                values.push_back({AnalysisRcjEnumToText(field), text});
                if (secondPrice)
                    values.push_back({AnalysisRcjEnumToText(second), text});
            };
            if (conversion.mode == u"更新：市场价含税" || conversion.mode == u"更新：单价含税")
                write(A::MarketPriceWithTax, A::BudgetPriceWithTax,
                      DataConvert::FloatRound2(record.GetMarketPrice(), places) * conversion.rate);
            else if (conversion.mode == u"更新：市场价不含税" || conversion.mode == u"更新：单价不含税")
                write(A::MarketPrice, A::BudgetPrice,
                      DataConvert::FloatRound2(record.GetMarketPriceWithTax(), places) / conversion.rate);
        }
        return values;
    }

    bool Run(std::vector<BatchSetWastInfo> infos) override
    {
        return executor_.Execute(std::make_unique<CCmd_BatchModifyAnalysisRcjArray>(std::move(infos))) != nullptr;
    }
};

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
        if (change.name != batch_option::kMarketPriceConversion)
            continue;
        std::vector<CString> parts;
        SplitText(change.value, u',', parts);
        if (parts.size() < 2 || !IsValidVatRate(parts[1])) {
            os::ShowMessageBox(u"您没有设置【增值税率】的值，请确认价格是否需要换算。",
                               batch_option::kMarketPriceConversion, os::MessageButtons::Ok, os::MessageIcon::Error);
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
    switch (kind) {
    case BatchSetKind::Rations: return std::make_unique<CBatchSetRat>(project, executor);
    case BatchSetKind::MainMaterials:
    case BatchSetKind::StatisticsMaterials: return std::make_unique<CBatchSetMat>(project, executor);
    case BatchSetKind::Equipment: return std::make_unique<CBatchSetEuqip>(project, executor);
    case BatchSetKind::Concrete: return std::make_unique<CBatchSetHnt>(project, executor);
    case BatchSetKind::PurchasedMaterials: return std::make_unique<CBatchSetPurMat>(project, executor);
    case BatchSetKind::PurchasedEquipment: return std::make_unique<CBatchSetPurEquip>(project, executor);
    case BatchSetKind::AnalysisMaterials:
    case BatchSetKind::AnalysisMainMaterials:
    case BatchSetKind::AnalysisEquipment: return std::make_unique<CBatchSetAnalysisRcj>(project, executor);
    }
    return nullptr;
}
