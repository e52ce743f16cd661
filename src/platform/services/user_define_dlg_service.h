// The plug-in's dialogs that other plug-ins, and its own views, may open. Each operation runs one modal dialog over the
// active window; the caller keeps whatever it passes.
#pragma once

#include "platform/commands/modify_data_value.h"
#include "platform/foundation/share_ptr.h"
#include "platform/model/model_fwd.h"

class CPrjCmdCaclNoWait;
namespace VrQdProjectLib {
class IAnalysisRcjList;
class IAnalysisRcjDisList;
} // namespace VrQdProjectLib
class CResControllerBase;
struct ReplaceResults;
namespace rcp::swt::widgets {
class AppShell;
}
namespace trelvo::commkit {
class CommandCompleteNotify;
class CommandManager;
} // namespace trelvo::commkit

// Where user-defined main materials go.
struct CustomMaterialTarget {
    // They follow a consumption record, and go to the end of a bill or a layer.
    VrQdProjectLib::IBillNode* focused = nullptr;
    // Without a list they become purchases of the project.
    VrQdProjectLib::IWastageManager* list = nullptr;
    // Without a manager nothing is inserted, and the first valid entry ends the dialog.
    trelvo::commkit::CommandManager* commands = nullptr;
    trelvo::commkit::CommandCompleteNotify* notify = nullptr;
};

namespace Bill_Rcp::Service_Rcp {

class IUserDefineDlgService : public orvane::framework::IService {
public:
    using IBillProject = VrQdProjectLib::IBillProject;
    using IWastNode = VrQdProjectLib::IWastNode;

    // Each entry is an undo step of its own.
    virtual void AddCustomMainMaterial(IBillProject& project, const CustomMaterialTarget& target) = 0;

    // These three leave the node alone. When the user has confirmed a change they append its fields, for
    // CCmd_ModifyWastageNode. The material type, such as "导线", tells what the packing adds to the weight.
    virtual void EditWireData(const IWastNode& node, const CString& materialType, ModifyDataValues& changes) = 0;
    virtual void EditSubmarineCableData(const IWastNode& node, const CString& materialType,
                                        ModifyDataValues& changes) = 0;
    virtual void EditSteelPipePieceWeight(const IWastNode& node, ModifyDataValues& changes) = 0;

    // These two write straight into the node, outside the undo history. False only when the user has confirmed the
    // dialog without a change.
    virtual bool EditWireDataOfNode(IWastNode& node, const CString& materialType) = 0;
    virtual bool EditSubmarineCableDataOfNode(IWastNode& node, const CString& materialType) = 0;

    // For the main materials of the components in the group. Replaces the results, which are meant for
    // CCmd_BatchReplaceWastNode. Answers IDOK, or IDCANCEL when there are none.
    virtual int BatchReplaceResources(const trelvo::share_ptr<rcp::swt::widgets::AppShell>& parent,
                                      const BillGroupwareLib::IGroupwareCatalog& group, CResControllerBase* controller,
                                      IBillProject& project, ReplaceResults& results) = 0;

    // Sets prices and supply terms of the main materials of the components in the group, each update one undo step of
    // the executor. Without a group the dialog has no rows.
    virtual void BatchSetStatMainMaterial(IBillProject& project, CPrjCmdCaclNoWait& executor,
                                          const BillGroupwareLib::IGroupwareCatalog* group) = 0;

    // Converts the market prices of rows of the resource analysis; `kind` is 7 (materials), 8 (main materials) or 9
    // (equipment). Either list may be null.
    virtual void BatchSetAnalysisRcj(IBillProject& project, CPrjCmdCaclNoWait& executor, int kind, int pageFlag,
                                     const CString& title, const VrQdProjectLib::IAnalysisRcjList* records,
                                     const VrQdProjectLib::IAnalysisRcjDisList* splits) = 0;

    // "商品混凝土", or empty for concrete that is mixed on site.
    virtual void SelectConcreteType(CString& concreteType) = 0;
};

} // namespace Bill_Rcp::Service_Rcp
