// trelvo::share_ptr: the reference-counted pointer of framework objects.
#pragma once

#include "platform/foundation/exception.h"
#include "platform/foundation/object.h"

#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

namespace trelvo {

// The count lives in the object, so pointers made separately from one raw object share it. T may be incomplete
// wherever the pointer is only copied, tested or destroyed.
template <class T>
class share_ptr {
public:
    using Counter = const orvane::framework::IObject;

    share_ptr() = default;
    share_ptr(std::nullptr_t) {}
    // Makes the object owned: it must come from `new`, and the last reference deletes it.
    explicit share_ptr(T* object) : share_ptr(object, object)
    {
        if (counter_)
            counter_->owned_ = true;
    }
    share_ptr(Counter* counter, T* object)
    {
        if (counter && object) {
            counter_ = counter;
            object_ = object;
            addRef();
        }
    }
    share_ptr(const share_ptr& other) : share_ptr(other.counter_, other.object_) {}
    share_ptr(share_ptr&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> share_ptr(const share_ptr<U>& other)
        : share_ptr(other.getCounter(), other.get())
    {}
    ~share_ptr() { release(); }

    // The new reference is taken before the old one goes: the old object may be all that keeps the new one alive.
    share_ptr& operator=(share_ptr other) noexcept
    {
        swap(other);
        return *this;
    }
    void reset(T* object = nullptr)
    {
        if (!object || counter_ != static_cast<Counter*>(object))
            *this = share_ptr(object);
    }
    // Shares the object without making it owned: for one that lives on the stack or inside another.
    void attach(T* object) { *this = share_ptr(object, object); }

    void release()
    {
        object_ = nullptr;
        if (Counter* counter = std::exchange(counter_, nullptr))
            counter->dropReference();
    }
    void clear() { release(); }
    void addRef() const
    {
        if (counter_)
            counter_->addReference();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    Counter* getCounter() const { return counter_; }
    explicit operator bool() const { return object_ != nullptr; }

    template <class U>
    bool operator==(const share_ptr<U>& other) const
    {
        return object_ == other.get();
    }
    bool operator==(const T* other) const { return object_ == other; }

private:
    void swap(share_ptr& other) noexcept
    {
        std::swap(counter_, other.counter_);
        std::swap(object_, other.object_);
    }

    Counter* counter_ = nullptr;
    T* object_ = nullptr;
};

template <class T, class... Arguments>
share_ptr<T> make_share(Arguments&&... arguments)
{
    return share_ptr<T>(new T(std::forward<Arguments>(arguments)...));
}

// One more reference to an existing object, which stays owned or not as it was.
template <class T>
share_ptr<T> share(T* object)
{
    return share_ptr<T>(object, object);
}

// Empty when the object is no T.
template <class T, class U>
share_ptr<T> dynamic_pointer_cast(const share_ptr<U>& source)
{
    return share_ptr<T>(source.getCounter(), dynamic_cast<T*>(source.get()));
}

template <class T>
class share_ptr_array {
public:
    void Add(share_ptr<T> element) { elements_.push_back(std::move(element)); }
    size_t GetCount() const { return elements_.size(); }
    share_ptr<T> GetAt(size_t index) const
    {
        if (index >= elements_.size())
            throw Exception(u"参数错误。");
        return elements_[index];
    }
    void RemoveAll() { std::exchange(elements_, {}); }

    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

private:
    std::vector<share_ptr<T>> elements_;
};

} // namespace trelvo
