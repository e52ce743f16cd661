// IObject: the virtual base of every framework object. It holds the count that trelvo::share_ptr works on.
#pragma once

#include <atomic>

namespace trelvo {
template <class T>
class share_ptr;
}

namespace orvane::framework {

class IObject {
public:
    IObject() = default;
    // A copy is a new object that nobody shares yet.
    IObject(const IObject&) {}
    IObject& operator=(const IObject&) { return *this; }
    virtual ~IObject();

    int getReferenceCount() const { return count_; }

private:
    template <class T>
    friend class trelvo::share_ptr;

    void addReference() const { count_.fetch_add(1, std::memory_order_relaxed); }
    // Deletes an owned object with its last reference.
    void dropReference() const;

    mutable std::atomic<int> count_ = 0;
    mutable std::atomic<bool> owned_ = false;
};

// The base of everything that is registered with the bundle context.
class IService : public virtual IObject {
public:
    ~IService() override;
};

} // namespace orvane::framework
