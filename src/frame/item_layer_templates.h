// Saving, importing and uploading item-layer templates, with all that the user is asked and told on the way.
#pragma once

#include "platform/foundation/string.h"
#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"

#include <functional>
#include <optional>

namespace ItemLayerTemplates {

// Answers the file, or nothing when it was cancelled or has failed. `silent` writes a temporary file for Upload. The
// folder key is that under which the user's last folder is remembered.
CString Export(const std::vector<const VrQdProjectLib::IItemLayerManager*>& lists, const CString& name, bool silent,
               const CString& folderKey);

// Empty when the user cancels.
CString Choose(const CString& folderKey);

// Runs the view's command. Answers what to add to the message of success, and nothing at all when it has failed.
using Apply = std::function<std::optional<CString>()>;

// Refuses a file that is missing, damaged or made for another page, and asks before entered data is wiped.
bool Import(const VrQdProjectLib::IBillProject& project, VrQdProjectLib::bpBillItemTypeEnum page, const CString& path,
            const Apply& apply);

// Hands what a silent Export has answered to the template service, and deletes the file. False only when there is no
// such service.
bool Upload(const VrQdProjectLib::IBillProject& project, const CString& path, const CString& kind,
            VrQdProjectLib::ProjectTradeTypeEnum trade);

} // namespace ItemLayerTemplates
