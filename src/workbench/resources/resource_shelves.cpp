/*
 * Builds the shelves that the browser shows as tabs, and searches a library for typed text.
 * MakeShelves turns the controller's display list or a filter's words into shelves over shared
 * libraries, and for a whole page puts the project's own lists in front as libraries made on the
 * spot. Each shelf carries the function that hands its picks to the observer, and for the made
 * libraries that function also keeps the data alive. A maker with nothing to show returns a shelf
 * without libraries, which MakeShelves drops at the end.
 */
#include "workbench/resources/resource_shelves.h"

#include "platform/editing/resource_controller.h"
#include "platform/foundation/exception.h"
#include "platform/foundation/text.h"
#include "platform/libraries/listed_resources.h"
#include "platform/libraries/node_loading.h"
#include "platform/model/item_bill.h"

#include <algorithm>

using namespace VrQdProjectLib;
using CommonResManager::KqResourceDbType;
using ResControler::IResourceInputObserver;
using ResControler::ResourceInputKind;

namespace workbench {

namespace {

constexpr char16_t kParts[] = u"配件";

bool DeliverRows(IResourceInputObserver& observer, const Pick& pick)
{
    return observer.OnInputResources(pick.kind, pick.library, pick.rows);
}

bool DeliverGuided(IResourceInputObserver& observer, const Pick& pick)
{
    // Takes one bill, the first picked row, along with its rations; the rows must not be empty.
    return observer.OnInputBill(pick.library, pick.rows.front(), pick.rations);
}

void AddLibraries(Shelf& shelf, KqResourceDbType type)
{
    const auto& agents = *ResControler::IResouceDbControler::Shared().GetLibraries(type);
    for (int i = 0; i < agents.GetCount(); ++i) {
        // An agent that gives no library is passed over. The function appends, so that several
        // types can share one shelf.
        if (Library* library = agents.GetAt(i)->GetDbObject())
            shelf.libraries.push_back(library);
    }
}

Shelf ShelfOver(const std::shared_ptr<Library>& library, Shelf::Use use, auto deliver)
{
    // The shelf lists the library by raw pointer only. The captured shared pointer is what owns
    // it, so the library lives as long as some copy of this deliver function.
    return {library->GetName(),
            use,
            {library.get()},
            library.get(),
            [library, deliver](IResourceInputObserver& observer, const Pick& pick) { return deliver(observer, pick); }};
}

Shelf LibraryShelf(const ShelfSource& source, KqResourceDbType type)
{
    // Purchases have no shared library; theirs is made from the project, and without a project the
    // empty shelf is dropped later.
    if (type == KqResourceDbType::PurchasedMaterial || type == KqResourceDbType::PurchasedEquipment)
        return source.project ? ShelfOver(NewPurchaseLibrary(*source.project, type), Shelf::Use::Plain, DeliverRows)
                              : Shelf();
    const bool guide = type == KqResourceDbType::BillGuide;
    Shelf shelf{.title = ResourceDbTypeToText(type),
                .use = guide ? Shelf::Use::Guide : Shelf::Use::Plain,
                .deliver = guide ? DeliverGuided : DeliverRows};
    // A guide shelf shows the ordinary bill libraries. Only its title, use, delivery and start
    // library go by the guide type.
    AddLibraries(shelf, guide ? KqResourceDbType::Bill : type);
    if (type == KqResourceDbType::Ration)
        AddLibraries(shelf, KqResourceDbType::CommissioningRation);
    shelf.start = source.controller ? source.controller->GetStartLibrary(type) : nullptr;
    // Without a remembered library the first one opens; start stays null only if the shelf has
    // none.
    if (!shelf.start && !shelf.libraries.empty())
        shelf.start = shelf.libraries.front();
    return shelf;
}

// The project's own lists are shown as libraries too, with the quantity in the place of the model.
void AddListed(Library& library, const CString& code, const CString& name, const CString& unit, const CString& note)
{
    KqResLib::IResourceItem& item = *library.NewItem(library.GetTopFolder(), -1);
    item.code = code;
    item.name = name;
    item.unit = unit;
    // A quantity of 12 shows as "(12)", and an empty note adds no brackets.
    item.spec = note.IsEmpty() ? note : u"(" + note + u")";
}

Shelf EstimateShelf(const IBillProject& project)
{
    const ListedResources listed = GetListedResources(project, kEstimateResources);
    if (listed.empty())
        return {};
    const std::shared_ptr<Library> library = Library::Create(KqResourceDbType::Bill, kEstimateResources);
    for (const ListedResource& resource : listed) {
        const KqResLib::IResourceItem* item = FindLibraryEntry(resource).item;
        // A resource that no library knows is still added, with its code and no name. The picked
        // row serves as an index into the list, so skipping one would shift all that follow: row 2
        // must remain the third resource.
        AddListed(*library, resource.code, item ? item->name : u"", item ? item->unit : u"", resource.quantity);
    }
    library->NotifyChanged();
    return ShelfOver(library, Shelf::Use::Estimate, [listed](IResourceInputObserver& observer, const Pick& pick) {
        // Hands over the first picked row alone, as XML, and the observer's answer is the result
        // of the delivery. The list is captured by value, so it doesn't depend on the project
        // staying unchanged.
        return observer.CanInputResource(ListedResourcesToXml({listed.at(pick.rows.front())}));
    });
}

Shelf UnmatchedShelf(const IBillProject& project)
{
    // Shared because a std::function must be copyable, which a vector of unique pointers is not.
    // The nodes live as long as a copy of the delivery does, and the observer gets only plain
    // pointers to them.
    const auto bills = std::make_shared<std::vector<std::unique_ptr<IItemBillNode>>>(NewUnmatchedBills(project));
    if (bills->empty())
        return {};
    const std::shared_ptr<Library> library = Library::Create(KqResourceDbType::Bill, kUnmatchedBills);
    // Row and bill must stay in step here too, as the delivery looks the bills up by row.
    for (const auto& bill : *bills)
        AddListed(*library, bill->GetCode(), bill->GetName(), bill->GetUnit(), bill->IsDemolition() ? u"拆除" : u"");
    library->NotifyChanged();
    return ShelfOver(library, Shelf::Use::Unmatched, [bills](IResourceInputObserver& observer, const Pick& pick) {
        std::vector<IBillNode*> picked;
        for (const int row : pick.rows)
            picked.push_back(bills->at(row).get());
        const bool replaces = pick.kind == ResourceInputKind::Replace;
        // Every kind but Replace is reported as InsertUnmatched.
        return observer.OnInputUnmatchedBills(replaces ? pick.kind : ResourceInputKind::InsertUnmatched, picked);
    });
}

// A list that cannot be read gives no shelf.
Shelf ListShelf(Shelf (*make)(const IBillProject&), const IBillProject& project, std::vector<CString>& unreadable)
{
    try {
        return make(project);
    } catch (const trelvo::Exception& failure) {
        // The reason goes to the caller and the other shelves are still made. Exceptions of other
        // types pass through.
        unreadable.push_back(failure.GetMessage());
        return {};
    }
}

std::vector<KqResourceDbType> LibraryTypesOf(const std::vector<CString>& types)
{
    std::vector<KqResourceDbType> found;
    for (const CString& text : types) {
        if (text == kParts)
            found.insert(found.end(), {KqResourceDbType::Equipment, KqResourceDbType::Material});
        else if (const auto type = CommonResManager::TextToResourceDbType(text))
            found.push_back(*type);
    }
    return found;
}

} // namespace

std::vector<Shelf> MakeShelves(const ShelfSource& source, const std::vector<CString>& types,
                               std::vector<CString>& unreadable)
{
    // With neither types nor a controller there are no kinds, and the result is empty.
    const bool wholePage = types.empty() && source.controller;
    const std::vector<KqResourceDbType> kinds =
        wholePage ? source.controller->GetResDisplayList() : LibraryTypesOf(types);
    std::vector<Shelf> shelves;
    shelves.reserve(kinds.size() + 2);
    for (const KqResourceDbType kind : kinds)
        shelves.push_back(LibraryShelf(source, kind));
    // The project's lists hold bills, so they appear only on a page that takes bills.
    if (wholePage && source.project && std::ranges::count(kinds, KqResourceDbType::Bill) > 0) {
        shelves.insert(shelves.begin(), ListShelf(EstimateShelf, *source.project, unreadable));
        // Inserted second and therefore first in the result: unmatched bills, then estimates, then
        // the libraries in the order of their kinds.
        shelves.insert(shelves.begin(), ListShelf(UnmatchedShelf, *source.project, unreadable));
    }
    std::erase_if(shelves, [](const Shelf& shelf) { return shelf.libraries.empty(); });
    return shelves;
}

std::vector<int> FindEntries(const Library& library, const CString& text)
{
    // The names below go through the same conversion and upper case, so that differences of width
    // or case don't prevent a match.
    const CString typed = bill::toolkit::CCommonToolkit::DBCtoSBCEx(text).Trimmed().Upper();
    const std::vector<CString> words = typed.Split(u' ');
    const KqResLib::IResourceItem* exact = library.FindItemByCode(typed);
    std::vector<int> ids;
    // An entry whose code is the whole typed text leads the result; the loop leaves it out so that
    // it doesn't appear twice.
    if (exact)
        ids.push_back(exact->id);
    for (int id = 0; id < library.GetItemCount(); ++id) {
        const KqResLib::IResourceItem& item = *library.GetItem(id);
        const CString name = bill::toolkit::CCommonToolkit::DBCtoSBCEx(item.name + u" " + item.spec);
        const CString texts = (item.code + u" " + name + u" " + trelvo::commkit::PinyinInitials(name)).Upper();
        if (&item != exact &&
            std::ranges::all_of(words, [&texts](const CString& word) { return texts.Contains(word); }))
            ids.push_back(id);
    }
    return ids;
}

} // namespace workbench
