/*
 * Checks which view hears of a change when the active view's observers are notified. The call goes
 * from the window to its active page, on to the active editor and then to the page shown there.
 * That page is either a work view itself or makes one, and the view found is told unless it is the
 * one to skip. The result says whether a view was told.
 */
#include "frame/active_view.h"
#include "platform/interfaces/action_observer.h"
#include "platform/interfaces/work_view.h"
#include "platform/toolkit/workbench/multi_page_editor.h"

#include <gtest/gtest.h>

using namespace rcp::Interface;
using trelvo::share_ptr;

namespace {

// A page that is a work view itself, as the consumption and attribute views are, counting what it is told.
class ObservedPage : public rcp::application::EditorPart, public CActionObserverManager {
public:
    void BuildPartWidgets(share_ptr<rcp::swt::widgets::Composite>) override {}
    void NotifyObservers() override { ++notified; }

    int notified = 0;
};

// A page that makes its view, as the quantity page does.
class CreatorPage : public rcp::application::EditorPart, public IViewCreatorEditorPart {
public:
    void BuildPartWidgets(share_ptr<rcp::swt::widgets::Composite>) override {}
    // Returns the same view each time, so the test can name it as the one to skip and read its
    // counter.
    share_ptr<rcp::application::EditorPart> GetWorkView() override { return view; }

    share_ptr<ObservedPage> view = trelvo::make_share<ObservedPage>();
};

class Editor : public rcp::application::AtlMultiPageEditor {
public:
    void Show(share_ptr<IEditorPart> page)
    {
        addPage(std::move(page), "页");
        // Pages count from 0, so this picks the page just added.
        setActivePage(getPageCount() - 1);
    }

protected:
    void createPages() override {}
};

// Plays the window and its page in one object. Part service and shell are empty, so the
// notification has to work without them.
class Window : public IWorkbenchWindow, public IWorkbenchPage {
public:
    IWorkbenchPage* getActivePage() override { return this; }
    IPartService* getPartService() override { return nullptr; }
    share_ptr<rcp::swt::widgets::AppShell> getShell() const override { return {}; }
    std::vector<CString>& getMenuExtensionIds() override { return ids_; }
    std::vector<share_ptr<IEditorPart>> getEditors() const override { return {editor}; }
    share_ptr<IEditorPart> getActiveEditor() const override { return editor; }

    share_ptr<Editor> editor = trelvo::make_share<Editor>();

private:
    std::vector<CString> ids_;
};

TEST(NotifyActiveViewObservers, TheSkippedViewIsNeverToldAgainWhetherOrNotItIsMadeByAPage)
{
    const auto window = trelvo::make_share<Window>();
    const share_ptr<IWorkbenchWindow> asWindow = window;
    // The editor has no page yet, so there is nobody to tell.
    EXPECT_FALSE(NotifyActiveViewObservers(asWindow));

    const auto page = trelvo::make_share<ObservedPage>();
    window->editor->Show(page);
    EXPECT_FALSE(NotifyActiveViewObservers(asWindow, page.get()));
    EXPECT_EQ(page->notified, 0);
    EXPECT_TRUE(NotifyActiveViewObservers(asWindow));
    EXPECT_EQ(page->notified, 1);

    const auto creator = trelvo::make_share<CreatorPage>();
    window->editor->Show(creator);
    // The view to skip is the one the page made, not the page itself.
    EXPECT_FALSE(NotifyActiveViewObservers(asWindow, creator->view.get()));
    // The first page is skipped here but no longer active, so the skip has no effect. Its counter
    // stays at 1 because only the active view is told.
    EXPECT_TRUE(NotifyActiveViewObservers(asWindow, page.get()));
    EXPECT_EQ(creator->view->notified, 1);
    EXPECT_EQ(page->notified, 1);
    window->editor->dispose();
}

} // namespace
