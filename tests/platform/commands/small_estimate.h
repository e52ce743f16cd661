// A small tender to run commands on, with the checks that every command has to pass.
#pragma once

#include "platform/commands/clipboard.h"
#include "platform/commands/project_command_manager.h"
#include "platform/model/project_builder.h"
#include "support/saved_entries.h"

#include <gtest/gtest.h>

//   建筑工程 ┬ 主控楼 ┬ 挖土方 ┬ 人工挖土
//           │       │       ├ 敷管 ─ 钢管, which follows its quantity
//           │       │       ├ 电缆
//           │       │       └ 水泵
//           │       └ 回填 ─ 夯填
//           ├ 配电室 ─ 砌墙 ─ 砖墙
//           └ 站区 ─ 道路, which is empty
class SmallEstimate : public testing::Test {
public:
    SmallEstimate();

    // The names of a list's records, joined by blanks; a row that is marked deleted has "×" in front.
    static CString Names(const VrQdProjectLib::IBillManager& list);

    template <class Command, class... Arguments>
    Command* Run(Arguments&&... arguments)
    {
        return history.Execute(std::make_unique<Command>(std::forward<Arguments>(arguments)...));
    }

    void EnterPhase(VrQdProjectLib::bpPhaseTypeEnum phase);
    // Remembers what the project would save, its nodes and its total, as they are now.
    void Remember();
    void ExpectAsRemembered();
    // The incremental figures are those of a full recalculation.
    void ExpectCalculated();

    VrQdProjectLib::IBillProject project;
    CPrjCalAndSortCodeCmdManager history{&project};
    CClipboardDataManager clipboard;

    VrQdProjectLib::IItemLayerManager& page;
    VrQdProjectLib::IItemLayerNode &top, &hall, &room, &yard, &road;
    VrQdProjectLib::IItemBillNode &digging, &backfill, &wall;
    VrQdProjectLib::IWastRatNode &byHand, &laying, &ramming, &bricks;
    VrQdProjectLib::IWastMatNode &pipe, &cable;
    VrQdProjectLib::IWastEquipNode& pump;

    double rememberedTotal = 0;

private:
    std::map<std::string, std::string> entries_;
    std::vector<VrQdProjectLib::IBillNode*> nodes_;
};
