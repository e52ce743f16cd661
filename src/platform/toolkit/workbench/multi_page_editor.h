// An editor made of pages, each an editor part of its own, of which one is shown.
#pragma once

#include "platform/toolkit/workbench/editor_part.h"

namespace rcp::swt::widgets {
class CTabPaneContainer;
}

namespace rcp::application {

// The pages and the order of their events, without any widgets.
class MultiPageEditorPart : public EditorPart {
public:
    static constexpr int kNoPage = -1;

    // Announces the activation of the pages.
    Interface::IPartService* getPartService() { return &partService_; }
    int getPageCount() const { return static_cast<int>(pages_.size()); }
    // Both are empty for an index that has no page.
    trelvo::share_ptr<Interface::IEditorPart> getPage(int index) const;
    CString getPageText(int index) const;
    int getActivePage() const { return activePage_; }
    trelvo::share_ptr<Interface::IWorkbenchPart> getActiveWorkbenchPart() const { return getPage(activePage_); }

    // Leaves the active page and enters the given one; kNoPage only leaves.
    void setActivePage(int index);
    // Leaves the active page, then closes and disposes every page.
    void dispose() override;

protected:
    // Takes an initialised part as the last page.
    void addPage(trelvo::share_ptr<Interface::IEditorPart> page, CString text);

    // Called before the listeners hear of the activation, and after they have heard of the deactivation.
    virtual void pageEntered(int /*index*/) {}
    virtual void pageLeft(int /*index*/) {}

private:
    struct Page {
        trelvo::share_ptr<Interface::IEditorPart> part;
        CString text;
    };

    bool hasPage(int index) const { return index >= 0 && index < getPageCount(); }

    std::vector<Page> pages_;
    PartService partService_;
    int activePage_ = kNoPage;
};

// Shows its pages under a strip of tabs.
class AtlMultiPageEditor : public MultiPageEditorPart {
public:
    // Builds the strip and calls createPages. No page is active yet.
    void BuildPartWidgets(trelvo::share_ptr<swt::widgets::Composite> parent) override;
    void dispose() override;

protected:
    virtual void createPages() = 0;
    // Takes an initialised part as the last page and builds it under a new tab.
    void buildPage(trelvo::share_ptr<Interface::IEditorPart> page, CString text);
    void pageEntered(int index) override;

private:
    trelvo::share_ptr<swt::widgets::CTabPaneContainer> tabs_;
};

} // namespace rcp::application
