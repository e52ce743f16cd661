// A control that holds other controls and places them with a layout.
#pragma once

#include "platform/toolkit/widgets/control.h"

namespace rcp::swt::layout {

// The layouts themselves are in layout/layouts.h.
class Layout : public virtual orvane::framework::IObject {
public:
    // The client area that the children need, for a width or for SWT::DEFAULT.
    virtual os::Size computeSize(const widgets::Composite& composite, int widthHint) const = 0;
    virtual void layout(widgets::Composite& composite) = 0;
};

} // namespace rcp::swt::layout

namespace rcp::swt::widgets {

class Composite : public Control {
public:
    using Children = std::vector<trelvo::share_ptr<Control>>;

    explicit Composite(ParentRef parent, int style = SWT::NONE);
    ~Composite() override;

    // In the order of their creation.
    const Children& getChildren() const { return children_; }
    // Where the children go.
    virtual os::Rect getClientArea() const;

    // Without a layout the children stay where setBounds puts them.
    void setLayout(const trelvo::share_ptr<layout::Layout>& layout);
    // Makes and sets a layout: useLayout<GridLayout>(2)->marginWidth = 0;
    template <class L, class... Arguments>
    trelvo::share_ptr<L> useLayout(Arguments&&... arguments)
    {
        auto made = trelvo::make_share<L>(std::forward<Arguments>(arguments)...);
        setLayout(made);
        return made;
    }
    const trelvo::share_ptr<layout::Layout>& getLayout() const { return layout_; }
    // Places the children now. It happens by itself on every resize and after requestLayout.
    void layout();
    // The same for every composite inside as well.
    void layoutAll();

    // Gives the focus to the first child that takes it.
    bool setFocus() override;

protected:
    void createHandle() override;
    void releaseWidget() override;
    os::Size computeContentSize(int widthHint) const override;
    void onResize() override { layout(); }
    bool takesFocus() const override { return false; }
    virtual void layoutChildren();
    // Lays this composite and those around it out again before the next paint.
    void scheduleLayout();
    // Runs the call once the program is back in its event loop, unless the composite is disposed by then.
    void postWhileAlive(std::function<void()> call) const;

private:
    friend class Control;

    void disposeChildren();

    Children children_;
    trelvo::share_ptr<layout::Layout> layout_;
    bool layoutScheduled_ = false;
};

// The host of a window that is not one of the toolkit's: a list, a splitter, a rich-text page. Keys, mouse, focus and
// the theme's painting reach the widget's listeners and draw object.
class AtlControlProxy : public Composite {
public:
    // Hosts `window`, which must outlive the widget or be destroyed first. A class that is the window as well passes
    // none and calls attach in its createHandle.
    explicit AtlControlProxy(ParentRef parent, os::Window* window = nullptr) : Composite(parent), hosted_(window) {}

protected:
    void createHandle() override;
    os::Size computeContentSize(int widthHint) const override;
    bool takesFocus() const override { return true; }
    // A list first moves its selection and asks its listeners, and then calls showContextMenu itself.
    bool opensMenuOnRightClick() const override { return false; }

private:
    os::Window* hosted_;
};

} // namespace rcp::swt::widgets
