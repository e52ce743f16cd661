/*
 * Builds a small estimate in memory: project information and fee table first, then the layers,
 * then two bills with their quotas, resources and material. The member pointers lead into the
 * project made in the initializer, so they must not be used after it is gone.
 */
#include "support/small_project.h"

using namespace VrQdProjectLib;
using W = WastageEditEnum;

SmallProject::SmallProject() : project(BILLAPI_NewBillProject())
{
    using enum bpResTypeEnum;
    project->GetOption().SetProjectInfo(ProjectInfoEnum::Name, "示例变电站");
    feeTable = &Build::StandardFeeTable(*project, "建筑工程取费表", bpReckonSpeTypeEnum::Building);
    page = project->GetItemLayerManager(bpBillItemTypeEnum::Building);
    root = &Build::Layer(*page, "建筑工程");
    building = &Build::Layer(*root, "主控通信楼");
    trench = &Build::Layer(*root, "电缆沟道");

    foundation = &Build::Bill(*building, {"BJ0401", "独立基础", "m3", "4*5"});
    foundation->Set(W::SequenceCode, "001");
    Build::Character(*foundation, "混凝土强度等级", "C30");
    Build::Content(*foundation, "浇筑");

    // The bill's 20 m3, from 4*5, become 2 units of 10 m3 here.
    pouring = &Build::Ration(foundation->GetWastages(), {"YX4-1", "浇制独立基础", "10m3", "(20)/10"});
    pouring->Set(W::LabourCoefficient, 1.1);
    Build::Line(*pouring, {Labour, "R01", "建筑普通工", "工日", 8.5, 98}).Set(WastRcjEnum::MarketPrice, 110);
    IWastRatRcjRecord& concrete = Build::Line(*pouring, {Material, "C0301", "现浇混凝土 C30", "m3", 10.1, 0});
    Build::Split(concrete, {Material, "C0101", "水泥 42.5", "t", 0.4, 450});
    Build::Split(concrete, {Material, "C0201", "中砂", "m3", 0.5, 121});
    Build::Line(*pouring, {Machine, "J0301", "混凝土振捣器", "台班", 0.75, 13.9});

    formwork = &Build::Ration(foundation->GetWastages(), {"YX4-9", "基础模板", "m2", "48"});
    formwork->Set(W::LabourCost, 21.5);
    formwork->Set(W::MaterialCost, 14.2);

    ironwork = &Build::Material(foundation->GetWastages(), {"ZC001", "预埋铁件", "kg", "120"}, 5.35);
    ironwork->Set(W::LossRate, 1.5);

    excavation = &Build::Bill(*building, {"BJ0101", "挖基坑土方", "m3", "250"});
    // Both bills carry the sequence code 001; their own codes, BJ0401 and BJ0101, tell them apart.
    excavation->Set(W::SequenceCode, "001");
    // 250 m3 make 2.5 units of 100 m3.
    digging = &Build::Ration(excavation->GetWastages(), {"YX1-1", "机械挖土方", "100m3", "(250)/100"});
    Build::Line(*digging, {Labour, "R01", "建筑普通工", "工日", 2, 98});
    Build::Line(*digging, {Machine, "J0101", "履带式挖掘机", "台班", 0.3, 1150});

    // Comes after the last edit, so that tests start from results that cover the whole tree.
    project->Recalculate();
}
