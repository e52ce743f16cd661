/*
 * Supplies the small parts and actions that the workbench creates by key in these tests. The
 * fixture loads the shipped layout, swaps in its own pages and starts the workbench with a factory
 * that turns each key into a part or action. Parts and views write to the fixture's one event list
 * by reference, so the workbench is stopped in the fixture's destructor, while that list still
 * exists.
 */
#include "small_plugin.h"

#include "platform/foundation/files.h"
#include "platform/model/project.h"
#include "platform/toolkit/widgets/composite.h"

using namespace rcp::Interface;
using namespace rcp::swt::widgets;
using trelvo::make_share;
using trelvo::share_ptr;

void SmallView::BuildPartWidgets(share_ptr<Composite> parent)
{
    createChild<AtlControlProxy>(parent, &box);
    box.AddHook(*this);
}

void SmallView::dispose()
{
    events_.push_back(name + u" disposed");
    box.RemoveHook(*this);
}

// Records the file's content, not its path, so a test can tell which template arrived.
bool SmallView::UseTemplate(const CString& file)
{
    events_.push_back(CString(u"used ") + CString::FromUtf8(trelvo::commkit::CFileToolkit::ReadFile(file)));
    return true;
}

bool SmallView::UploadTemplate()
{
    events_.push_back(name + u" uploaded");
    return true;
}

// Typing "土方" and leaving stores it under 备注, empties the box and reports one change. Since the
// box is then empty, leaving it again reports nothing.
void SmallView::OnKillFocus(os::Window*)
{
    if (box.GetText().IsEmpty())
        return;
    // The text goes into the project, as a typed cell's does.
    GetBillEditorPart()->GetBillProject()->GetOption().SetProjectInfo(u"备注", box.GetText());
    box.SetText({});
    GetBillEditorPart()->NotifyChanged();
}

SmallPart::SmallPart(const CString& name, bool fits, Events& events)
    : main(make_share<SmallView>(name, events)), measures(make_share<SmallView>(name + u"措施", events)), fits_(fits)
{}

void SmallPart::init(share_ptr<IEditorSite> site, share_ptr<IEditorInput> input)
{
    CBillPagePart::init(site, input);
    main->init(site, input);
    measures->init(site, input);
    // Created after the base class's init, as it needs the project. The part owns it; the editor
    // gets a plain pointer.
    commands = std::make_unique<CPrjCmdCaclNoWait>(GetBillProject());
    GetBillEditorPart()->SetCommandManager(commands.get());
}

// Only the main page gets widgets; ShowMeasures merely switches the active page.
void SmallPart::BuildPartWidgets(share_ptr<Composite> parent)
{
    main->BuildPartWidgets(parent);
    shown_ = main;
    pages_.setActivePart(shown_);
}

void SmallPart::dispose()
{
    main->dispose();
    commands.reset();
}

void SmallPart::ShowMeasures()
{
    shown_ = measures;
    pages_.setActivePart(shown_);
}

SmallPluginTest::SmallPluginTest()
{
    workbench::Layout layout = workbench::Layout::Load(workbench::Layout::ShippedPath());
    layout.pages = {{.id = "building", .text = "建筑工程量", .category = "建筑工程", .partKey = "part:建筑"},
                    {.id = "line", .text = "线路工程量", .category = "安装工程", .partKey = "part:线路"},
                    {.id = "installation", .text = "安装工程量", .category = "安装工程", .partKey = "part:安装"}};
    Start(std::move(layout), [this](const CString& key) -> share_ptr<orvane::framework::IObject> {
        // "part:建筑" yields a part named 建筑. Only 线路 is told that it does not fit.
        if (key.StartsWith(u"part:"))
            return make_share<SmallPart>(key.Split(u':').back(), key != u"part:线路", events_);
        // Hands out the fixture's own object, so tests can inspect the action the workbench uses.
        if (key == u"IDC_CONSTRUCTION_BATCHREPLACE")
            return action_;
        if (key == u"IDC_CONSTRUCTION_PRJLEVEL")
            return make_share<CSysActionBase>(CommandId::ShowLevel2);
        if (key.Contains(u"itembillcodeadjust"))
            return make_share<CSysActionBase>(key.EndsWith(u"cs2jz") ? CommandId::MoveDown : CommandId::MoveUp);
        return nullptr;
    });
}

void SmallPluginTest::OpenEmptyProject()
{
    VrQdProjectLib::IBillProject project;
    OpenProject(project);
}

// A page of another type throws std::bad_cast, because the casts are to references.
SmallPart& SmallPluginTest::Part(int tab)
{
    return dynamic_cast<SmallPart&>(*dynamic_cast<IKqMultiPartEditor&>(Editor()).getPage(tab));
}
