// What a project holds; only the project and its file see it.
#pragma once

#include "platform/foundation/files.h"
#include "platform/foundation/package/file_package.h"
#include "platform/model/calculation/calculation.h"
#include "platform/model/groupware.h"
#include "platform/model/project.h"
#include "platform/model/revisions.h"

#include <map>
#include <optional>

namespace VrQdProjectLib {

// A hash of each entry's bytes, by the entry's name.
using EntryDigest = std::map<CString, std::size_t>;

struct IBillProject::Data {
    IBillOption option;
    std::map<bpBillItemTypeEnum, IItemLayerManager> pages;
    std::map<bpBillItemCostTypeEnum, ICostItemManager> costItems;
    IReckonManager feeTables;
    IMatAndEquipManager purchases;
    IRevisionList revisions;
    IProjectTZYJManager adjustmentBases;
    PropertySet settlementClauses;
    ISharePriceList sharePrices;
    IAnalysisRcjList analysisResources;
    IAnalysisRcjDisList analysisSplitResources;
    BillGroupwareLib::ILineCharacter line;
    BillGroupwareLib::IGroupwareCatalog components;
    std::map<CString, std::string> attachments;

    CString key;
    std::optional<Calculation> calculation;
    std::uint64_t changeCount = 0;
    // The change count that the last recalculation left: its rows are the recalculated ones until the next change.
    std::uint64_t calculatedAt = 0;
    bool modified = false;
    int undoableDepth = 0;
    bool changedOutsideUndo = false;
    // Of the entries last saved; until the first save they are the opened package's.
    std::optional<EntryDigest> savedDigest;
    // Whether the project matched them at a change count.
    mutable std::optional<std::pair<std::uint64_t, bool>> savedStateAnswer;

    CString path;
    trelvo::commkit::CFileMonopolize lock;
    std::unique_ptr<trelvo::access::CFilePackage> package;
};

} // namespace VrQdProjectLib
