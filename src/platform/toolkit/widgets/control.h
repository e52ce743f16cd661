// A widget with a window of its own inside a composite.
#pragma once

#include "platform/os/dpi.h"
#include "platform/os/window.h"
#include "platform/toolkit/widgets/widget.h"

#include <memory>

namespace rcp::swt::layout {

// What a control tells the layout of its parent.
class LayoutData {
public:
    virtual ~LayoutData() = default;
};

} // namespace rcp::swt::layout

namespace rcp::swt::widgets {

class AppShell;
class Composite;
class ControlDraw;

// Scales a length to the display.
struct DPIUtil : tabrin::dpi::CSoftwareDeviceZoom {
    static constexpr int autoScaleUp(int length) { return computePixels(length); }
};

// The parent of a new control, given as `this` or as a shared pointer to any kind of composite.
class ParentRef {
public:
    ParentRef(Composite* parent) : parent_(parent) {}
    template <class T>
    ParentRef(const trelvo::share_ptr<T>& parent) : parent_(parent.get())
    {}

    Composite* get() const { return parent_; }

private:
    Composite* parent_;
};

// What a control needs of its context menu.
class ContextMenu : public virtual orvane::framework::IObject {
public:
    // Returns when the menu has closed.
    virtual void popUp(os::Point screenPoint) = 0;
};

// From createWidget until it is disposed, a control is held by its parent, and it is disposed with it. Outside that
// span setters do nothing and getters give neutral answers.
class Control : public Widget {
public:
    ~Control() override;

    void createWidget() override;

    Composite* getParent() const { return parent_; }
    trelvo::share_ptr<AppShell> getShell();
    // The native window, or null.
    os::Window* getHandle() const { return handle_.Get(); }

    // In the parent's coordinates.
    void setBounds(const os::Rect& bounds);
    os::Rect getBounds() const;
    os::Size getSize() const { return getBounds().GetSize(); }
    // The size that shows the content unclipped. A hint other than SWT::DEFAULT fixes that side.
    os::Size computeSize(int widthHint = SWT::DEFAULT, int heightHint = SWT::DEFAULT) const;

    // Takes a GridData, FormData or RowData by value.
    template <class Data>
    void setLayoutData(Data data)
    {
        layoutData_ = std::make_unique<Data>(std::move(data));
        requestLayout();
    }
    template <class Data>
    Data* getLayoutData() const
    {
        return dynamic_cast<Data*>(layoutData_.get());
    }
    // Lays the composites around it out again before the next paint. The toolkit's own setters call it.
    void requestLayout();

    void setVisible(bool visible);
    // Not hidden itself; isVisible also asks that of all its parents.
    bool getVisible() const;
    bool isVisible() const;
    void setEnabled(bool enabled);
    bool getEnabled() const;

    // Does nothing, and answers false, for a control that is hidden, disabled or takes no keys.
    virtual bool setFocus();
    bool isFocusControl() const;
    // Whether the focus is here or in a window inside it, such as a cell editor.
    bool containsFocus() const;

    void setToolTipText(const CString& text);
    void setFont(const os::Font& font);
    os::Font getFont() const;
    // Neither colour is handed down to children.
    void setBackground(os::Color color);
    os::Color getBackground() const { return background_; }
    void setForeground(os::Color color);
    void redraw();

    // The control's name for the theme.
    void setThemeClass(const CString& name) { themeClass_ = name; }
    const CString& getThemeClass() const { return themeClass_; }

    void setMenu(const trelvo::share_ptr<ContextMenu>& menu) { menu_ = menu; }
    const trelvo::share_ptr<ContextMenu>& getMenu() const { return menu_; }
    // False when it has no menu.
    bool showContextMenu(os::Point screenPoint);

    void addFocusListener(const trelvo::share_ptr<event::FocusListener>& listener);
    void addKeyListener(const trelvo::share_ptr<event::KeyListener>& listener);
    void addMouseListener(const trelvo::share_ptr<event::MouseListener>& listener);
    void addMouseMoveListener(const trelvo::share_ptr<event::MouseMoveListener>& listener);
    void removeMouseMoveListener(const trelvo::share_ptr<event::MouseMoveListener>& listener);

protected:
    Control(ParentRef parent, int style);

    // For createHandle: makes a window that the control does not own its native one, creating it in the parent if that
    // has not been done. Disposing the control destroys the window, and destroying the window disposes the control.
    void attach(os::Window& window);
    // The same with a new window that the control owns.
    template <class Native>
    Native& createNative()
    {
        return static_cast<Native&>(own(std::make_unique<Native>()));
    }
    // Reports the mouse events of a further window inside the control as the control's own.
    void relayMouseOf(os::Window& window);

    void releaseWidget() override;
    bool admitEvent() override;

    // The preferred size for a width, or for any width with SWT::DEFAULT.
    virtual os::Size computeContentSize(int widthHint) const;
    virtual void onResize() {}
    virtual bool takesFocus() const { return true; }
    // Whether the right button opens the menu without the control being asked.
    virtual bool opensMenuOnRightClick() const { return true; }

    // Replaces and destroys the previous draw object.
    void setControlDraw(std::unique_ptr<ControlDraw> draw);
    // Whether the draw object paints, if there is one, rather than this_WM_PAINT.
    virtual bool followsTheme() const { return true; }
    // Answer true when painted; false leaves it to the native window.
    virtual bool this_WM_PAINT(os::DeviceContext&) { return false; }

private:
    class Relay;
    class LateRelay;

    virtual os::Window* nativeParent() const;
    os::Window& own(std::unique_ptr<os::Window> window);
    bool paint(os::DeviceContext& dc);
    void destroyHandle();

    Composite* parent_;
    bool inParent_ = false; // among its parent's children
    std::unique_ptr<Relay> relay_;
    std::unique_ptr<LateRelay> lateRelay_;
    std::unique_ptr<os::Window> ownWindow_;
    os::WindowRef handle_;
    std::unique_ptr<layout::LayoutData> layoutData_;
    std::unique_ptr<ControlDraw> draw_;
    trelvo::share_ptr<ContextMenu> menu_;
    CString themeClass_;
    os::Color background_ = os::kNoColor;
};

// Constructs a control and creates its window: auto ok = createChild<Button>(this, SWT::PUSH);
template <class T, class... Arguments>
trelvo::share_ptr<T> createChild(Arguments&&... arguments)
{
    auto control = trelvo::make_share<T>(std::forward<Arguments>(arguments)...);
    static_cast<Widget&>(*control).createWidget();
    return control;
}

} // namespace rcp::swt::widgets
