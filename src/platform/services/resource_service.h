// The resource libraries, and which of them the user is working in.
#pragma once

#include "platform/foundation/object.h"
#include "platform/libraries/resource_manager.h"

class IResourceService : public orvane::framework::IService {
public:
    virtual ResControler::IResouceDbControler& GetDbControler() const = 0;
    // Never null.
    virtual const CommonResManager::CResourceLibAgentList*
    GetLibraries(CommonResManager::KqResourceDbType type) const = 0;

    // The library of that kind that was chosen last in the resource panel; before that, the first of the kind.
    virtual CommonResManager::IResourceDbObject* GetCurrentLibrary(CommonResManager::KqResourceDbType type) const = 0;
    virtual void SetCurrentLibrary(const CommonResManager::IResourceDbObject& library) = 0;
};
