/*
 * Builds the desktop windows on Qt widgets and runs modal dialogs over them. The stack of running
 * dialogs decides who gets input: showing a window notes the height of the stack in its
 * dialogsBelow, and a window whose number is under the present height is blocked. RunModal pushes
 * its dialog, shows it and waits in a nested Qt loop that EndModal or the destruction of the
 * dialog quits. Showing and moving the focus can run handlers that delete windows, so the code
 * holds a WindowRef across such calls and tests it afterwards.
 */
#include "platform/os/top_level.h"

#include "platform/os/device_context.h"
#include "platform/os/qt/peer.h"
#include "platform/os/stand_in.h"

#include <QEventLoop>
#include <QIcon>

#include <optional>

namespace os {

// Shared with RunModal, which may outlive its dialog.
struct ModalRun {
    // Empty until EndModal, and RunModal turns an empty one into kDialogCancel.
    std::optional<int> result;
    // Stays true for this record; ModalScope gives the dialog a fresh record so that it can run
    // again.
    bool entered = false;
    QEventLoop loop;
};

namespace {

constexpr int kTipPadding = 6;
constexpr TextFormat kTipFormat = TextFormat::WordBreak;

// Innermost last. A dialog destroyed while it runs keeps its place until its ModalScope ends,
// because the size of the list is what blocking is measured by.
std::vector<WindowRef> runningDialogs;

void CreateTopLevel(Peer& peer, Qt::WindowFlags flags)
{
    if (peer.parent) {
        Window* owner = peer.parent->GetTopLevel();
        // The owner has to be a desktop window, so a child is replaced by its top-level window,
        // and one in a detached tree by the main frame.
        peer.parent = owner->GetPeer()->desktop ? owner : Frame::GetMain();
    }
    peer.widget = new QWidget(peer.ParentWidget(), flags);
    peer.paintsItself = true;
    peer.desktop = std::make_unique<Peer::Desktop>();
}

Point KeptOnScreen(const Rect& bounds, const Rect& screen)
{
    // The upper limit comes first, so the left and top edges win when the window is too large. On
    // a screen from 0 to 1000, a left edge of 900 becomes 700 at width 300, and 0 at width 1200.
    return {std::max(screen.left, std::min(bounds.left, screen.right - bounds.Width())),
            std::max(screen.top, std::min(bounds.top, screen.bottom - bounds.Height()))};
}

void CollectTabStops(const Window& window, std::vector<Window*>& stops)
{
    for (Window* child : window.GetChildren()) {
        if (child->GetPeer()->desktop)
            continue;
        if (WidgetOf(*child)->focusPolicy() & Qt::TabFocus)
            stops.push_back(child);
        CollectTabStops(*child, stops);
    }
}

// Qt goes by the time of creation alone, which would put last whatever is made later in an earlier parent.
void OrderTabStops(const TopLevelWindow& window)
{
    std::vector<Window*> stops;
    CollectTabStops(window, stops);
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(WidgetOf(*stops[i - 1]), WidgetOf(*stops[i]));

    // The window is not on the screen yet, so isVisibleTo asks whether the stop will be visible
    // once the window is.
    const auto first = std::ranges::find_if(
        stops, [&](const Window* stop) { return stop->IsEnabled() && WidgetOf(*stop)->isVisibleTo(WidgetOf(window)); });
    if (WindowRef& start = window.GetPeer()->desktop->lastFocus; !start && first != stops.end())
        start = *first;
}

// Ends a dialog's loop when the dialog is destroyed.
class EndOnDestroy : public WindowEvents {
public:
    EndOnDestroy(Dialog& dialog, ModalRun& run) : dialog_(&dialog), run_(run) { dialog.AddHook(*this); }
    ~EndOnDestroy() override
    {
        // A destroyed dialog has already dropped its hooks, and the reference is then empty.
        if (dialog_)
            dialog_->RemoveHook(*this);
    }

private:
    // Leaves the result empty, so RunModal reports kDialogCancel.
    void OnDestroy() override { run_.loop.quit(); }

    WindowRef dialog_;
    ModalRun& run_;
};

// Blocks the other windows while it lives, then hides the dialog and gives the focus back.
class ModalScope : WaitForUserScope {
public:
    explicit ModalScope(Dialog& dialog) : dialog_(&dialog), focusBefore_(Window::GetFocused())
    {
        runningDialogs.push_back(dialog_);
    }

    ~ModalScope()
    {
        // This must come before the focus moves, since SetFocus refuses a window that still counts
        // as blocked.
        runningDialogs.pop_back();
        for (const Window* window : AllWindows())
            if (const auto& desktop = window->GetPeer()->desktop)
                desktop->dialogsBelow = std::min(desktop->dialogsBelow, runningDialogs.size());
        // Hiding the dialog gives the focus to its owner anyway, so this matters when the focus
        // was in another top-level window. It runs before the hiding, which passes on a focus the
        // dialog still holds.
        if (focusBefore_ && dialog_ && !focusBefore_->GetTopLevel()->Contains(dialog_->GetPeer()->parent))
            focusBefore_->SetFocus();
        if (dialog_) {
            dialog_->GetPeer()->desktop->modalRun = std::make_shared<ModalRun>();
            dialog_->Show(false);
        } else if (focusBefore_ && !Window::GetFocused()) {
            // While the dialog was being destroyed it was still on the stack, so its heir could be
            // refused the focus as blocked.
            RestoreFocus(*focusBefore_->GetTopLevel());
        }
    }

private:
    WindowRef dialog_;
    WindowRef focusBefore_;
};

} // namespace

void ShowOnDesktop(TopLevelWindow& window)
{
    const WindowRef alive = &window;
    QWidget* widget = WidgetOf(window);
    Peer::Desktop& desktop = *window.GetPeer()->desktop;
    // Showing a window again also lifts the block, as its number rises to the present height. It
    // must be set before RestoreFocus, which would otherwise be refused.
    desktop.dialogsBelow = runningDialogs.size();
    // CenterOnOwner goes through SetBounds, which sets placed, so a later showing leaves the
    // window where it is.
    if (!desktop.placed)
        window.CenterOnOwner();
    OrderTabStops(window);
    widget->show();
    widget->raise();
    if (alive && !widget->testAttribute(Qt::WA_ShowWithoutActivating))
        RestoreFocus(window);
}

bool IsBlockedByDialog(const TopLevelWindow& window)
{
    // With one dialog running, a frame shown earlier has 0 < 1 and is blocked; the dialog, pushed
    // before it was shown, has 1 and is not.
    return window.IsWindow() && window.GetPeer()->desktop->dialogsBelow < runningDialogs.size();
}

TopLevelWindow* TopLevelWindow::GetOwner() const
{
    // GetParent returns null for a desktop window, so the owner is read from the peer.
    return IsWindow() ? dynamic_cast<TopLevelWindow*>(GetPeer()->parent) : nullptr;
}

void TopLevelWindow::SetIcon(const Image& icon)
{
    if (QWidget* widget = WidgetOf(*this))
        widget->setWindowIcon(ToIcon(icon));
}

void TopLevelWindow::SetClientSize(Size size)
{
    QWidget* widget = WidgetOf(*this);
    if (!widget)
        return;
    const WindowRef self = this;
    if (GetPeer()->desktop->resizable)
        widget->resize(ToQt(size));
    else
        widget->setFixedSize(ToQt(size));
    if (self)
        ReportSize(*this);
}

void TopLevelWindow::SetMinimumSize(Size size)
{
    // A window of fixed size is held by equal minimum and maximum sizes, which a new minimum would
    // upset.
    if (IsWindow() && GetPeer()->desktop->resizable)
        WidgetOf(*this)->setMinimumSize(ToQt(size));
}

void TopLevelWindow::SetResizable(bool resizable)
{
    QWidget* widget = WidgetOf(*this);
    if (!widget || std::exchange(GetPeer()->desktop->resizable, resizable) == resizable)
        return;
    // Turning resizing on clears both limits, including a minimum set earlier, so SetMinimumSize
    // belongs after this call.
    widget->setMinimumSize(resizable ? QSize(0, 0) : widget->size());
    widget->setMaximumSize(resizable ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : widget->size());
}

void TopLevelWindow::SetCloseBox(bool present)
{
    QWidget* widget = WidgetOf(*this);
    if (!widget || widget->windowFlags().testFlag(Qt::WindowCloseButtonHint) == present)
        return;
    Qt::WindowFlags flags = widget->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    widget->setWindowFlags(flags.setFlag(Qt::WindowCloseButtonHint, present));
    // Qt hides a widget whose window flags change. The widget is shown directly, so neither the
    // focus nor dialogsBelow is touched.
    if (IsShown())
        widget->show();
}

void TopLevelWindow::CenterOnOwner()
{
    if (!IsWindow())
        return;
    const TopLevelWindow* owner = GetOwner();
    // A hidden owner does not count; the work area at the mouse pointer is used instead.
    const Point center = (owner && owner->IsShown() ? owner->GetBounds() : GetWorkArea(GetCursorPos())).Center();
    const Size size = GetBounds().GetSize();
    const Rect centred = Rect::At(center - Point{size.width / 2, size.height / 2}, size);
    SetBounds(Rect::At(KeptOnScreen(centred, GetWorkArea(center)), size));
}

void TopLevelWindow::Maximize()
{
    if (QWidget* widget = WidgetOf(*this))
        widget->setWindowState(Qt::WindowMaximized);
}

void TopLevelWindow::Activate()
{
    if (!IsShown())
        return;
    BringToTop();
    WidgetOf(*this)->activateWindow();
    RestoreFocus(*this);
}

void TopLevelWindow::BlockInput(bool block)
{
    if (IsWindow())
        GetPeer()->desktop->inputBlocked = block;
}

bool TopLevelWindow::IsInputBlocked() const
{
    return IsWindow() && (GetPeer()->desktop->inputBlocked || IsBlockedByDialog(*this));
}

void TopLevelWindow::RequestClose()
{
    // Deliver also returns true when a handler has destroyed the window, so CloseByUser is not
    // called on a dead object.
    if (!Deliver(GetId(), &WindowEvents::OnCloseRequest))
        CloseByUser();
}

void TopLevelWindow::CloseByUser() { Show(false); }

Frame* Frame::GetMain()
{
    Frame* newest = nullptr;
    // The windows come in order of creation, so the last match is the newest.
    for (Window* window : AllWindows())
        if (auto* frame = dynamic_cast<Frame*>(window); frame && !frame->GetPeer()->dying)
            newest = frame;
    return newest;
}

void Frame::CreateWidget(Peer& peer) { CreateTopLevel(peer, Qt::Window); }

void Frame::CloseByUser()
{
    Show(false);
    Application::Quit();
}

void Dialog::CreateWidget(Peer& peer)
{
    if (!peer.parent)
        peer.parent = GetRunning() ? static_cast<Window*>(GetRunning()) : Frame::GetMain();
    CreateTopLevel(peer, Qt::Dialog);
    peer.desktop->resizable = false;
    // The other methods use modalRun without a test, so it must exist as long as the peer does.
    peer.desktop->modalRun = std::make_shared<ModalRun>();
}

int Dialog::RunModal()
{
    if (!IsWindow() || GetPeer()->desktop->modalRun->entered)
        return kDialogCancel;
    // A share of its own keeps the loop and the result alive if the dialog is destroyed during the
    // wait.
    const std::shared_ptr<ModalRun> run = GetPeer()->desktop->modalRun;
    run->entered = true;
    {
        const WindowRef self = this;
        // Must come before Show, so that the dialog counts itself among the running ones and is
        // not blocked.
        const ModalScope modal(*this);
        const EndOnDestroy watch(*this, *run);
        if (!run->result)
            Show();
        // Show may already have led to EndModal. A quit before exec has no effect in Qt, so
        // entering the loop then would wait without end.
        if (self && !run->result && GetUserStandIn())
            GetUserStandIn()->OperateDialog(*this);
        else if (self && !run->result)
            run->loop.exec();
    }
    return run->result.value_or(kDialogCancel);
}

void Dialog::EndModal(int result)
{
    if (!IsWindow())
        return;
    ModalRun& run = *GetPeer()->desktop->modalRun;
    run.result = result;
    run.loop.quit();
    // Once RunModal has been entered, its ModalScope does the hiding.
    if (!run.entered)
        Show(false);
}

bool Dialog::IsRunning() const
{
    return IsWindow() && GetPeer()->desktop->modalRun->entered && !GetPeer()->desktop->modalRun->result;
}

Dialog* Dialog::GetRunning()
{
    // Passes over destroyed and dying dialogs, so a new dialog does not get one of them as its
    // owner.
    for (auto running = runningDialogs.rbegin(); running != runningDialogs.rend(); ++running)
        if (auto* dialog = dynamic_cast<Dialog*>(running->Get()); dialog && !dialog->GetPeer()->dying)
            return dialog;
    return nullptr;
}

void Dialog::CloseByUser() { EndModal(kDialogCancel); }

void ToolWindow::CreateWidget(Peer& peer)
{
    if (!peer.parent)
        peer.parent = Frame::GetMain();
    CreateTopLevel(peer, Qt::Tool);
    peer.widget->setAttribute(Qt::WA_ShowWithoutActivating);
}

void PopupWindow::CreateWidget(Peer& peer)
{
    CreateTopLevel(peer, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    peer.widget->setAttribute(Qt::WA_ShowWithoutActivating);
}

void PopupWindow::ShowBelow(const Rect& screenAnchor, Size size)
{
    const Rect screen = GetWorkArea(screenAnchor.TopLeft());
    // With the screen ending at 1080, an anchor from 1040 to 1060 and a height of 50, 1110 does
    // not fit, so the top becomes 1040 - 50 = 990.
    const bool fitsBelow = screenAnchor.bottom + size.height <= screen.bottom;
    const Point origin{screenAnchor.left, fitsBelow ? screenAnchor.bottom : screenAnchor.top - size.height};
    SetBounds(Rect::At(KeptOnScreen(Rect::At(origin, size), screen), size));
    Show();
}

void Tooltip::SetColors(Color background, Color border)
{
    background_ = background;
    border_ = border;
    Invalidate();
}

void Tooltip::ShowTip(const CString& text, const Rect& screenAnchor)
{
    SetText(text);
    if (text.IsEmpty())
        return Show(false);
    // Measured with the format and padding that OnPaint uses, so the text wraps alike in both. A
    // text of 120 by 16 gives a window of 132 by 28.
    const Size size = GetFont().MeasureText(text, kTipFormat, maxWidth_);
    ShowBelow(screenAnchor, {size.width + 2 * kTipPadding, size.height + 2 * kTipPadding});
    Invalidate();
}

void HideTips()
{
    // Collected first, because hiding a tip can run handlers that delete others.
    std::vector<WindowRef> shown;
    for (Window* window : AllWindows())
        if (dynamic_cast<Tooltip*>(window) && window->IsShown())
            shown.emplace_back(window);
    for (const WindowRef& tip : shown)
        if (tip)
            tip->Show(false);
}

bool Tooltip::OnPaint(DeviceContext& dc)
{
    const Rect client = GetClientRect();
    dc.FillRect(client, background_);
    dc.FrameRect(client, {border_});
    dc.DrawText(GetText(), client.Inflated(-kTipPadding, -kTipPadding), kTipFormat);
    return true;
}

} // namespace os
