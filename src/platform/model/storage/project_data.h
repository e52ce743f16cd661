// What a project holds; only the project and its file see it.
#pragma once

#include "platform/foundation/files.h"
#include "platform/foundation/package/file_package.h"
#include "platform/model/calculation/calculation.h"
#include "platform/model/groupware.h"
#include "platform/model/project.h"
#include "platform/model/revisions.h"

#include <map>

namespace VrQdProjectLib {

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
    bool modified = false;

    CString path;
    trelvo::commkit::CFileMonopolize lock;
    std::unique_ptr<trelvo::access::CFilePackage> package;
};

} // namespace VrQdProjectLib
