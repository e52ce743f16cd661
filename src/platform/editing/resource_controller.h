// CResControllerBase: which resource libraries a page offers for input, and which of them it starts in.
#pragma once

#include "platform/foundation/string.h"
#include "platform/libraries/resource_db.h"
#include "platform/model/model_fwd.h"

#include <map>
#include <vector>

// The names of the libraries that the project prefers. Any of them may be empty.
struct DEFAULTRESINFO {
    CString billLibrary;
    CString rationLibrary;
    CString materialLibrary;
    CString equipmentLibrary;
};

class CResControllerBase {
public:
    using Kind = CommonResManager::KqResourceDbType;

    explicit CResControllerBase(VrQdProjectLib::IBillProject* project) : project_(project) {}

    void SetDefaultResourceInfo(DEFAULTRESINFO defaults) { defaults_ = std::move(defaults); }

    void SetResDisplayList(std::vector<Kind> kinds) { kinds_ = std::move(kinds); }
    // The kinds that the shipped configuration lists for a named display.
    void SetResDisplayList(const CString& displayName);
    const std::vector<Kind>& GetResDisplayList() const { return kinds_; }

    // The library kinds for texts of resource kinds, in their order. The project's purchases are offered only while it
    // is a tender or a drawing budget and has some of that kind.
    std::vector<Kind> KindsOfResourceTypes(const std::vector<CString>& resourceTypes) const;

    // The page will start in this library from now on.
    void MemorySelResDbObject(const CommonResManager::IResourceDbObject& library);
    // The remembered library of the kind, else the project's, else the first. Null when there is none.
    CommonResManager::IResourceDbObject* GetStartLibrary(Kind kind) const;

private:
    CString PreferredLibraryName(Kind kind) const;

    VrQdProjectLib::IBillProject* project_;
    DEFAULTRESINFO defaults_;
    std::vector<Kind> kinds_;
    std::map<Kind, CString> remembered_;
};

using IResourceController = CResControllerBase;

namespace bill::toolkit::CPrjInfoToolkit {

// Whether the page takes any kind of resource.
inline bool CheckResTypeIsUse(const CResControllerBase* controller)
{
    return controller && !controller->GetResDisplayList().empty();
}

} // namespace bill::toolkit::CPrjInfoToolkit
