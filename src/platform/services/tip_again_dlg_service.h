// A warning that the user can confirm, and switch off for good.
#pragma once

#include "platform/foundation/object.h"
#include "platform/foundation/string.h"

class ITipAgainDlgService : public orvane::framework::IService {
public:
    // Shows the configured tip of that key under the key as its caption. True when the user goes on, and at once when
    // the tip was switched off.
    virtual bool ShowTip(const CString& key) = 0;
};
