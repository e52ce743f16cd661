/*
 * Holds child controls, disposes them along with itself and places them through an optional layout
 * object. Requests for a layout are merged into one posted call, which works from this composite
 * up through its ancestors. Posted calls are tied to the native window and dropped once it is
 * gone.
 */
#include "platform/toolkit/widgets/composite.h"

#include "platform/os/application.h"

namespace rcp::swt::widgets {

Composite::Composite(ParentRef parent, int style) : Control(parent, style) {}

Composite::~Composite()
{
    markDisposed();
    disposeChildren();
}

void Composite::createHandle() { createNative<os::Window>(); }

void Composite::releaseWidget()
{
    layout_ = nullptr;
    disposeChildren();
    Control::releaseWidget();
}

void Composite::disposeChildren()
{
    // The list is emptied before the first child goes, so changes to children_ during disposal
    // cannot upset the loop.
    for (const auto& child : std::exchange(children_, {}))
        child->dispose();
}

os::Rect Composite::getClientArea() const { return getHandle() ? getHandle()->GetClientRect() : os::Rect{}; }

os::Size Composite::computeContentSize(int widthHint) const
{
    return layout_ ? layout_->computeSize(*this, widthHint) : os::Size{};
}

void Composite::setLayout(const trelvo::share_ptr<layout::Layout>& layout)
{
    layout_ = layout;
    scheduleLayout();
}

void Composite::layout()
{
    if (getHandle() && !isDisposed())
        layoutChildren();
}

void Composite::layoutChildren()
{
    // The local reference keeps the layout alive should it be replaced while it runs.
    if (const auto layout = layout_)
        layout->layout(*this);
}

void Composite::layoutAll()
{
    layout();
    // Iterates over a copy, since a layout may change the list of children.
    for (const auto& child : Children(children_)) {
        if (auto* composite = dynamic_cast<Composite*>(child.get()))
            composite->layoutAll();
    }
}

void Composite::scheduleLayout()
{
    if (!getHandle() || isDisposed() || std::exchange(layoutScheduled_, true))
        return;
    postWhileAlive([this] {
        // Cleared before the layouts run, so that a request made during them posts another call.
        layoutScheduled_ = false;
        for (auto composite = trelvo::share(this); composite; composite = trelvo::share(composite->getParent()))
            composite->layout();
    });
}

void Composite::postWhileAlive(std::function<void()> call) const
{
    os::Application::Post([window = os::WindowRef(getHandle()), call = std::move(call)] {
        if (window)
            call();
    });
}

bool Composite::setFocus()
{
    // The first child to accept the focus gets it; a child composite tries its own children before
    // itself.
    for (const auto& child : Children(children_)) {
        if (child->setFocus())
            return true;
    }
    return Control::setFocus();
}

void AtlControlProxy::createHandle()
{
    if (hosted_)
        attach(*hosted_);
}

os::Size AtlControlProxy::computeContentSize(int widthHint) const
{
    // Without a layout the hosted control measures itself, as a plain control would.
    return getLayout() ? Composite::computeContentSize(widthHint)
                       : Control::computeContentSize(widthHint); // NOLINT(bugprone-parent-virtual-call)
}

} // namespace rcp::swt::widgets
