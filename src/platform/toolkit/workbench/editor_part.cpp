#include "platform/toolkit/workbench/editor_part.h"

#include <algorithm>

using namespace rcp::Interface;
using trelvo::share_ptr;

namespace rcp::application {

void EditorPart::init(share_ptr<IEditorSite> site, share_ptr<IEditorInput> input)
{
    site_ = std::move(site);
    input_ = std::move(input);
}

share_ptr<IWorkbenchWindow> EditorPart::getWorkbenchWindow() const
{
    return site_ ? site_->getWorkbenchWindow() : nullptr;
}

void PartService::addPartListener(const share_ptr<IPartListener>& listener)
{
    if (std::ranges::count(listeners_, listener) == 0)
        listeners_.push_back(listener);
}

void PartService::removePartListener(const share_ptr<IPartListener>& listener) { std::erase(listeners_, listener); }

// Parts by value: a listener may close the part that it is told of.
// NOLINTBEGIN(performance-unnecessary-value-param)
void PartService::setActivePart(Part part)
{
    if (part == active_)
        return;
    if (const Part old = std::exchange(active_, nullptr))
        fire(&IPartListener::partDeactivated, old);
    active_ = part;
    if (part)
        fire(&IPartListener::partActivated, part);
}

void PartService::firePartOpened(Part part) { fire(&IPartListener::partOpened, part); }

void PartService::firePartClosed(Part part)
{
    if (part == active_)
        setActivePart(nullptr);
    fire(&IPartListener::partClosed, part);
}
// NOLINTEND(performance-unnecessary-value-param)

// A listener may add and remove listeners meanwhile: a removed one is called no more, a new one not yet.
void PartService::fire(void (IPartListener::*event)(Part), const Part& part)
{
    for (const auto listeners = listeners_; const auto& listener : listeners) {
        if (std::ranges::count(listeners_, listener) > 0)
            ((*listener).*event)(part);
    }
}

} // namespace rcp::application
