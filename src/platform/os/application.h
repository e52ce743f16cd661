// The connection to the desktop: the event loop, the user-interface thread and the state of the whole program.
#pragma once

#include "platform/foundation/string.h"
#include "platform/os/events.h"

#include <functional>

namespace os {

// One must exist while windows, fonts or images are used. Its thread is the user-interface thread.
class Application {
public:
    // Why no window could be opened, in words for the user; empty when there is a display. Ask before constructing.
    static CString GetDisplayProblem();

    // The name is the title of message boxes that have none.
    explicit Application(const CString& name);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static bool Exists();
    static CString GetName();
    // Handles events until Quit.
    static int Run();
    static void Quit(int exitCode = 0);
    // Handles pending paints, timers and posted calls, but no input.
    static void ProcessPendingEvents();

    // These three may be called from any thread.
    static bool IsUiThread();
    // Runs the call on the user-interface thread once that is back in its event loop; calls keep their order.
    static void Post(std::function<void()> call);
    // Runs the call on the user-interface thread and waits for it; what it throws is thrown here.
    static void Invoke(const std::function<void()>& call);

    // Runs the call and shows what it throws in a message box; false then. Every handler and callback runs like this.
    static bool RunGuarded(const std::function<void()>& call);
};

// Shows the wait cursor while it lives, except over the dialogs and message boxes opened meanwhile.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// For the time that a worker owns the project: windows that exist when it is made get no OnPaint or OnSize, and timers
// started before it do not tick. `exempt`, the progress dialog, and all in it go on. The rest catches up afterwards.
class FrozenViews {
public:
    explicit FrozenViews(const Window* exempt = nullptr);
    ~FrozenViews();
    FrozenViews(const FrozenViews&) = delete;
    FrozenViews& operator=(const FrozenViews&) = delete;
};

// Whether a menu, a dialog, a message box or a file dialog is open and waits for the user. Each hides every tip when it
// opens, since it stands over what the tip is about.
bool IsAwaitingUser();

// On the screen, as of the last mouse event or, outside our windows, as the desktop reports it.
Point GetCursorPos();
// As of the last input event.
Modifiers GetModifiers();
// The part of the screen at that point which windows may cover.
Rect GetWorkArea(Point screenPoint = {});
// How far the mouse moves with a button held before that is a drag.
int GetDragThreshold();
int GetWheelScrollLines();
void Beep();

} // namespace os
