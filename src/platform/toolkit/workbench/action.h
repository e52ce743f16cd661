// A command as menus and toolbars show it: a text, an icon, an enabled state and a check mark.
#pragma once

#include "platform/foundation/share_ptr.h"
#include "platform/foundation/string.h"

#include <functional>

namespace os {
class MenuItem;
}
namespace rcp::swt::graphics {
class ImageDescriptor;
}

namespace rcp::Interface {

// An entry of a menu: an action, a submenu or a separator.
class IContributionItem : public virtual orvane::framework::IObject {
public:
    const CString& getId() const { return id_; }
    void setId(CString id) { id_ = std::move(id); }

private:
    CString id_;
};

class IAction : public IContributionItem {
public:
    enum Style { AS_PUSH_BUTTON, AS_CHECK_BOX };

    virtual void run() = 0;
    // Called by the host before it releases an action that it created.
    virtual void dispose() = 0;

    // "&" marks the mnemonic; what follows a tab is shown as the key.
    virtual const CString& getText() const = 0;
    virtual const trelvo::share_ptr<swt::graphics::ImageDescriptor>& getImageDescriptor() const = 0;
    virtual Style getStyle() const = 0;
    virtual bool isEnabled() const = 0;
    virtual bool isChecked() const = 0;
    // For whoever keeps the action on screen: called after each real change of the enabled state or the check mark.
    virtual void setStateListener(std::function<void()> listener) = 0;
};

} // namespace rcp::Interface

namespace rcp::application {

// Gives a menu entry or a button the action's enabled state and check mark.
void ShowActionState(const Interface::IAction& action, os::MenuItem& item);

// Enabled and unchecked at first. A push button that is checked is shown pressed.
class Action : public Interface::IAction {
public:
    explicit Action(CString text = {}, Style style = AS_PUSH_BUTTON);

    void run() override {}
    void dispose() override {}

    const CString& getText() const override { return text_; }
    void setText(CString text) { text_ = std::move(text); }
    const trelvo::share_ptr<swt::graphics::ImageDescriptor>& getImageDescriptor() const override { return image_; }
    void setImageDescriptor(trelvo::share_ptr<swt::graphics::ImageDescriptor> image) { image_ = std::move(image); }
    Style getStyle() const override { return style_; }

    bool isEnabled() const override { return enabled_; }
    void setEnabled(bool enabled) { setState(enabled_, enabled); }
    bool isChecked() const override { return checked_; }
    void setChecked(bool checked) { setState(checked_, checked); }
    void setStateListener(std::function<void()> listener) override { stateListener_ = std::move(listener); }

private:
    void setState(bool& state, bool value);

    CString text_;
    trelvo::share_ptr<swt::graphics::ImageDescriptor> image_;
    Style style_;
    bool enabled_ = true;
    bool checked_ = false;
    std::function<void()> stateListener_;
};

class WorkbenchPlugin {
public:
    // Where images made at run time go, since the shipped data is read-only.
    static CString getGeneratedImageFolder();
    // The image at a path such as "toolicon16\add.svg", below the shipped resource folder or else the one above.
    static trelvo::share_ptr<swt::graphics::ImageDescriptor> getImageDescriptor(const CString& path);
};

} // namespace rcp::application
