// The shipped configuration: units, deletable quota names, concrete, the options of batch setting.
#pragma once

#include "platform/foundation/object.h"
#include "platform/libraries/line_statistics.h"
#include "platform/libraries/system_config.h"

namespace Bill_Rcp::Service_Rcp {

class ILoadSystemConfigService : public orvane::framework::IService {
public:
    virtual const vrqd::CSystemConfig& GetConfig() const = 0;

    // The rule libraries of the line statistics. Each file is read once; null when it is missing or faulty, and then
    // `error` says why.
    virtual const BillGroupwareLib::IStatRuleLibFile* LoadStatRuleLib(const CString& path,
                                                                      CString* error = nullptr) = 0;
    virtual const BillGroupwareLib::CBillItemStatRuleLibFile* LoadBillItemStatRuleLib(const CString& path,
                                                                                      CString* error = nullptr) = 0;
};

} // namespace Bill_Rcp::Service_Rcp
