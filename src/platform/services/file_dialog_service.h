// Asks the user for a project file.
#pragma once

#include "platform/foundation/object.h"
#include "platform/foundation/string.h"

namespace service::filedialog {

struct ProjectFileRequest {
    CString caption;
    CString filterName;    // without the pattern, which the dialog adds
    CString filterPattern; // "*.ext"
    CString startFolder;
};

class IKqFileDialogService : public orvane::framework::IService {
public:
    // Empty when the user cancels.
    virtual CString ChooseProjectFile(const ProjectFileRequest& request) = 0;
};

} // namespace service::filedialog
