// The collectors of a batch-setting dialog: each walks one part of the project and puts the records that count as
// equal into one grouped row, by a key text. They only read the project.
#pragma once

#include "platform/editing/batch_set_adapters.h"

namespace VrQdProjectLib {
class IAnalysisRcjList;
class IAnalysisRcjDisList;
} // namespace VrQdProjectLib

#include <functional>
#include <unordered_map>

// The kinds of records that a page works on.
enum class BatchSetKind {
    Rations = 0,
    MainMaterials = 1,
    Equipment = 2,
    Concrete = 3,
    PurchasedMaterials = 4,
    PurchasedEquipment = 5,
    StatisticsMaterials = 6,
    AnalysisMaterials = 7, // of the resource analysis
    AnalysisMainMaterials = 8,
    AnalysisEquipment = 9,
};

class IBatchSetBrowser {
public:
    virtual ~IBatchSetBrowser() = default;
    // In the order in which they were made; none for a kind the collector does not fill.
    virtual BatchSetRows GetRows(BatchSetKind kind) const = 0;
};

// The rows of one kind, and the latest row of each key.
struct BatchSetRowsOfKind {
    std::vector<std::unique_ptr<CBatchSetWastNode>> rows;
    std::unordered_map<CString, CBatchSetWastNode*> byKey;

    BatchSetRows Get() const;
    CBatchSetWastNode& RowOfKey(const CString& key);
    CBatchSetWastNode& NewRow(const CString& key);
};

// Quotas, main materials and equipment under an item layer or a bill; with `allKinds` false the commercial concrete
// lines of the quotas in its place.
class CBatchSetNodeBrowser final : public IBatchSetBrowser {
public:
    CBatchSetNodeBrowser(VrQdProjectLib::IBillNode* node, VrQdProjectLib::IBillProject& project, bool allKinds);

    BatchSetRows GetRows(BatchSetKind kind) const override;

private:
    void WalkLayer(VrQdProjectLib::IItemLayerNode& layer);
    void CollectRecords(const VrQdProjectLib::IWastageManager& records, bool rationsAndMaterials, bool noConcrete);
    void CollectRation(VrQdProjectLib::IWastRatNode& ration, bool rationsAndMaterials, bool noConcrete);
    void CollectGoods(VrQdProjectLib::IWastNode& record, BatchSetRowsOfKind& kind);
    void CollectConcrete(VrQdProjectLib::IWastRatNode& ration);
    bool InSettlement() const;

    VrQdProjectLib::IBillProject& project_;
    bool allKinds_;
    BatchSetRowsOfKind rations_, materials_, equipment_, concrete_;
};

// The purchased main materials and equipment of the project.
class CBatchSetPurNodeBrowser final : public IBatchSetBrowser {
public:
    CBatchSetPurNodeBrowser(const VrQdProjectLib::IMatAndEquipManager& records, VrQdProjectLib::IBillProject& project);

    BatchSetRows GetRows(BatchSetKind kind) const override;

private:
    BatchSetRowsOfKind materials_, equipment_;
};

// The main materials of the components in a statistics group and the groups below it, one row per group and key.
class CBatchSetStatNodeBrowser final : public IBatchSetBrowser {
public:
    CBatchSetStatNodeBrowser(const BillGroupwareLib::IGroupwareCatalog* group, VrQdProjectLib::IBillProject& project);

    // The same rows for any kind.
    BatchSetRows GetRows(BatchSetKind) const override { return materials_.Get(); }

private:
    void Walk(const BillGroupwareLib::IGroupwareCatalog& group);

    VrQdProjectLib::IBillProject& project_;
    BatchSetRowsOfKind materials_;
};

// The rows of the resource analysis, one record each: those that are analysed, and the split lines of materials.
class CBatchSetAnalysisRcjNodeBrowser final : public IBatchSetBrowser {
public:
    CBatchSetAnalysisRcjNodeBrowser(const VrQdProjectLib::IAnalysisRcjList* records,
                                    const VrQdProjectLib::IAnalysisRcjDisList* splits,
                                    VrQdProjectLib::IBillProject& project);

    BatchSetRows GetRows(BatchSetKind) const override { return rows_.Get(); }

private:
    void AddNodes(const VrQdProjectLib::IAnalysisRcjList* records, const VrQdProjectLib::IAnalysisRcjDisList* splits);

    BatchSetRowsOfKind rows_;
};

// The key texts by which records count as equal.
CString RationKey(const VrQdProjectLib::IWastRatNode& ration, const VrQdProjectLib::IBillProject& project);
CString GoodsKey(const VrQdProjectLib::IWastNode& record);
CString ConcreteKey(const VrQdProjectLib::IWastRatRcjRecord& line);
CString PurchaseKey(const VrQdProjectLib::PurchasedRecord& record);
CString StatisticsKey(const VrQdProjectLib::IWastNode& material, const CString& group);

// Whether the row and its child rows have the shape of the record and its sub-records.
bool MatchesStructure(const IBatchSetWastNode& row, const VrQdProjectLib::IWastNode& record);
bool MatchesStructureBy(const IBatchSetWastNode& row, const VrQdProjectLib::IWastNode& record,
                        const std::function<CString(const VrQdProjectLib::IWastNode&)>& keyOf);
