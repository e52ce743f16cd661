// IBillProject: one estimate, whole. Including this header gives every kind of node but the revision records.
#pragma once

#include "platform/model/fee_tables.h"
#include "platform/model/item_layer.h"
#include "platform/model/purchases.h"
#include "platform/model/settings.h"

#include <string>

namespace trelvo::access {
class CFilePackage;
}

namespace VrQdProjectLib {

class IRevisionList;

inline constexpr std::u16string_view kProjectFileExtension = u".qdp";

// An entry of the project file (docs/project-file.md), before it is compressed.
struct ProjectEntry {
    CString name;
    std::string bytes;

    bool operator==(const ProjectEntry&) const = default;
};

// Its lists keep their addresses for its whole life, through Open and Close too.
class IBillProject final : public IBillNode {
public:
    // An empty tender, with the usual precision records and a few colour tags.
    IBillProject();
    ~IBillProject() override;

    // By which services know the project: no other project object has it. It is not saved.
    const CString& GetKey() const;
    // The project that has the key, or null.
    static IBillProject* FindByKey(const CString& key);
    CString GetName() const;
    bpPhaseTypeEnum GetPhase() const { return GetOption().GetPhase(); }

    IBillOption& GetOption() const;
    // Every page and cost type has one; null for None.
    IItemLayerManager* GetItemLayerManager(bpBillItemTypeEnum page) const;
    ICostItemManager* GetCostItemManager(bpBillItemCostTypeEnum type) const;
    IReckonManager& GetReckonManager() const;
    IMatAndEquipManager& GetMatAndEquipManager() const;
    IRevisionList& GetRevisions() const;
    IProjectTZYJManager& GetAdjustmentBases() const;
    PropertySet& GetSettlementClauses() const;
    ISharePriceList& GetSharePrices() const;
    IAnalysisRcjList& GetAnalysisResources() const;
    IAnalysisRcjDisList& GetAnalysisSplitResources() const;
    // Both are in groupware.h, and empty in a project without a line.
    BillGroupwareLib::ILineCharacter& GetLineCharacter() const;
    BillGroupwareLib::IGroupwareCatalog& GetGroupwareCatalog() const;

    // Bytes that another part of the program keeps in the project file, such as a list of resources. Empty is none.
    const std::string& GetAttachment(const CString& name) const;
    void SetAttachment(const CString& name, std::string bytes);

    // ---- Calculation (docs/calculation.md)

    // Brings every calculated value up to date along the changed paths; returns at once when nothing has changed.
    void Recalculate();
    void RecalculateAll();
    // The bills and consumption records that the last recalculation worked on; none once the project has changed again.
    std::vector<IBillNode*> GetRecalculatedRows() const;
    // Of all pages.
    double GetTotal() const;

    // Grows with every change and every recalculation that follows one, so an answer may be cached against it.
    std::uint64_t GetChangeCount() const;
    // Changed since it was opened or saved. An undo counts as a change.
    bool IsModified() const;
    // The undo histories take back what changes between these two, which nest. Any other change, such as a revision
    // record or an option, stays until the next save.
    void BeginUndoableChange();
    void EndUndoableChange();
    // For a project whose undo histories all stand where they stood at the last save: whether it holds what the file
    // holds. Costs a save's worth of work only after a change outside the histories, once for each state.
    bool IsBackAtSavedState() const;

    // ---- File. Failures throw trelvo::Exception with a message for the user.

    // Reads the whole file, calculates, and holds the file's lock until Close. A failure leaves the project as it was.
    // A file of an earlier version opens as any other.
    void Open(const CString& path);
    // To its own file or, given a path, to that one, which is its own from then on. A failure leaves the last saved
    // file whole and locked.
    void Save(const CString& path = {});
    // Frees the file and empties the project.
    void Close();
    // Empty until it is opened or saved.
    const CString& GetFilePath() const;
    // The file as it was opened; null before Open and after Close.
    const trelvo::access::CFilePackage* GetFilePackage() const;
    // What Save would write now.
    std::vector<ProjectEntry> BuildEntries() const;

    const NodeSchema& GetSchema() const override;

private:
    struct Data;

    void OnChanged() override;
    void ReadEntries(const trelvo::access::CFilePackage& package);
    void TakeContents(IBillProject& other);

    std::unique_ptr<Data> data_;
};

std::unique_ptr<IBillProject> BILLAPI_NewBillProject();

// The names of the entries that a merge reads.
namespace ProjectEntryName {
inline constexpr std::u16string_view kRevisions = u"标准_修订信息.xmdx";
inline constexpr std::u16string_view kPurchases = u"标准_采购材料、设备.xmdx";
inline constexpr std::u16string_view kSharePrices = u"标准_价格共享数据.xmdx";
CString Division(bpBillItemTypeEnum page);
CString Quantities(const IItemLayerNode& lowestLayer);
CString CostItems(bpBillItemCostTypeEnum type);
} // namespace ProjectEntryName

} // namespace VrQdProjectLib
