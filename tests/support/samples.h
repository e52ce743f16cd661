// The shipped sample projects, for tests. A project file is locked while it is open, so each test gets its own copy.
#pragma once

#include "platform/foundation/string.h"
#include "platform/model/model_fwd.h"

#include <memory>

namespace Sample {

inline constexpr char16_t kSubstation[] = u"变电站招标控制价";
inline constexpr char16_t kLine[] = u"架空线路招标控制价";
inline constexpr char16_t kRationPriced[] = u"定额计价预算";
inline constexpr char16_t kSettlement[] = u"竣工结算审核";
inline constexpr char16_t kCheckPhase[] = u"全口径预算";
inline constexpr char16_t kMaintenance[] = u"电网检修工程";
inline constexpr char16_t kBillOfQuantities[] = u"工程量清单";
inline constexpr char16_t kToMerge[] = u"待合并工程";
inline constexpr char16_t kReleased[] = u"已发布工程";
inline constexpr char16_t kReadOnly[] = u"只读工程";
inline constexpr char16_t kEmpty[] = u"空白工程";

// The path of a new copy in the test's home.
CString Copy(const CString& name);
std::unique_ptr<VrQdProjectLib::IBillProject> Open(const CString& name);

// The first layer, bill or record of that name below the node, which may be a project. Throws when there is none.
VrQdProjectLib::EstimateRow& FindRow(const VrQdProjectLib::IBillNode& scope, const CString& name);

template <class Row>
Row& Find(const VrQdProjectLib::IBillNode& scope, const CString& name)
{
    return dynamic_cast<Row&>(FindRow(scope, name));
}

} // namespace Sample
