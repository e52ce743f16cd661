#include "platform/model/project_builder.h"

#include "platform/foundation/data_convert.h"
#include "platform/model/calculation/quantities.h"
#include "platform/model/project_toolkit.h"

namespace VrQdProjectLib::Build {

using namespace trelvo::commkit;
using W = WastageEditEnum;

namespace {

template <class T>
T& Filled(T& node, const Row& row)
{
    node.Set(W::Code, row.code);
    node.Set(W::Name, row.name);
    node.Set(W::Unit, row.unit);
    node.Set(W::Formula, row.formula);
    if (const IBillProject* project = node.GetProject())
        node.Set(W::Phase, project->GetPhase());
    return node;
}

template <class T>
T& Priced(T& node, double price)
{
    constexpr double kTaxFactor = 1.13;
    if (node.FindField(W::BudgetPrice)) {
        node.Set(W::BudgetPrice, price);
        node.Set(W::MarketPrice, price);
        node.Set(W::BudgetPriceWithTax, RoundMoney(price * kTaxFactor));
        node.Set(W::MarketPriceWithTax, RoundMoney(price * kTaxFactor));
    }
    return node;
}

template <class T>
T& Filled(T& line, const Resource& resource)
{
    line.Set(WastRcjEnum::Kind, resource.kind);
    line.Set(WastRcjEnum::Code, resource.code);
    line.Set(WastRcjEnum::Name, resource.name);
    line.Set(WastRcjEnum::Unit, resource.unit);
    line.Set(WastRcjEnum::Consumption, resource.consumption);
    return Priced(line, resource.price);
}

template <class T>
T& Stamped(T& detail)
{
    if (const IBillProject* project = detail.GetProject())
        detail.SetProperty(Property::kPhase, DataConvert::Long2Text(static_cast<int>(project->GetPhase())));
    return detail;
}

constexpr int kRationsPerBill = 3;
constexpr int kRowsPerBill = kRationsPerBill + 2;
constexpr int kBillsPerLayer = 20;
constexpr int kLayersPerLayer = 10;

// One of a few dozen bills that a generated project repeats with other quantities.
void AddModelBill(IItemLayerNode& layer, int variant)
{
    using enum bpResTypeEnum;
    static constexpr const char16_t* kWorks[] = {u"独立基础", u"条形基础", u"设备基础", u"框架柱",
                                                 u"框架梁",   u"有梁板",   u"电缆沟"};
    const CString work = kWorks[variant % std::size(kWorks)];
    IItemBillNode& bill = Build::Bill(layer, {CString::Format(u"BJ%04d", variant + 1), u"现浇混凝土" + work, u"m3"});
    Character(bill, u"混凝土强度等级", CString::Format(u"C%d", 20 + variant % 4 * 5));
    Character(bill, u"混凝土种类", u"商品混凝土");
    for (int step = 0; step < kRationsPerBill; ++step) {
        const int number = variant * kRationsPerBill + step + 1;
        IWastRatNode& ration =
            Build::Ration(bill.GetWastages(), {CString::Format(u"YX4-%d", number),
                                               CString::Format(u"%s 第%d道工序", work, step + 1), u"m3"});
        Line(ration, {Labour, u"R01", u"建筑普通工", u"工日", (40 + number) / 100.0, 98});
        Line(ration, {Labour, u"R02", u"建筑技术工", u"工日", (20 + number % 17) / 100.0, 142});
        Line(ration,
             {bpResTypeEnum::Material, u"C0101", u"普通硅酸盐水泥 42.5", u"t", (5 + number % 9) / 1000.0, 436.5});
        Line(ration, {bpResTypeEnum::Material, u"C0902", u"水", u"m3", (30 + number % 23) / 100.0, 4.1});
        Line(ration, {Machine, u"J0301", u"混凝土振捣器 插入式", u"台班", (60 + number % 31) / 1000.0, 13.85});
    }
    Build::Material(bill.GetWastages(), {CString::Format(u"ZC%03d", variant + 1), u"预埋铁件", u"kg"},
                    5.2 + variant % 5);
}

class Generator {
public:
    Generator()
    {
        constexpr int kVariants = 48;
        for (int variant = 0; variant < kVariants; ++variant)
            AddModelBill(models_, variant);
    }

    void Fill(IItemLayerNode& layer, int bills)
    {
        int share = kBillsPerLayer;
        while (share * kLayersPerLayer < bills)
            share *= kLayersPerLayer;
        if (bills <= kBillsPerLayer) {
            for (; bills > 0; --bills)
                AddBill(layer);
        }
        for (; bills > 0; bills -= share) {
            IItemLayerNode& child = Layer(layer, CString::Format(u"分部工程%d", ++layersMade_));
            child.Set(ItemLayerNodeEnum::Serial, layersMade_);
            Fill(child, std::min(bills, share));
        }
    }

private:
    void AddBill(IItemLayerNode& layer)
    {
        const int number = billsMade_++;
        IItemBillNode& bill =
            layer.GetBills().Append(CloneOf(*models_.GetBills().GetAt(number % models_.GetBills().GetCount())));
        const CString formula = CString::Format(u"%d*1.25+%d", 3 + number % 97, number % 13);
        bill.Set(W::Formula, formula);
        for (IWastNode* record : bill.GetWastages())
            record->Set(W::Formula, formula);
    }

    IItemLayerNode models_;
    int layersMade_ = 0;
    int billsMade_ = 0;
};

} // namespace

IItemLayerNode& Layer(IItemLayerManager& layers, const CString& name)
{
    return Filled(layers.Add(), Row{.name = name});
}

IItemLayerNode& Layer(IBillProject& project, bpBillItemTypeEnum page, const CString& name)
{
    return Layer(*project.GetItemLayerManager(page), name);
}

IItemBillNode& Bill(IItemLayerNode& layer, const Row& row) { return Filled(layer.GetBills().Add(), row); }

IBillCharRecord& Character(IItemBillNode& bill, const CString& name, const CString& value)
{
    IBillCharRecord& record = bill.GetCharacters().Add();
    record.Set(BillCharEnum::Name, name);
    record.Set(BillCharEnum::Value, value);
    return Stamped(record);
}

IBillContRecord& Content(IItemBillNode& bill, const CString& name)
{
    IBillContRecord& record = bill.GetContents().Add();
    record.Set(BillContentEnum::Name, name);
    return Stamped(record);
}

IWastNode& Record(IWastageManager& list, bpResTypeEnum kind, const Row& row, double price)
{
    return Priced(Filled(list.Append(NewWastNode(kind, list.GetProject())), row), price);
}

IWastRatNode& Ration(IWastageManager& list, const Row& row)
{
    return static_cast<IWastRatNode&>(Record(list, bpResTypeEnum::Ration, row));
}

IWastMatNode& Material(IWastageManager& list, const Row& row, double price)
{
    return static_cast<IWastMatNode&>(Record(list, bpResTypeEnum::MainMaterial, row, price));
}

IWastEquipNode& Equipment(IWastageManager& list, const Row& row, double price)
{
    return static_cast<IWastEquipNode&>(Record(list, bpResTypeEnum::Equipment, row, price));
}

PurchasedRecord& Purchase(IBillProject& project, bpResTypeEnum kind, const Row& row, double price)
{
    return Priced(Filled(project.GetMatAndEquipManager().Append(NewPurchasedRecord(kind, &project)), row), price);
}

IWastRatRcjRecord& Line(IWastRatNode& ration, const Resource& resource)
{
    return Filled(ration.GetResources().Add(), resource);
}
IWastDisRecord& Split(IWastRatRcjRecord& line, const Resource& resource)
{
    return Filled(line.GetSplitRecords().Add(), resource);
}

ICostTableRecord& FeeRecord(ICostTableRecord& parent, const Fee& fee)
{
    ICostTableRecord& record = parent.GetChildren().Add();
    record.Set(CostRecordEnum::Serial, fee.serial);
    record.Set(CostRecordEnum::Code, fee.code);
    record.Set(CostRecordEnum::Name, fee.name);
    record.Set(CostRecordEnum::Base, fee.base);
    record.Set(CostRecordEnum::Rate, fee.rate);
    record.Set(CostRecordEnum::Mark, fee.mark);
    return record;
}

IReckonTable& StandardFeeTable(IBillProject& project, const CString& name, bpReckonSpeTypeEnum type)
{
    IReckonTable& table = project.GetReckonManager().AddTable(name, type);

    ICostTableRecord& price = FeeRecord(table.GetRoot(), {u"一", u"ZHDJ", u"综合单价"});
    ICostTableRecord& direct = FeeRecord(price, {u"1", u"ZJF", u"直接费"});
    FeeRecord(direct, {u"1.1", u"RGF", u"人工费", u"人工费_单价"});
    FeeRecord(direct, {u"1.2", u"CLF", u"材料费", u"材料费_单价"});
    FeeRecord(direct, {u"1.3", u"JXF", u"机械费", u"机械费_单价"});
    FeeRecord(direct, {u"1.4", u"ZCF", u"主材费", u"主材费_单价"});
    FeeRecord(price, {u"2", u"GLF", u"企业管理费", u"RGF+JXF", 18});
    FeeRecord(price, {u"3", u"LR", u"利润", u"ZJF+GLF", 5});
    FeeRecord(price, {u"4", u"JC", u"价差", u"价差_单价"});
    FeeRecord(price, {u"5", u"QTF", u"其他费用", u"一笔性费用_单价+脚手架费_单价+不取费费用_单价"});

    ICostTableRecord& fullScope = FeeRecord(table.GetRoot(), {u"二", u"QKJ", u"全口径费用", {}, 100, kFullScopeMark});
    FeeRecord(fullScope, {u"1", u"BTF", u"本体费用", u"ZHDJ", 100, kFullScopeMark});
    FeeRecord(fullScope, {u"2", u"GF", u"规费", u"RGF", 25, kFullScopeMark});
    FeeRecord(fullScope, {u"3", u"SJ", u"税金", u"BTF+GF", 9, kFullScopeMark});
    FeeRecord(fullScope, {u"4", u"SBF", u"设备购置费", u"设备费_单价", 100, kFullScopeMark});
    return table;
}

void EnterPhase(IBillProject& project, bpPhaseTypeEnum phase)
{
    project.GetOption().Set(ProjectInfoEnum::Phase, phase);
    if (bill::toolkit::CPrjInfoToolkit::BillProjectIsSGTPhase(&project))
        project.GetOption().Set(ProjectInfoEnum::Type, bpProjectType::DrawingBudget);
}

std::unique_ptr<IBillProject> GeneratedProject(int rows)
{
    auto project = BILLAPI_NewBillProject();
    project->GetOption().SetProjectInfo(ProjectInfoEnum::Name, CString::Format(u"%d行的变电站工程", rows));
    StandardFeeTable(*project, u"建筑工程取费表", bpReckonSpeTypeEnum::Building);
    Generator().Fill(Layer(*project, bpBillItemTypeEnum::Building, u"建筑工程"), std::max(1, rows / kRowsPerBill));
    bill::toolkit::CPrjInfoToolkit::SortItemBillCode(project.get());
    project->Recalculate();
    return project;
}

} // namespace VrQdProjectLib::Build
