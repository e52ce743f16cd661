// The merge of one trade of another project file into the open one: the building or the installation.
// It replaces the trade's layers, quantities, cost items, fee tables, project information, revision records and shared
// prices, and appends the other project's purchases. It writes the project outside the command manager, on the merge
// worker, and cannot be undone; everything that it takes is read and checked before the first change.
#pragma once

#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"

#include <map>
#include <memory>

namespace VrQdProjectLib {
class IRevisionList;
class IRevisionRecord;
} // namespace VrQdProjectLib

// The trade that a merge replaces, by the bill item type of its main page.
enum class MergeKind {
    Building = 64,
    Installation = 256,
};

// Lines of every kind, and those of them that are cables.
bool IsLineStyle(VrQdProjectLib::bpBillPrjStyleEnum style);
bool IsCableStyle(VrQdProjectLib::bpBillPrjStyleEnum style);

// The project-information value of the key; empty without a project.
CString GetProjectInfoValue(const CString& key, const VrQdProjectLib::IBillProject* project);

class CUnionConsistencyChecker {
public:
    CUnionConsistencyChecker(const VrQdProjectLib::IBillProject& other, const VrQdProjectLib::IBillProject& current);

    // The names of the pricing properties that differ, "、" between them; true when none does.
    bool CompareProperties();
    // The clauses of a settlement must agree as the clause configuration says; false also when it does not load.
    bool CompareSettlementClauses();
    const CString& GetDifferenceText() const { return difference_; }

    // Of the other project: where its clause configuration lies.
    CString GetClauseConfigurationFile() const;

private:
    const VrQdProjectLib::IBillProject& other_;
    const VrQdProjectLib::IBillProject& current_;
    CString difference_;
};

// Which revision records concern the merged trade.
class CUnionRevisionFilter {
public:
    CUnionRevisionFilter(const VrQdProjectLib::IBillProject& other, VrQdProjectLib::IBillProject& current,
                         MergeKind kind)
        : other_(other), current_(current), kind_(kind)
    {}

    bool IsRevisionOfKind(const VrQdProjectLib::IRevisionRecord& record) const;
    // The same, for a record as its XML text: it concerns the trade through the page, the cost table or the fee table
    // that it names.
    static bool IsRevisionTextOfKind(const CString& xmlText, MergeKind kind);
    void RemoveRevisionsOfKind(VrQdProjectLib::IRevisionList& list) const;
    void CopyRevisionsOfKind(const VrQdProjectLib::IRevisionList& from, VrQdProjectLib::IRevisionList& to) const;
    void MergeRevisions() const;

private:
    const VrQdProjectLib::IBillProject& other_;
    VrQdProjectLib::IBillProject& current_;
    MergeKind kind_;
};

class CUnionDisposeObject {
public:
    explicit CUnionDisposeObject(VrQdProjectLib::IBillProject& current);
    ~CUnionDisposeObject();

    // Reads the whole file; a damaged one throws a trelvo::Exception with its reason. False, with a message, for a
    // settlement without its award data.
    bool OpenUnionProject(const CString& path);
    // False, with a message, when the settlement clauses differ; true with a message for properties that differ.
    bool CheckConsistency();
    // False with a message. Whether it has begun to write is HasWritten, whatever the result.
    bool Merge(const CString& path, MergeKind kind);
    bool HasWritten() const { return written_; }
    CString GetMessage() const { return message_; }
    void CloseUnionProject();

private:
    void ImportSharePrices(MergeKind kind);

    VrQdProjectLib::IBillProject& current_;
    std::unique_ptr<VrQdProjectLib::IBillProject> other_;
    CString directory_;
    CString message_;
    MergeKind kind_ = MergeKind::Building;
    bool written_ = false;
};
