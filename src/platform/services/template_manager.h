// Saving and choosing the files of item-layer templates. The dialogs start in the folder that the user's settings
// remember under the folder key; without settings, in that of the user's templates.
#pragma once

#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"
#include "platform/services/network_temp_service.h"
#include "platform/services/user_config_service.h"

namespace CTemplateManagerToolkit {

// The kind under which templates of that page of such a project are filed.
CString GetTemplateManagerEnum(const VrQdProjectLib::IBillProject* project, VrQdProjectLib::bpBillItemTypeEnum page);

// What the store says about a template of the project, until the caller says more.
void CreateTemplateInfo(NetTempateInfo& info, NetExpandTempInfo& expandInfo,
                        const VrQdProjectLib::IBillProject* project);

struct SavedTemplate {
    CString path; // empty when it was cancelled or could not be written
    bool cancelled = false;
    CString failure; // why it could not be written
};

// Asks for the file, proposing the name, and writes the lists (see WriteItemLayerTemplate). With `silent` it asks
// nothing and writes a new temporary file of that name, for an upload.
SavedTemplate SaveTemplate(const std::vector<const VrQdProjectLib::IItemLayerManager*>& lists, const CString& name,
                           bool silent, Bill_Rcp::Service_Rcp::CUserConfigService* settings, const CString& folderKey);

} // namespace CTemplateManagerToolkit

namespace CTemplateManagerTool {

// Empty when the user cancels.
CString OpenTemplate(Bill_Rcp::Service_Rcp::CUserConfigService* settings, const CString& folderKey);

// Whether there is such a file. ReadItemLayerTemplate tells whether it is a template.
bool CheckTemplate(const CString& path);

} // namespace CTemplateManagerTool
