// What the program says about itself.
#pragma once

#include "platform/foundation/object.h"
#include "platform/foundation/string.h"

class IApplicationService : public orvane::framework::IService {
public:
    virtual CString GetProductName() const = 0;
};
