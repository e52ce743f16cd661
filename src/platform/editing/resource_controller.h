// CResControllerBase: which resource libraries a page offers for input, and which of them it starts in.
#pragma once

#include "platform/foundation/string.h"
#include "platform/libraries/resource_db.h"
#include "platform/model/model_fwd.h"

#include <array>
#include <map>
#include <vector>

// The names of the libraries that the project prefers, in nine places. The bills, quotas, main materials, equipment,
// resources and bill guide each have a place; the other three stay empty. Any of them may be empty.
struct DEFAULTRESINFO {
    using Kind = CommonResManager::KqResourceDbType;

    // Empty for a kind without a place.
    const CString& Of(Kind kind) const;
    // A kind without a place keeps no name.
    void Set(Kind kind, CString name);

    std::array<CString, 9> texts;
};

class CResControllerBase {
public:
    using Kind = CommonResManager::KqResourceDbType;

    explicit CResControllerBase(VrQdProjectLib::IBillProject* project) : project_(project) {}

    void SetDefaultResourceInfo(DEFAULTRESINFO defaults) { defaults_ = std::move(defaults); }
    const DEFAULTRESINFO& GetDefaultResourceInfo() const { return defaults_; }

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
