// A journey through SmallProject, which a test may change before it opens it.
#pragma once

#include "platform/interfaces/editor_command.h"
#include "support/journey.h"
#include "support/samples.h"
#include "support/shown_tip.h"
#include "support/small_project.h"

class SmallProjectJourney : public JourneyTest {
protected:
    // The nodes of `built` are gone afterwards; Find gives those of the open project.
    void Open(const CString& layer = "主控通信楼")
    {
        OpenProject(*built.project);
        Tree().Click(layer);
    }
    void SetInfo(VrQdProjectLib::ProjectInfoEnum key, const CString& value = VrQdProjectLib::kYes)
    {
        built.project->GetOption().SetProjectInfo(key, value);
    }
    void EnterPhase(VrQdProjectLib::bpPhaseTypeEnum phase) { VrQdProjectLib::Build::EnterPhase(*built.project, phase); }

    template <class Row = VrQdProjectLib::EstimateRow>
    Row& Find(const CString& name) const
    {
        return Sample::Find<Row>(Project(), name);
    }
    bool IsEnabled(CommandId id) const { return View<IEditorCommand>().IsCommandEnabled(id); }
    void Execute(CommandId id) const
    {
        View<IEditorCommand>().ExecuteCommand(id);
        Settle();
    }
    void ChooseOn(const UiRow& row, std::vector<CString> path)
    {
        WillChooseFromMenu(std::move(path));
        List().RightClick(row);
    }

    SmallProject built;
};
