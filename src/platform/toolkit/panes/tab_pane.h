// Pages behind a strip of tabs, with a bar of buttons at the strip's right end.
#pragma once

#include "platform/os/menu.h"
#include "platform/toolkit/widgets/composite.h"

namespace rcp::swt::widgets {

class CTabPaneContainer;

class CTabPaneItem : public virtual orvane::framework::IObject {
public:
    const CString& getTitle() const { return title_; }
    void setTitle(const CString& title);
    const trelvo::share_ptr<Control>& getControl() const { return control_; }
    int getData() const { return data_; }
    // A hidden tab keeps its index. Hiding the selected one selects the first that is shown.
    bool getShow() const { return shown_; }
    void setShow(bool show);

private:
    friend class CTabPaneContainer;

    CTabPaneContainer* container_ = nullptr;
    CString title_;
    trelvo::share_ptr<Control> control_;
    int data_ = 0;
    bool shown_ = true;
};

// A button or a separator of the bar. Pressing it is a selection event of the container, with its id as the detail.
class CTabPaneButton : public Widget {
public:
    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    void setIcon(const os::Image& icon) { item_.SetImage(icon); }
    void setToolTipText(const CString& text) { item_.SetToolTip(text); }
    void setVisible(bool visible);
    bool getVisible() const { return item_.IsVisible(); }

protected:
    void releaseWidget() override;

private:
    friend class CTabPaneContainer;
    CTabPaneButton(CTabPaneContainer& container, bool isSeparator);

    CTabPaneContainer* container_;
    os::MenuItem item_;
    int id_ = 0;
    bool isSeparator_;
};

class ITabPaneThemeBase {
public:
    virtual ~ITabPaneThemeBase() = default;
    // A thin line around the page.
    virtual void SetUseStaticEdge(bool use) = 0;
};

// The pages are its children, and it hides all but the one on show; several tabs may have the same page. Tabs have no
// close buttons. Every change of the selected tab, by the user or by SetSelIndex, is a selection event with detail 0,
// and a page that had the focus has lost it, and so committed its editor, before.
class CTabPaneContainer : public Composite, private ITabPaneThemeBase {
public:
    explicit CTabPaneContainer(ParentRef parent, int style = SWT::NONE);
    ~CTabPaneContainer() override;

    // An index outside the tabs appends. Selects nothing: until a tab is selected, the first one is on show.
    trelvo::share_ptr<CTabPaneItem> InsertItem(int index, const CString& title, const trelvo::share_ptr<Control>& page,
                                               const os::Image& icon = {}, int data = 0);
    // Leaves no tab selected. The pages live on, and the one on show keeps the focus if it is selected again.
    void RemoveAll();
    int GetItemCount() const { return static_cast<int>(items_.size()); }
    // Empty for an index outside the tabs.
    trelvo::share_ptr<CTabPaneItem> getTabItem(int index) const;

    // -1 when none is selected.
    int GetSelIndex() const;
    // Does nothing for a hidden or missing tab.
    void SetSelIndex(int index, bool focusPage = false);
    // Whether a click on a tab, or `focusPage`, brings the focus to the page; on at first.
    void SetAllowFocusClient(bool allow) { allowFocusClient_ = allow; }
    ITabPaneThemeBase* getTabTheme() { return this; }

    // A blank text shows the icon alone.
    trelvo::share_ptr<CTabPaneButton> AddButton(const CString& text, int id, const os::Image& icon);
    trelvo::share_ptr<CTabPaneButton> AddButtonSeparator();
    int GetButtonCount() const { return static_cast<int>(buttons_.size()); }
    void RemoveButton(int index);

    os::Rect getClientArea() const override;

protected:
    void createHandle() override;
    void releaseWidget() override;
    void layoutChildren() override;
    os::Size computeContentSize(int widthHint) const override;
    bool this_WM_PAINT(os::DeviceContext& dc) override;
    // Whether the title on show stands as a caption in place of the tabs.
    virtual bool showsCaption() const { return false; }

private:
    friend class CTabPaneItem;
    friend class CTabPaneButton;
    using ItemPtr = trelvo::share_ptr<CTabPaneItem>;

    void SetUseStaticEdge(bool use) override;
    int indexOf(const CTabPaneItem* item) const;
    ItemPtr itemOnShow() const;
    int stripHeight() const;
    void select(ItemPtr item, bool focusPage);
    // Takes the focus from the page that has it, and answers what is then the tab `wanted`.
    ItemPtr leavePage(const ItemPtr& wanted);
    void itemChanged(CTabPaneItem& item);
    trelvo::share_ptr<CTabPaneButton> appendButton(bool isSeparator);
    void refillButtonBar();
    void forgetItemsAndButtons();

    os::TabBar tabBar_;
    os::ToolBar buttonBar_;
    std::vector<ItemPtr> items_;
    ItemPtr selected_;
    std::vector<trelvo::share_ptr<CTabPaneButton>> buttons_;
    bool allowFocusClient_ = true;
    bool staticEdge_ = false;
};

// A pane whose single page has a plain caption; with more pages it shows tabs.
class CNonTabPaneContainer : public CTabPaneContainer {
public:
    using CTabPaneContainer::CTabPaneContainer;

protected:
    bool showsCaption() const override { return GetItemCount() == 1; }
};

} // namespace rcp::swt::widgets
