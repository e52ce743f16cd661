// Windows that stand on the desktop: the main frame, dialogs, tool windows, popups and tips.
#pragma once

#include "platform/os/window.h"

namespace os {

class Image;

// A plain window with a title bar; SetText sets the title. It is destroyed with its owner.
class TopLevelWindow : public Window {
public:
    TopLevelWindow* GetOwner() const;
    void SetIcon(const Image& icon);
    // Keeps the position. Unless SetBounds has placed it, a window is centred on its owner when it is first shown.
    void SetClientSize(Size size);
    void SetMinimumSize(Size size);
    // Whether the user may resize it; on at first, except for a dialog.
    void SetResizable(bool resizable);
    void SetCloseBox(bool present);
    // Over its owner, or else the screen, and never beyond the screen.
    void CenterOnOwner();
    void Maximize();
    // Brings it to the front and gives the focus to the window in it that had it last.
    void Activate();

    // Keeps mouse, keys and close requests from this window alone, not from the windows it owns, and greys nothing.
    // It is independent of the block by a running dialog.
    void BlockInput(bool block);
    // By BlockInput or by a running dialog.
    bool IsInputBlocked() const;

    // Does what the close box does: OnCloseRequest, and unless that is consumed, the window's own way of closing.
    void RequestClose();

protected:
    TopLevelWindow() = default;

private:
    // Hides it.
    virtual void CloseByUser();
};

// The program's main window. Closing it ends Application::Run.
class Frame : public TopLevelWindow {
public:
    // The frame created last that is still alive, or null.
    static Frame* GetMain();

private:
    void CreateWidget(Peer& peer) override;
    void CloseByUser() override;
};

constexpr int kDialogOk = 1;
constexpr int kDialogCancel = 2;

// Created without an owner, it belongs to the running dialog or else the main frame. Enter clicks the default button;
// Esc and the close box end it with kDialogCancel.
class Dialog : public TopLevelWindow {
public:
    // Shows the dialog and returns, with it hidden, after EndModal; kDialogCancel when it is destroyed meanwhile.
    // It blocks the windows shown before it. One that is shown, or shown again, while it runs works beside it.
    int RunModal();
    // A later call before RunModal has returned replaces the result. Called before RunModal, it keeps that from
    // showing anything.
    void EndModal(int result);
    // From RunModal until EndModal.
    bool IsRunning() const;
    // The innermost dialog inside RunModal, or null.
    static Dialog* GetRunning();

private:
    void CreateWidget(Peer& peer) override;
    void CloseByUser() override;
};

// A modeless window that floats above its owner. Showing it leaves the focus where it is.
class ToolWindow : public TopLevelWindow {
    void CreateWidget(Peer& peer) override;
};

// A frameless window above all others that takes the mouse but never the focus. Its owner hides it.
class PopupWindow : public TopLevelWindow {
public:
    // Shows it under a rectangle of the screen, or above it when there is no room below.
    void ShowBelow(const Rect& screenAnchor, Size size);

private:
    void CreateWidget(Peer& peer) override;
};

// A popup with a few lines of plain text. It goes when a menu or a dialog opens (see IsAwaitingUser).
class Tooltip : public PopupWindow {
public:
    void SetColors(Color background, Color border);
    // Longer lines wrap.
    void SetMaxWidth(int width) { maxWidth_ = width; }
    // An empty text hides it.
    void ShowTip(const CString& text, const Rect& screenAnchor);

protected:
    bool OnPaint(DeviceContext& dc) override;

private:
    Color background_ = kWhite;
    Color border_ = Rgb(118, 118, 118);
    int maxWidth_ = 400;
};

} // namespace os
