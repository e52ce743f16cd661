// Editor parts and actions just large enough to show what the workbench does with a plug-in's.
#pragma once

#include "actions/global_action.h"
#include "platform/commands/project_command_manager.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/interfaces/work_view.h"
#include "platform/os/controls.h"
#include "support/journey.h"
#include "support/recording_view.h"

using Events = std::vector<CString>;

// A view with one text box. Leaving the box after typing reports a change, as committing an edit would.
class SmallView final : public CBillPagePart,
                        public IEditorPartActive,
                        public INetTempActions,
                        public RecordingView,
                        private os::WindowEvents {
public:
    SmallView(CString name, Events& events) : name(std::move(name)), events_(events) {}

    void BuildPartWidgets(trelvo::share_ptr<rcp::swt::widgets::Composite> parent) override;
    void dispose() override;
    void OnPartActivate() override { events_.push_back(name + u" shown"); }
    void OnPartDeactivate() override { events_.push_back(name + u" left"); }
    void RedrawPart() override {}
    bool IsContributionVisible(const CString& caption) override { return caption != unwantedCaption; }

    bool CanUseTemplate() override { return true; }
    bool UseTemplate(const CString& file) override;
    bool CanSaveTemplate() override { return true; }
    bool UploadTemplate() override;
    CString GetTemplateKind() override { return name; }

    const CString name;
    CString unwantedCaption;
    os::Edit box;

private:
    void OnKillFocus(os::Window*) override;

    Events& events_;
};

// A work part with a main page and a measures page.
class SmallPart final : public CBillPagePart, public IViewCreatorEditorPart, public IEditPartVisiable {
public:
    SmallPart(const CString& name, bool fits, Events& events);

    void init(trelvo::share_ptr<rcp::Interface::IEditorSite> site,
              trelvo::share_ptr<rcp::Interface::IEditorInput> input) override;
    void BuildPartWidgets(trelvo::share_ptr<rcp::swt::widgets::Composite> parent) override;
    void dispose() override;
    bool IsPartVisiable() override { return fits_; }
    trelvo::share_ptr<rcp::application::EditorPart> GetWorkView() override { return shown_; }
    rcp::Interface::IPartService* GetPartService() override { return &pages_; }
    CString GetCurrentPageCaption() const override { return shown_ == measures ? u"措施项目" : u""; }

    void ShowMeasures();

    const trelvo::share_ptr<SmallView> main;
    const trelvo::share_ptr<SmallView> measures;
    std::unique_ptr<CPrjCmdCaclNoWait> commands;

private:
    bool fits_;
    trelvo::share_ptr<SmallView> shown_;
    rcp::application::PartService pages_;
};

// Forwards 批量替换 and shows what it is attached to.
struct SmallAction final : CForwardingAction {
    SmallAction() : CForwardingAction(CommandId::BatchReplace) {}

    using CPageAction::GetEditorCommand;
    using CPageAction::GetProject;
};

// The shipped menus and toolbars over the parts "建筑" and "安装"; the line's part does not fit.
class SmallPluginTest : public JourneyTest {
protected:
    SmallPluginTest();
    ~SmallPluginTest() override { Stop(); }

    void OpenEmptyProject();
    Events TakeEvents() { return std::exchange(events_, {}); }
    SmallPart& Part(int tab);

    trelvo::share_ptr<SmallAction> action_ = trelvo::make_share<SmallAction>();

private:
    Events events_;
};
