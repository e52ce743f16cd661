// Bills and records that a project lists for input without holding them: what is left of the estimate that it was
// converted from, and the bills that found no match when it entered the check phase. Each names a library entry.
#pragma once

#include "platform/libraries/resource_manager.h"
#include "platform/model/rows.h"

namespace VrQdProjectLib {

struct ListedResource {
    bpResTypeEnum kind = bpResTypeEnum::Bill;
    CString code;
    CString quantity; // in the plain measure of its unit
    bool demolition = false;
    std::vector<ListedResource> records; // of a bill
};

using ListedResources = std::vector<ListedResource>;

// The names of the project's attachments that hold the two lists.
inline constexpr char16_t kEstimateResources[] = u"概算资源";
inline constexpr char16_t kUnmatchedBills[] = u"未匹配清单";

// <Resources><Resource Type="清单" Code="BJ0101" Quantity="120"><Resource Type="定额" …/></Resource></Resources>.
// This is also the filter text by which the resource panel names a pick from the estimate.
CString ListedResourcesToXml(const ListedResources& resources);
// Throws a trelvo::Exception for a text of another form.
ListedResources ParseListedResources(const CString& xml);

// Empty when the project holds no such list. Throws a trelvo::Exception that names a damaged one, which stays in
// the project as it is.
ListedResources GetListedResources(const IBillProject& project, const CString& listName);
void SetListedResources(IBillProject& project, const CString& listName, const ListedResources& resources);

CommonResManager::LibraryEntry FindLibraryEntry(const ListedResource& resource);
// The bill with its records, or the record, in no list. Throws a trelvo::Exception for a code that no library has.
std::unique_ptr<EstimateRow> NewListedRow(const ListedResource& resource, const IBillProject* project);

// The unmatched bills of which the project holds no copy yet. Those that the libraries lack are left out. Throws as
// GetListedResources does.
std::vector<std::unique_ptr<IItemBillNode>> NewUnmatchedBills(const IBillProject& project);

} // namespace VrQdProjectLib
