// The typical-bill libraries: xmdx files in the user's template folder that hold a project division whose lowest
// layers keep bills. The shipped ones are copied there when the folder has none of that name.
#pragma once

#include "platform/foundation/string.h"
#include "platform/foundation/xml/xml_element_proxy.h"
#include "platform/model/model_fwd.h"

#include <functional>
#include <memory>

inline constexpr std::u16string_view kTypicalBillExtension = u".qdb";

namespace typical_bills {

CString LibraryFolder();
CString LibraryPath(const CString& name);
// Copies the shipped libraries that the user's folder lacks.
void InstallShippedLibraries();

// Null for a file that is missing or no library.
std::unique_ptr<CXmlElementProxy> LoadLibrary(const CString& path);
// Replaces the file whole; false, with the old file kept and the reason in `failure`, when that failed or the file is
// read-only.
bool WriteLibrary(const CXmlElementProxy& root, const CString& path, CString* failure = nullptr);

// Names are compared trimmed, and bills also without regard to case where `anyCase` is set.
bool IsNamed(const CXmlElementProxy& element, std::u16string_view name);
bool IsBill(const CXmlElementProxy& element, bool anyCase);
bool IsLayer(const CXmlElementProxy& element);

// Depth first, in document order.
void ForEachLayer(CXmlElementProxy& root, const std::function<void(CXmlElementProxy&)>& visit);
CXmlElementProxy* FindLayerElement(CXmlElementProxy& root, const CString& guid);
// Whether a bill stands anywhere below the element.
bool HasBills(const CXmlElementProxy& element, bool anyCase);
// A layer with neither sub-layers nor children that carry a layer key.
bool IsLowestLevelLayer(const CXmlElementProxy& layer);

// The bill as the model writes it, with its characteristics, work contents and records; false, with the reason in
// `failure`, when it cannot be read.
bool ReadBillIntoElement(CXmlElementProxy& element, const VrQdProjectLib::IItemBillNode& bill,
                         CString* failure = nullptr);
// The bill again, under new identities; null when the element holds none.
std::unique_ptr<VrQdProjectLib::IItemBillNode> BillFromElement(const CXmlElementProxy& element,
                                                               const VrQdProjectLib::IBillProject& project);

} // namespace typical_bills
