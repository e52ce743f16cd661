// The plug-in's one entry, and the registration by which a class becomes creatable through it.
#pragma once

#include "platform/foundation/factory.h"
#include "platform/foundation/string.h"

// A new object of the class registered under the key, which the caller owns; null when there is no such key.
extern "C" __attribute__((visibility("default"))) orvane::framework::IObject* createObject(const char16_t* key);

// The plug-in's own factory map. It is filled while the library loads and only read afterwards.
namespace ObjectCreator {

using orvane::framework::IObject;

void addFactory(const CString& key, std::unique_ptr<orvane::framework::BaseFactory<IObject>> factory);
const orvane::framework::ObjectFactoryMap<CString, IObject>& getInstanceMap();

} // namespace ObjectCreator

// Stands beside the class that it registers:  const RegisterObjectFactory<CSomeAction> kRegistration(u"IDC_SOME");
template <class T>
struct RegisterObjectFactory {
    explicit RegisterObjectFactory(const char16_t* key)
    {
        ObjectCreator::addFactory(key, std::make_unique<orvane::framework::Factory<orvane::framework::IObject, T>>());
    }
};
