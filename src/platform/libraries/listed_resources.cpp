/*
 * Stores a project's lists of bills and records as XML attachments and turns their entries into
 * real rows. Reading and writing recurse through the same nested elements, so a bill carries its
 * records with it. To build a row, the code is looked up in the shared libraries, the row is
 * loaded from the entry found, and the listed quantity becomes its formula. A bill made from the
 * unmatched list is stamped with its place in that list, and by this stamp later calls know that
 * the project already holds it.
 */
#include "platform/libraries/listed_resources.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/exception.h"
#include "platform/foundation/xml/xml_document.h"
#include "platform/libraries/node_loading.h"
#include "platform/model/browsers.h"
#include "platform/model/project.h"
#include "platform/model/quantity_formula.h"

#include <algorithm>
#include <unordered_set>

using namespace trelvo::access;
using CommonResManager::LibraryEntry;

namespace VrQdProjectLib {
namespace {

// On the copy of an unmatched bill: its place in the project's list.
constexpr std::u16string_view kUnmatchedNumber = u"unmatchednumber";

// The records go inside their bill's element by recursion. Demolition is written only when set,
// and Read takes its absence as false.
void Write(CXmlElement& parent, const ListedResources& resources)
{
    for (const ListedResource& resource : resources) {
        CXmlElement& element = *parent.AddChildElement(u"Resource");
        element.SetAttrValue(u"Type", bpResTypeEnumToText(resource.kind));
        element.SetAttrValue(u"Code", resource.code);
        element.SetAttrValue(u"Quantity", resource.quantity);
        if (resource.demolition)
            element.SetAttrValue(u"Demolition", u"1");
        Write(element, resource.records);
    }
}

ListedResources Read(const CXmlElement& parent)
{
    ListedResources resources;
    for (const auto& element : parent.GetChildElements()) {
        // The values are given in the order of ListedResource's fields, so a field added or moved
        // there must be followed here. The innermost call reads the element's own children as its
        // records.
        resources.push_back({TextTobpResTypeEnum(element->GetAttrValue(u"Type")), element->GetAttrValue(u"Code"),
                             element->GetAttrValue(u"Quantity"), element->GetAttrValue(u"Demolition") == u"1",
                             Read(*element)});
    }
    return resources;
}

// True only if the entry and each of its direct records have a library entry. A bill among the
// records fails the test, since bills do not nest.
bool IsInLibraries(const ListedResource& resource)
{
    return FindLibraryEntry(resource) && std::ranges::all_of(resource.records, [](const ListedResource& record) {
               return record.kind != bpResTypeEnum::Bill && FindLibraryEntry(record);
           });
}

// Gathers the stamps of the bills on every page, so a bill moved to another page still counts as
// entered.
std::unordered_set<CString> NumbersOfEnteredBills(const IBillProject& project)
{
    std::unordered_set<CString> numbers;
    for (const bpBillItemTypeEnum page : GetbpBillItemTypeEnumDefines()) {
        for (const IItemBillNode* bill : CItemBillBrowser(project.GetItemLayerManager(page)))
            numbers.insert(bill->GetProperty(kUnmatchedNumber));
    }
    return numbers;
}

} // namespace

CString ListedResourcesToXml(const ListedResources& resources)
{
    CXmlElement root;
    root.SetElementName(u"Resources");
    Write(root, resources);
    return root.GetXmlString();
}

ListedResources ParseListedResources(const CString& xml)
{
    CXmlDocument document;
    if (!document.SetXmlString(xml))
        throw trelvo::Exception(u"无法识别要录入的资源。");
    return Read(*document.GetElementRoot());
}

ListedResources GetListedResources(const IBillProject& project, const CString& listName)
{
    // A missing attachment is an ordinary state and gives an empty list; only bytes that do not
    // parse throw.
    const std::string& bytes = project.GetAttachment(listName);
    if (bytes.empty())
        return {};
    CXmlDocument document;
    if (!document.LoadBytes(bytes))
        throw trelvo::Exception(CString::Format(u"无法读取工程中的“%s”。%s", listName, document.GetLastError()));
    return Read(*document.GetElementRoot());
}

void SetListedResources(IBillProject& project, const CString& listName, const ListedResources& resources)
{
    project.SetAttachment(listName, ListedResourcesToXml(resources).ToUtf8());
}

LibraryEntry FindLibraryEntry(const ListedResource& resource)
{
    // A kind that no library keeps gives an empty entry, which tests as false. The empty name
    // means that no library is preferred.
    const auto type = LibraryTypeOf(resource.kind);
    return type ? ResControler::IResouceDbControler::Shared().FindEntry(*type, {}, resource.code) : LibraryEntry{};
}

std::unique_ptr<EstimateRow> NewListedRow(const ListedResource& resource, const IBillProject* project)
{
    // Checked before anything is built, because the entry's pointers are used below without
    // another test.
    if (!IsInLibraries(resource))
        throw trelvo::Exception(CString::Format(u"资源库中没有“%s”或其下的资源。", resource.code));
    const LibraryEntry entry = FindLibraryEntry(resource);
    std::unique_ptr<EstimateRow> row;
    // NewBillFromLibrary returns null for an entry that is not a bill, and that decides between
    // the branches. In the second one the resource's records and its demolition mark are not used.
    if (std::unique_ptr<IItemBillNode> bill = NewBillFromLibrary(*entry.library, entry.item->id, project)) {
        for (const ListedResource& record : resource.records)
            bill->GetWastages().Append(NewListedRow(record, project));
        bill->Set(WastageEditEnum::Demolition, resource.demolition);
        row = std::move(bill);
    } else {
        row = NewWastNodeFromLibrary(*entry.library, entry.item->id, project);
    }
    // The list keeps quantities in the plain measure of the unit, so the text passes through the
    // unit conversion, which needs the loaded row, before it becomes the formula.
    CString formula = resource.quantity;
    bill::toolkit::CPrjInfoToolkit::ConvertByJlUnit(row.get(), formula);
    row->Set(WastageEditEnum::Formula, formula);
    return row;
}

std::vector<std::unique_ptr<IItemBillNode>> NewUnmatchedBills(const IBillProject& project)
{
    const ListedResources listed = GetListedResources(project, kUnmatchedBills);
    if (listed.empty())
        return {};
    const std::unordered_set<CString> entered = NumbersOfEnteredBills(project);
    std::vector<std::unique_ptr<IItemBillNode>> bills;
    int count = 0;
    for (const ListedResource& resource : listed) {
        // Counted before anything is skipped, so the number is the place in the stored list: if
        // the second of three entries is skipped, the third still gets "3". Reordering the stored
        // list would therefore tie existing stamps to other bills.
        const CString number = trelvo::commkit::DataConvert::Long2Text(++count);
        if (resource.kind != bpResTypeEnum::Bill || entered.contains(number) || !IsInLibraries(resource))
            continue;
        // The cast to a bill relies on the kind test above.
        bills.emplace_back(static_cast<IItemBillNode*>(NewListedRow(resource, &project).release()));
        bills.back()->SetProperty(kUnmatchedNumber, number);
    }
    return bills;
}

} // namespace VrQdProjectLib
