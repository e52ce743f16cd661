/*
 * Builds a native tool bar whose buttons carry command ids, and asks a target both whether each
 * command is enabled and to run it. A click goes through Run, which asks for the state afresh,
 * executes the command and then refreshes the buttons. The shell's Settled event brings the same
 * refresh.
 */
#include "platform/toolkit/panes/tool_bar.h"

#include "platform/toolkit/widgets/shell.h"

namespace tabrin {

using namespace rcp::swt;

trelvo::share_ptr<CThToolBarCtrl> CThToolBarCtrl::CreateToolBar(widgets::ParentRef parent, UICommandBase& target)
{
    return widgets::createChild<CThToolBarCtrl>(parent, target);
}

void CThToolBarCtrl::createHandle()
{
    const os::WindowRef bar = &createNative<os::ToolBar>();
    if (const auto shell = getShell()) {
        // The listener is held by the shell, so the captured window reference is tested before
        // `this` is touched.
        shell->addListener(SWT::Settled, [this, bar](event::Event&) {
            if (bar)
                UpdateButtons();
        });
    }
}

void CThToolBarCtrl::AddButton(int commandId, const CString& text, const os::Image& image, const CString& toolTip)
{
    checkWidget();
    // A std::list keeps earlier items at their addresses while more are added.
    ToolButton& button = buttons_.emplace_back();
    button.commandId = commandId;
    button.item.SetText(text);
    button.item.SetImage(image);
    button.item.SetToolTip(toolTip);
    button.item.onRun = [this, commandId] { Run(commandId); };
    static_cast<os::ToolBar*>(getHandle())->Add(button.item);
    requestLayout();
    // Its state is asked for once the shell has settled: the target may not be ready for that yet.
    sendEvent(SWT::Modify);
}

bool CThToolBarCtrl::IsCommandEnabled(int commandId)
{
    bool enabled = true;
    target_.UpdateItemState(commandId, enabled);
    return enabled;
}

void CThToolBarCtrl::UpdateButtons()
{
    for (ToolButton& button : buttons_)
        button.item.SetEnabled(IsCommandEnabled(button.commandId));
}

void CThToolBarCtrl::Run(int commandId)
{
    // The command may dispose this bar; the reference keeps the object valid for the isDisposed
    // test.
    const auto alive = keepAlive();
    if (IsCommandEnabled(commandId))
        target_.ExecuteCommand(commandId);
    if (!isDisposed())
        UpdateButtons();
}

} // namespace tabrin
