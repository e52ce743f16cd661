// Named events through which a page tells the rest of the program what it is about to do, or asks it to act.
#pragma once

#include "platform/foundation/object.h"
#include "platform/foundation/string.h"

#include <functional>

class CPrjCmdCaclNoWait;
class CResControllerBase;
namespace VrQdProjectLib {
class IBillProject;
class IItemLayerNode;
} // namespace VrQdProjectLib

namespace Bill_Rcp::Service_Rcp {

// The host answers this one: it fills the empty characteristic values of the bills under the layer (of the whole
// project, without one) from other bills of the same code, as one undo step. It needs the project and the manager.
inline constexpr char16_t kFetchCharacterValuesEvent[] = u"项目特征值套取";
// An unmatched bill was entered, or that was undone: the resource panel lists the unmatched bills anew.
inline constexpr char16_t kUnmatchedInputEvent[] = u"未匹配资源执行录入";
inline constexpr char16_t kUnmatchedUndoEvent[] = u"未匹配资源录入撤销";

// Each event gives what it has; the rest is null.
struct SoftwareEvent {
    VrQdProjectLib::IBillProject* project = nullptr;
    VrQdProjectLib::IItemLayerNode* layer = nullptr;
    CResControllerBase* controller = nullptr;
    CPrjCmdCaclNoWait* commandManager = nullptr;
};

class ISoftwareListenerService : public orvane::framework::IService {
public:
    using Listener = std::function<void(const SoftwareEvent&)>;

    // The listener is kept for as long as the service lives.
    virtual void AddListener(const CString& eventName, Listener listener) = 0;
    // Calls the event's listeners in the order in which they were added.
    virtual void Notify(const CString& eventName, const SoftwareEvent& event) = 0;
};

} // namespace Bill_Rcp::Service_Rcp
