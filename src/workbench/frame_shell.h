// The frame of the main window: it places the bars, and between them either the editor or a notice.
#pragma once

#include "platform/os/controls.h"
#include "platform/toolkit/widgets/shell.h"

namespace workbench {

class CommandBars;

class FrameShell final : public rcp::swt::widgets::AppShell, private os::WindowEvents {
public:
    FrameShell();
    ~FrameShell() override;

    void createWidget() override;
    // The bars get the top of the frame and the keys that nobody else wants; null takes them away.
    void SetBars(CommandBars* bars);
    void SetStatus(const CString& text) { status_.SetText(text); }

    trelvo::share_ptr<rcp::swt::widgets::Composite> GetEditorArea() const { return editorArea_; }
    // Shows the text in place of the editor; an empty one brings the editor back.
    void ShowNotice(const CString& text);
    // Shows a child of the frame at the right of the editor, with at most half of the width; null hides it again.
    void ShowSidePane(os::Window* pane, int width);

    os::Rect getClientArea() const override;

private:
    void layoutChildren() override;
    bool OnKeyDown(const os::KeyEvent& key) override;

    CommandBars* bars_ = nullptr;
    os::StatusBar status_;
    os::Label notice_;
    os::WindowRef sidePane_;
    int sideWidth_ = 0;
    trelvo::share_ptr<rcp::swt::widgets::Composite> editorArea_;
};

} // namespace workbench
