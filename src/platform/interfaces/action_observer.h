// How a view tells the actions that depend on it to read their states again.
#pragma once

#include <vector>

class IActionObserver {
public:
    virtual void Update() = 0;

protected:
    ~IActionObserver() = default;
};

class IActionObserverManager {
public:
    virtual ~IActionObserverManager();

    // Each answers false, and changes nothing, for an observer that is already there, absent or out of range.
    virtual bool AddObserver(IActionObserver* observer) = 0;
    virtual bool RemoveObserver(IActionObserver* observer) = 0;
    virtual bool RemoveObserverAt(int index) = 0;
    virtual bool RemoveAllObservers() = 0;
    virtual void NotifyObservers() = 0;
};

// The observer list that every work view derives from. It does not own its observers.
class CActionObserverManager : public IActionObserverManager {
public:
    bool AddObserver(IActionObserver* observer) override;
    bool RemoveObserver(IActionObserver* observer) override;
    bool RemoveObserverAt(int index) override;
    bool RemoveAllObservers() override;
    // In the order of registration.
    void NotifyObservers() override;

private:
    std::vector<IActionObserver*> observers_;
};
