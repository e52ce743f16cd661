// Works out a project's quantities, prices and sums (docs/calculation.md). It holds what it has read from the options
// and the fee tables, so the project makes a new one whenever those change.
#pragma once

#include "platform/model/calculation/fee_program.h"
#include "platform/model/project.h"

#include <array>
#include <unordered_map>

namespace VrQdProjectLib {

class Calculation {
public:
    explicit Calculation(const IBillProject& project);

    // Calculates what is stale, or everything, and clears the marks.
    void Run(bool all);
    const std::vector<IBillNode*>& GetRecalculatedRows() const { return recalculatedRows_; }

    // Whether the options or the fee tables have changed since a calculation read them, or all is to be done afresh.
    static bool NeedsFreshStart(const IBillProject& project);

private:
    // Clears the node's marks and answers whether it is to be calculated. `all` is then what holds below it.
    static bool Take(IBillNode& node, bool& all);

    void CalculateComponents(BillGroupwareLib::IGroupwareCatalog& catalog, bool all);
    void CalculatePage(bpBillItemTypeEnum page, bool all);
    void CalculateLayers(IItemLayerManager& layers, const IReckonTable* inherited, bool all);
    void CalculateLayer(IItemLayerNode& layer, const IReckonTable* table, bool all);
    double PriceDirectRecords(IItemLayerNode& layer, const IReckonTable* table);
    double EvaluateFeeBase(const CString& formula) const;
    double FeeBaseVariable(const CString& name) const;
    void CalculateBill(IItemBillNode& bill, const IReckonTable* table, bool all);

    void CompareWithContract(EstimateRow& row, double unitPrice);

    void CalculateRecords(IWastageManager& records, bool all);
    void CalculateRecord(IWastNode& record);
    void PriceRation(IWastRatNode& ration);
    double TerrainFactor(const IWastRatNode& ration) const;
    double ConcretePreparation(const IWastRatNode& ration) const;
    // Answers the price of one unit.
    double PriceGoods(PricedRow& row);
    double PriceOf(double withoutTax, double withTax) const;

    const IPrecisionRecord& PrecisionOf(const EstimateRow& row);
    void SetQuantity(EstimateRow& row);
    double RoundTotal(double value) const;
    const IReckonTable* TableOf(const EstimateRow& row, const IReckonTable* inherited) const;
    FeeProgram& ProgramOf(const IReckonTable* table);

    struct ConcreteOption {
        double share = 0;
        double costChange = 0;
    };

    const IBillProject& project_;
    const IBillOption& option_;
    int totalDigits_;
    double totalScale_;
    bool withTax_;
    bool settlement_;
    bool followsContract_;
    bool ownerMaterialCounts_;
    std::optional<CostVariable> scaffoldingBase_;
    double scaffoldingRate_;
    ConcreteOption pumped_;
    ConcreteOption mixedOnSite_;
    // The project's precision, unless each unit has its own.
    const IPrecisionRecord* sharedPrecision_;
    std::unordered_map<CString, const IPrecisionRecord*> precisionOfUnit_;
    // The units met last, the latest first: a bill, its quotas and its materials take turns between a few.
    std::array<std::pair<const CString, const IPrecisionRecord*>*, 4> recentUnits_{};
    std::unordered_map<const IReckonTable*, FeeProgram> programs_;

    std::vector<IBillNode*> recalculatedRows_;
    bpBillItemTypeEnum page_ = bpBillItemTypeEnum::None;
    // The fee bases of the measures pages have to be worked out again.
    bool basesStale_ = false;
};

} // namespace VrQdProjectLib
