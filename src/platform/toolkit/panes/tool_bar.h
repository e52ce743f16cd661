// The tool bar of a dialog, and the target of its commands.
#pragma once

#include "platform/os/menu.h"
#include "platform/toolkit/widgets/control.h"

#include <list>

namespace tabrin {

class UICommandBase {
public:
    virtual ~UICommandBase() = default;

    // `enabled` comes in as true.
    virtual void UpdateItemState(int /*commandId*/, bool& /*enabled*/) {}
    virtual void ExecuteCommand(int /*commandId*/) {}
};

// Never takes the focus. It asks for its buttons' states after anything has happened to a widget of its shell, and
// once more before it runs a command.
class CThToolBarCtrl : public rcp::swt::widgets::Control {
public:
    CThToolBarCtrl(rcp::swt::widgets::ParentRef parent, UICommandBase& target) : Control(parent, 0), target_(target) {}

    // The target must outlive the parent's window.
    static trelvo::share_ptr<CThToolBarCtrl> CreateToolBar(rcp::swt::widgets::ParentRef parent, UICommandBase& target);

    void AddButton(int commandId, const CString& text, const os::Image& image, const CString& toolTip = {});
    void UpdateButtons();

protected:
    void createHandle() override;
    bool takesFocus() const override { return false; }

private:
    struct ToolButton {
        int commandId;
        os::MenuItem item;
    };

    bool IsCommandEnabled(int commandId);
    void Run(int commandId);

    UICommandBase& target_;
    std::list<ToolButton> buttons_;
};

} // namespace tabrin
