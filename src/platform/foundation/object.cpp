#include "platform/foundation/object.h"

namespace orvane::framework {

IObject::~IObject() = default;

void IObject::dropReference() const
{
    if (count_.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    // The flag goes first: a destructor may hand out a pointer to its own object, whose release must not delete again.
    if (owned_.exchange(false))
        delete this;
}

IService::~IService() = default;

} // namespace orvane::framework
