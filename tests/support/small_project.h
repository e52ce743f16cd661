// SmallProject: the estimate that docs/calculation.md works out by hand, with its nodes at hand.
//
//     建筑工程
//       主控通信楼                  BJ0401 独立基础 20 m3: two quotas and a main material
//                                   BJ0101 挖基坑土方 250 m3: one quota
//       电缆沟道                    empty
#pragma once

#include "platform/model/project_builder.h"

struct SmallProject {
    SmallProject();

    std::unique_ptr<VrQdProjectLib::IBillProject> project;
    VrQdProjectLib::IReckonTable* feeTable;
    VrQdProjectLib::IItemLayerManager* page;
    VrQdProjectLib::IItemLayerNode* root;
    VrQdProjectLib::IItemLayerNode* building;
    VrQdProjectLib::IItemLayerNode* trench;

    VrQdProjectLib::IItemBillNode* foundation;
    // Labour, a concrete that is split into cement and sand, and a machine.
    VrQdProjectLib::IWastRatNode* pouring;
    // Without resource lines.
    VrQdProjectLib::IWastRatNode* formwork;
    VrQdProjectLib::IWastMatNode* ironwork;

    VrQdProjectLib::IItemBillNode* excavation;
    VrQdProjectLib::IWastRatNode* digging;
};
