/*
 * Works out which resource libraries a page offers and in which library each kind opens. Texts of
 * resource types pass through kOffers to become library kinds, purchases dropping out unless the
 * project qualifies, and the outcome is kept as the display list. The starting library is sought
 * by name, a remembered one ahead of the project's default, and the first library of the shelf is
 * the last resort.
 */
#include "platform/editing/resource_controller.h"

#include "platform/libraries/resource_manager.h"
#include "platform/libraries/system_config.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using CommonResManager::IResourceDbObject;
using Kind = CResControllerBase::Kind;

namespace {

struct Offer {
    bpResTypeEnum type;
    Kind kind;
    // None means that the offer stands without asking the project.
    bpResTypeEnum neededPurchase = bpResTypeEnum::None;
};

constexpr Offer kOffers[] = {
    {bpResTypeEnum::Ration, Kind::Ration},
    {bpResTypeEnum::MainMaterial, Kind::Material},
    {bpResTypeEnum::Equipment, Kind::Equipment},
    {bpResTypeEnum::Resources, Kind::Rcj},
    {bpResTypeEnum::Bill, Kind::Bill},
    {bpResTypeEnum::BillGuide, Kind::BillGuide},
    {bpResTypeEnum::PurchasedMaterial, Kind::PurchasedMaterial, bpResTypeEnum::MainMaterial},
    {bpResTypeEnum::PurchasedEquipment, Kind::PurchasedEquipment, bpResTypeEnum::Equipment},
};

bool OffersPurchases(const IBillProject* project, bpResTypeEnum kind)
{
    // The phase is tested first, so purchases are counted only in a project that may offer them.
    return BillProjectIsTouBiaoPhaseOrSGTType(project) &&
           GetMatOrEquipCount(&project->GetMatAndEquipManager(), kind) > 0;
}

// The guide shows the bill libraries.
Kind ShelfOf(Kind kind) { return kind == Kind::BillGuide ? Kind::Bill : kind; }

// The number is an index into DEFAULTRESINFO::texts. Places 4, 5 and 8 belong to no kind here.
constexpr std::pair<Kind, size_t> kPlaces[] = {
    {Kind::Bill, 0}, {Kind::Ration, 1}, {Kind::Material, 2}, {Kind::Equipment, 3}, {Kind::Rcj, 6}, {Kind::BillGuide, 7},
};

const size_t* PlaceOf(Kind kind)
{
    const auto* found = std::ranges::find(kPlaces, kind, &std::pair<Kind, size_t>::first);
    return found == std::end(kPlaces) ? nullptr : &found->second;
}

} // namespace

const CString& DEFAULTRESINFO::Of(Kind kind) const
{
    // Static, because Of returns a reference, which must outlive the call for a kind without a
    // place as well.
    static const CString kNone;
    const size_t* place = PlaceOf(kind);
    return place ? texts.at(*place) : kNone;
}

void DEFAULTRESINFO::Set(Kind kind, CString name)
{
    if (const size_t* place = PlaceOf(kind))
        texts.at(*place) = std::move(name);
}

void CResControllerBase::SetResDisplayList(const CString& displayName)
{
    kinds_ = KindsOfResourceTypes(vrqd::CSystemConfig::Shared().GetResourceTypes(displayName));
}

std::vector<Kind> CResControllerBase::KindsOfResourceTypes(const std::vector<CString>& resourceTypes) const
{
    std::vector<Kind> kinds;
    for (const CString& text : resourceTypes) {
        // A text that matches no offer is skipped. Repeated texts give repeated kinds.
        const Offer* offer = std::ranges::find(kOffers, TextTobpResTypeEnum(text), &Offer::type);
        if (offer != std::end(kOffers) &&
            (offer->neededPurchase == bpResTypeEnum::None || OffersPurchases(project_, offer->neededPurchase)))
            kinds.push_back(offer->kind);
    }
    return kinds;
}

void CResControllerBase::MemorySelResDbObject(const IResourceDbObject& library)
{
    // Replaces the name remembered before for the same library type; the other types keep theirs.
    remembered_[library.GetDbType()] = library.GetName();
}

IResourceDbObject* CResControllerBase::GetStartLibrary(Kind kind) const
{
    const auto* libraries = ResControler::IResouceDbControler::Shared().GetLibraries(ShelfOf(kind));
    // A preferred name that finds no library is no failure: the first library of the shelf is
    // taken instead.
    if (IResourceDbObject* preferred = libraries->FindDbObject(PreferredLibraryName(kind)))
        return preferred;
    return libraries->GetCount() > 0 ? libraries->GetAt(0)->GetDbObject() : nullptr;
}

// A library is remembered by its shelf, so that the guide and the bills go on from the same one.
CString CResControllerBase::PreferredLibraryName(Kind kind) const
{
    if (const auto remembered = remembered_.find(ShelfOf(kind)); remembered != remembered_.end())
        return remembered->second;
    return defaults_.Of(kind);
}
