// The user's options, such as "自动增加消耗量". They hold for every project and across restarts.
#pragma once

#include "platform/foundation/object.h"
#include "platform/foundation/string.h"

class IOptionService : public orvane::framework::IService {
public:
    static constexpr char16_t kOn[] = u"是";
    static constexpr char16_t kOff[] = u"否";

    // Empty for an option that was never set, which counts as off.
    virtual CString GetOptionValue(const CString& name) const = 0;
    // False when it could not be stored, with the reason in `failure`: it then holds until the program ends.
    virtual bool SetOptionValue(const CString& name, const CString& value, CString* failure = nullptr) = 0;

    bool IsOptionOn(const CString& name) const { return GetOptionValue(name) == kOn; }
};
