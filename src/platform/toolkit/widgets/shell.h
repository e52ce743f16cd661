// Top-level windows as composites, and the display that knows them.
#pragma once

#include "platform/toolkit/widgets/composite.h"

namespace os {
class TopLevelWindow;
}

namespace rcp::swt::widgets {

// SWT::SHELL_TRIM makes the main frame, SWT::PRIMARY_MODAL a dialog and anything else a window that floats above its
// owner. It starts hidden and lives while someone holds it. The close box, and Esc in a dialog, send SWT::Close.
class AppShell : public Composite {
public:
    // Without an owner, all but the main frame belong to the active shell.
    AppShell(const trelvo::share_ptr<AppShell>& owner, int style);
    ~AppShell() override;

    os::TopLevelWindow* getWindow() const;
    bool isMainFrame() const;
    const trelvo::share_ptr<AppShell>& getOwner() const { return owner_; }

    void setText(const CString& title);
    CString getText() const;
    // Of the client area; never larger than the screen.
    void setSize(os::Size size);
    // Of the client area; moved as far as it takes to stay on the screen.
    void setLocation(os::Point location);
    // From now on it is at least as large as its layout asks, also when a label in it gets a longer text.
    void fitContents();

    // Shows it, in front and with the focus.
    void open();
    void setActive();
    // Shows a dialog and returns after endModal.
    void runModal();
    // From now on no widget in the dialog sends anything.
    void endModal();

protected:
    void createHandle() override;
    void releaseWidget() override;
    void layoutChildren() override;

private:
    friend class Control;
    class CloseHook;

    os::Window* nativeParent() const override;
    os::Point screenAnchor() const;
    bool admitEventInside();

    trelvo::share_ptr<AppShell> owner_;
    std::unique_ptr<CloseHook> closeHook_;
    bool fitsContents_ = false;
    bool ending_ = false;
    bool settledScheduled_ = false;
};

class Display {
public:
    static Display* getDefault();

    // The running dialog, or else the main frame; empty when there is neither.
    trelvo::share_ptr<AppShell> getActiveShell() const;

private:
    friend class AppShell;

    std::vector<AppShell*> shells_;
};

} // namespace rcp::swt::widgets
