#include "platform/interfaces/action_observer.h"

#include "platform/foundation/prefetch.h"

#include <algorithm>

IActionObserverManager::~IActionObserverManager() = default;

bool CActionObserverManager::AddObserver(IActionObserver* observer)
{
    if (std::ranges::find(observers_, observer) != observers_.end())
        return false;
    observers_.push_back(observer);
    return true;
}

bool CActionObserverManager::RemoveObserver(IActionObserver* observer) { return std::erase(observers_, observer) > 0; }

bool CActionObserverManager::RemoveObserverAt(int index)
{
    if (index < 0 || index >= std::ssize(observers_))
        return false;
    observers_.erase(observers_.begin() + index);
    return true;
}

bool CActionObserverManager::RemoveAllObservers()
{
    observers_.clear();
    return true;
}

// The live list is walked by index: a copy could still hold an action that an earlier Update has destroyed.
void CActionObserverManager::NotifyObservers()
{
    // After a large page has been shown, the actions have left the cache, and each would be read from memory only at
    // its turn. They are asked for together first: an action keeps its state around its observer part, so the line
    // before that part and the one after it too.
    for (const IActionObserver* observer : observers_) {
        const auto* at = reinterpret_cast<const char*>(observer);
        trelvo::PrefetchLine(at - trelvo::kCacheLine);
        trelvo::PrefetchObject(at);
    }
    for (std::size_t index = 0; index < observers_.size(); ++index)
        observers_[index]->Update();
}
