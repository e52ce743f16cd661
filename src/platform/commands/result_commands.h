// The bases of the commands that enter the results of a statistics run or of a replacement dialog. They say what the
// views read afterwards; Apply comes with the kind of result.
#pragma once

#include "platform/commands/project_command.h"
#include "platform/commands/replace_info.h"
#include "platform/libraries/resource_manager.h"
#include "platform/model/kinds.h"

namespace BillGroupwareLib {
class CStatResultList;
}

// The line statistics: gives each bill of the page that a result names its quantity and sources, and the quotas of the
// result in place of those that the earlier run made, all in one undo step. An empty list changes nothing, and the
// command fails. A quota that the library lacks is passed over; unpriced lines become main materials.
class CCmd_InputGroupWareResult : public ProjectCommand {
public:
    using Library = CommonResManager::IResourceDbObject;

    // The bill library is not needed; it names where the page's bills came from. The results are copied.
    CCmd_InputGroupWareResult(IBillProject& project, IItemLayerManager& page,
                              const BillGroupwareLib::CStatResultList& results, Library* bills, Library* rations);
    ~CCmd_InputGroupWareResult() override;

    Nodes GetRemovedWastageArray() const { return GetRemovedNodes(); }

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    IBillProject& project_;
    IItemLayerManager& page_;
    std::unique_ptr<BillGroupwareLib::CStatResultList> results_;
    Library* rations_;
};

// The same in a ration-priced project, which has no bill library.
class CCmd_InputDeStatResult : public CCmd_InputGroupWareResult {
public:
    CCmd_InputDeStatResult(IBillProject& project, IItemLayerManager& page,
                           const BillGroupwareLib::CStatResultList& results, Library* rations)
        : CCmd_InputGroupWareResult(project, page, results, nullptr, rations)
    {}
};

// A result of the steel statistics: so much of a bill (kind 8) or a quota (kind 0) of a library for a layer.
struct CStatSteelRatItem {
    static constexpr int kBill = 8;
    static constexpr int kRation = 0;

    VrQdProjectLib::IItemLayerNode* node = nullptr;
    CString code;
    CString library;
    double amount = 0;
    int kind = kRation;
};
using CStatSteelRatItems = std::vector<CStatSteelRatItem>;

// Puts the steel results into their layers: a bill into the layer, a quota under the bill before it or, without one,
// into the layer. What an earlier run put there is given the new amount instead of being doubled. An entry that no
// library has is passed over; the command fails when none went in.
class CCmd_InputSteelRatStatResult : public ProjectCommand {
public:
    using Libraries = const CommonResManager::CResourceLibAgentList*;

    CCmd_InputSteelRatStatResult(IBillProject& project, CStatSteelRatItems results, Libraries bills, Libraries rations,
                                 VrQdProjectLib::bpBillItemTypeEnum page, bool wholeProject);

    // The layers that the user chose; empty for the whole project.
    void SetItemLayers(std::vector<IItemLayerNode*> layers) { layers_ = std::move(layers); }
    bool IsStatAllPrj() const { return wholeProject_; }

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    IWastNode* PutRation(ProjectEdit& edit, IWastageManager& list, const CStatSteelRatItem& result);

    IBillProject& project_;
    CStatSteelRatItems results_;
    Libraries bills_;
    Libraries rations_;
    VrQdProjectLib::bpBillItemTypeEnum page_;
    bool wholeProject_;
    std::vector<IItemLayerNode*> layers_;
};

// Replaces resource lines of quotas.
class CCmd_BatchReplaceRcjWastNode : public ProjectCommand {
public:
    explicit CCmd_BatchReplaceRcjWastNode(ReplaceRcjInfos lines);

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    ReplaceRcjInfos lines_;
};

// Replaces resource lines, main materials and equipment.
class CCmd_BatchReplaceWastNode : public ProjectCommand {
public:
    explicit CCmd_BatchReplaceWastNode(ReplaceResults results);

    // The quotas whose lines it replaced, each once.
    Nodes GetRatOperArray() const;
    // The records that it put in, and those that they replaced.
    Nodes GetDoOperArray() const;
    Nodes GetUndoOperArray() const;

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    ReplaceResults results_;
};
