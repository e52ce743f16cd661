// Where bills and records may be input. A rule answers the message that refuses the input, or nothing.
#pragma once

#include "platform/libraries/resource_db.h"
#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"
#include "platform/os/desktop.h"

struct InputRefusal {
    CString text; // empty: refused without a word
    CString caption;
    os::MessageIcon icon = os::MessageIcon::Warning;
};

using Refusal = std::optional<InputRefusal>;

// Shows the message, if there is one, and answers whether the input is refused.
bool Refuses(const Refusal& refusal);

inline constexpr char16_t kResourceInputCaption[] = u"资源录入";
inline constexpr char16_t kRecordInputCaption[] = u"录入消耗量";
inline constexpr char16_t kLayerTakesNoRecords[] = u"当前项目划分下不允许录入消耗量！";
inline constexpr char16_t kChooseLowestLayer[] = u"请选择最小级项目划分！";

// The list that takes records at a layer, a bill or a record; null for anything else.
VrQdProjectLib::IWastageManager* RecordListAt(VrQdProjectLib::IBillNode* node);

// A tender's released bill of quantities is complete; the bidder may add only measures.
bool IsClosedToNewBills(const VrQdProjectLib::IBillProject* project, VrQdProjectLib::bpBillItemTypeEnum page);
Refusal RefusalOfReleasedBills(const VrQdProjectLib::IBillProject* project, VrQdProjectLib::bpBillItemTypeEnum page);
// For new bills at a layer, a bill or a record.
Refusal RefusalOfBillsAt(const VrQdProjectLib::IBillNode& node);
// An unmatched bill of demolition work goes only where such work is, and any other only elsewhere.
Refusal RefusalOfDemolitionKind(const VrQdProjectLib::IBillNode* listed, const VrQdProjectLib::IBillNode& target);

// These are for new records under a bill, which may be null. Equipment passes the check phase and the lock.
Refusal RefusalOfDeletedBill(const VrQdProjectLib::IItemBillNode* bill);
Refusal RefusalOfClosedBill(const VrQdProjectLib::IItemBillNode* bill, bool isEquipment);
Refusal RefusalOfLumpSum(const VrQdProjectLib::IItemBillNode* bill);
// All three, as the guides ask them.
Refusal RefusalOfRecordsUnder(const VrQdProjectLib::IItemBillNode* bill, bool isEquipment = false);

// For rows of a library that would go beside a sub-record.
Refusal RefusalUnderCompositeOwner(const VrQdProjectLib::IWastNode& record,
                                   const CommonResManager::IResourceDbObject& library, const std::vector<int>& rows);
