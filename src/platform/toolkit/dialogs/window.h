// Top-level windows as objects that make their shell and its contents when they are opened.
#pragma once

#include "platform/toolkit/dialogs/dialog_template.h"
#include "platform/toolkit/widgets/shell.h"

namespace rcp::application {

class Window : public virtual orvane::framework::IObject {
public:
    using ShellPtr = trelvo::share_ptr<swt::widgets::AppShell>;
    using CompositePtr = trelvo::share_ptr<swt::widgets::Composite>;
    using ControlPtr = trelvo::share_ptr<swt::widgets::Control>;

    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Makes the shell and its contents, still hidden; nothing when they exist.
    void create();
    // Creates and shows it. A modal window returns the return code once it is closed, and its widgets are gone by then:
    // read them before.
    int open();
    // Ends a modal window, whose widgets last until the running handler has returned; disposes any other at once.
    virtual bool close();
    void closeWith(int returnCode);

    // IDCANCEL unless it is set. A code set just after close still counts.
    void setReturnCode(int code) { returnCode_ = code; }
    int getReturnCode() const { return returnCode_; }

    // Empty until it is created and after it is closed.
    const ShellPtr& getShell() const { return shell_; }
    const ShellPtr& getParentShell() const { return parentShell_; }

    // Both before it is created. A window that blocks is modal, and one that is modal blocks.
    void setShellStyle(int style) { shellStyle_ = style; }
    int getShellStyle() const { return shellStyle_; }
    void setBlockOnOpen(bool block) { blockOnOpen_ = block; }

protected:
    // Without a parent it belongs to the active shell.
    Window(ShellPtr parentShell, int shellStyle);

    // `parent` is the shell, which has a FillLayout until it is given another.
    virtual ControlPtr createContents(const CompositePtr& parent) = 0;
    // Of the client area; at first what the contents need.
    virtual os::Size getInitialSize();
    // On the screen; at first centred on its owner.
    virtual os::Point getInitialLocation(os::Size size);
    // The close box, or Esc in a modal window: closes with IDCANCEL.
    virtual void handleShellCloseEvent();

private:
    bool isModal() const;
    void disposeShell();

    ShellPtr parentShell_;
    ShellPtr shell_;
    int shellStyle_;
    int returnCode_ = IDCANCEL;
    bool blockOnOpen_ = false;
};

// A window whose contents are built in code; a main frame unless it is given another style.
class ApplicationWindow : public Window {
protected:
    explicit ApplicationWindow(ShellPtr parentShell = nullptr);
};

} // namespace rcp::application
