// Class factories, and the map in which a plug-in keeps its own under their keys.
#pragma once

#include "platform/foundation/object.h"

#include <map>
#include <memory>

namespace orvane::framework {

template <class Base>
class BaseFactory : public virtual IObject {
public:
    // A new object that nobody shares or owns yet.
    virtual Base* createInstance() const = 0;
};

template <class Base, class T>
class Factory final : public BaseFactory<Base> {
public:
    Base* createInstance() const override { return new T; }
};

template <class Key, class Base>
using ObjectFactoryMap = std::map<Key, std::unique_ptr<BaseFactory<Base>>>;

} // namespace orvane::framework
