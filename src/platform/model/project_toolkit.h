// Questions about a project and its nodes. A null project or node answers false, null or nothing.
#pragma once

#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"

#include <functional>
#include <vector>

namespace bill::toolkit::CPrjInfoToolkit {

using VrQdProjectLib::IBillNode;
using VrQdProjectLib::IBillProject;

// By the phase: Tender; Audit; WorksBudget; FullScopeBudget (the check phase); either of those two budgets.
bool BillProjectIsTouBiaoPhase(const IBillProject* project);
bool BillProjectIsShenHePhase(const IBillProject* project);
bool BillProjectIsJAYsPhase(const IBillProject* project);
bool BillProjectIsQKJYsPhase(const IBillProject* project);
bool BillProjectIsSGTPhase(const IBillProject* project);
// Settlement or Audit.
bool BillProjectIsSettlementPhase(const IBillProject* project);
// In the tender phase, or of the type DrawingBudget.
bool BillProjectIsTouBiaoPhaseOrSGTType(const IBillProject* project);
// An electronic title: of the type BillOfQuantities.
bool BillProjectIsEletitle(const IBillProject* project);

// By the project information: PricingMode is "定额计价"; EstimateKind is "概预算".
bool BillProjectIsDEJJ(const IBillProject* project);
bool BillProjectIsGYSPhase(const IBillProject* project);
// "是" under ReadOnly; Released; ImportedFromRelease; FixedUnitPrices; TenderToBid.
bool BillProjectIsReadOnly(const IBillProject* project);
bool BillProjectIsReleaseDZBS(const IBillProject* project);
bool BillProjectIsImportReleaseDZBS(const IBillProject* project);
bool BillProjectIsFixZHDJ(const IBillProject* project);
bool BillProjectIsZBTOTBBJ(const IBillProject* project);
// "是" under FromEstimate, and under FromRegionalEstimate; and the same while the project is still in the tender phase.
bool CheckIsGsToBillProject(const IBillProject* project);
bool CheckIsHnGsToBillProject(const IBillProject* project);
bool BillProjectIsGSTOBILL(const IBillProject* project);
bool BillProjectIsHnGSTOBILL(const IBillProject* project);

bool CheckPluginName(const IBillProject* project, const CString& name);
// Line projects set their transport and terrain in batches.
bool IsAllowUsingBatchOfTrafficOrZhdxbl(const IBillProject* project);

// The node itself, or the nearest above it.
VrQdProjectLib::IItemLayerNode* GetItemLayer(const IBillNode* node);
VrQdProjectLib::IItemBillNode* GetItemBillNodeByWast(const IBillNode* node);
// The top layer that the layer stands under: on a measures page, its group.
VrQdProjectLib::IItemLayerNode* GetUnableRootItemLayerNode(const VrQdProjectLib::IItemLayerNode* layer);
// The lowest layers, in the order of the tree.
std::vector<VrQdProjectLib::IItemLayerNode*> GetMiniItemLayer(const VrQdProjectLib::IItemLayerManager* layers);
// The layer, or one above it, came with the tender's released bill of quantities.
bool IsDZBSImport(const IBillProject* project, const VrQdProjectLib::IItemLayerNode* layer);

// Whether the node is or holds a record of that kind that is not deleted. Ration stands for both kinds of quota.
bool IsExistObjectWastage(const IBillNode* node, VrQdProjectLib::bpResTypeEnum kind);
bool CheckExistUserDefineResource(const IBillNode* node, bool includeBills);
// Of the purchased records.
int GetMatOrEquipCount(const VrQdProjectLib::IBillManager* purchases, VrQdProjectLib::bpResTypeEnum kind);

inline constexpr std::u16string_view kNoOutlayId = u"-1";
// The key of the fee table of that name, or kNoOutlayId.
CString GetOutlayIDByName(const VrQdProjectLib::IReckonManager* tables, const CString& name);
// The kind, such as "线材", of the transport type of that name; empty for an unknown one.
CString GetTrafficType(const IBillProject* project, const CString& name);
// The per cent by which the record's price may move before the settlement adjusts it: the settlement clause
// "人工风险幅度", "材料风险幅度" or "机械风险幅度".
double GetRcjPriceRule(const IBillProject* project, const VrQdProjectLib::IWastNode* record);

// Projects with the same prefix can paste each other's rows.
CString GetClipboardPrefixName(const IBillProject* project);
// What a template of the project for that trade or page is called.
CString GetSaveTempleName(const IBillProject* project, const CString& subject);

// The sequence codes, "001" and on for each code in the order of the tree, of the page's bills whose code would change.
// With `keepShared`, bills that now share their code and sequence code get one number again.
struct SequenceCodeChange {
    VrQdProjectLib::IItemBillNode* bill;
    CString sequenceCode;
};
std::vector<SequenceCodeChange> PlanSequenceCodes(const VrQdProjectLib::IItemLayerManager* page, bool keepShared);
// The same for these bills, each handed to `renumber` with its new code before the next one is looked at, so that a
// command changes it while its memory is at hand.
void PlanSequenceCodes(const std::vector<VrQdProjectLib::IItemBillNode*>& bills, bool keepShared,
                       const std::function<void(VrQdProjectLib::IItemBillNode&, CString)>& renumber);
// Gives each bill without a sequence code, or with the full code of an earlier bill, the next free one of its code,
// outside any command. Bills of earlier phases and released ones keep theirs.
void SortItemBillCode(IBillProject* project);

} // namespace bill::toolkit::CPrjInfoToolkit

namespace bill::toolkit::CToolKit {

// False for a record that must stay in its list: one with a release flag or from an earlier phase.
bool IsWastageCanDeleteOrCut(const VrQdProjectLib::IWastNode* record, const VrQdProjectLib::IBillProject* project);

} // namespace bill::toolkit::CToolKit
