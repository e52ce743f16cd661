// What the resource panel offers: one shelf for each of its tabs, and how a pick from each reaches the observer.
#pragma once

#include "platform/interfaces/resource_input.h"
#include "platform/libraries/resource_manager.h"
#include "platform/model/model_fwd.h"

#include <functional>

class CResControllerBase;

namespace workbench {

using Library = CommonResManager::IResourceDbObject;

// What the user has chosen in one library.
struct Pick {
    ResControler::ResourceInputKind kind = ResControler::ResourceInputKind::Insert;
    Library* library = nullptr;
    std::vector<int> rows;
    ResControler::IResourceInputObserver::Rations rations; // ticked in the guide
};

struct Shelf {
    enum class Use { Plain, Guide, Estimate, Unmatched };

    CString title;
    Use use = Use::Plain;
    std::vector<Library*> libraries; // never empty
    Library* start = nullptr;
    // Keeps alive what was made from the project for this shelf alone, so a copy outlasts a refresh of the panel.
    std::function<bool(ResControler::IResourceInputObserver&, const Pick&)> deliver;
};

// Either may be null.
struct ShelfSource {
    CResControllerBase* controller = nullptr;
    VrQdProjectLib::IBillProject* project = nullptr;
};

// For texts of resource types, such as "定额" or "配件". Without any: all that the page offers, and the project's own
// lists. A type without a readable library gives no shelf, nor does a list of the project's that cannot be read: why
// is added to `unreadable`.
std::vector<Shelf> MakeShelves(const ShelfSource& source, const std::vector<CString>& types,
                               std::vector<CString>& unreadable);

// The entries in which each blank-separated word stands in the code, the name, the model or the pinyin initials of the
// name, case aside. The one with that very code comes first.
std::vector<int> FindEntries(const Library& library, const CString& text);

} // namespace workbench
