/*
 * Creates objects by key from one map of factories. Registrations fill the map through addFactory;
 * createObject later looks its key up there and asks the factory found for a new instance. Both
 * reach the map through Factories, and the steps are logged on the way.
 */
#include "frame/object_creator.h"

#include "platform/foundation/logger.h"

using namespace orvane::framework;
using enum LogLevel;

namespace {

using FactoryMap = ObjectFactoryMap<CString, IObject>;

// The logger and the map are made on first use, because registrations run in any order.
const Logger& Log()
{
    static const Logger logger = LoggerFactory::getLogger(u"ObjectCreation");
    return logger;
}

FactoryMap& Factories()
{
    Log().log(Trace, u"[ObjectCreator#getInstanceMap] Called.");
    // The lambda runs only at the first call, so its message marks the moment when the map is
    // made.
    static FactoryMap map = [] {
        Log().log(Trace, u"[ObjectCreator#getInstanceMap] Instance ObjectFactoryMap is NULL, create it.");
        return FactoryMap();
    }();
    Log().log(Trace, u"[ObjectCreator#getInstanceMap] Return instance ObjectFactoryMap.");
    return map;
}

IObject* createLocalObject(const CString& key)
{
    Log().log(Notice, u"[ObjectCreator#createLocalObject] Called, key: %1", key);
    const FactoryMap& factories = Factories();
    const auto found = factories.find(key);
    if (found == factories.end())
        return nullptr;
    // addFactory stores a null pointer as it comes, so a key that is found may still have no
    // factory. The caller gets null as for an unknown key, but this case is logged.
    if (!found->second) {
        Log().log(Notice, u"[ObjectCreator#createLocalObject] No intantiator for class ORVANE_API available.");
        return nullptr;
    }
    return found->second->createInstance();
}

} // namespace

void ObjectCreator::addFactory(const CString& key, std::unique_ptr<BaseFactory<IObject>> factory)
{
    Log().log(Trace, u"[ObjectCreator#addFactory] Called, key: '%1'", key);
    // A second registration under the same key replaces the first and destroys its factory.
    Factories()[key] = std::move(factory);
    Log().log(Trace, u"[ObjectCreator#addFactory] Factory for key '%1' added.", key);
}

const FactoryMap& ObjectCreator::getInstanceMap() { return Factories(); }

IObject* createObject(const char16_t* key)
{
    const CString name = key;
    Log().log(Trace, u"[ObjectCreator#ctor] Called");
    Log().log(Trace, u"[ObjectCreator#createObject] Do local search, path='%1', key='%2'", u"", name);
    Log().log(Trace, u"[ObjectCreator#createObject] Do ONLY local search.");
    return createLocalObject(name);
}
