// The driver's hands: mouse, keyboard and drags, fed to Qt where the window system would feed them.
#pragma once

#include "support/ui_driver.h"

#include <QPoint>
#include <QWidget>

#include <stdexcept>

namespace ui_input {

[[noreturn]] inline void Fail(const CString& why) { throw std::runtime_error(why.ToUtf8()); }

// Brackets one action of the user.
class Action {
public:
    // An action other than one in a menu first closes the open menus.
    explicit Action(bool inMenu = false);
    ~Action();
};
// Defined with the driver, which keeps the messages.
void FailOnUnreadMessages();

void MoveMouse(QWidget& widget, QPoint point);
void Click(QWidget& widget, QPoint point, Qt::MouseButton button = Qt::LeftButton, os::Modifiers modifiers = {},
           int times = 1);
// A person lets go of the button before turning to the dialog or menu that the press has opened.
void LetGo();

void DragMouse(const UiSpot& from, const std::vector<UiSpot>& path);
// Carries the data along the rest of the way of DragMouse.
bool ContinueDrag(const os::DragData& data);
bool CarryData(const os::DragData& data, const std::vector<UiSpot>& path);

void PressKey(os::KeyEvent key, const QString& text);
void SendInputMethod(const QString& composition, const QString& commit);

} // namespace ui_input
