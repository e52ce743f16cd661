// Each command does its job, names a focus that is in the project, and is undone to the very same nodes and bytes.
#include "small_estimate.h"

#include "platform/commands/bill_code_command.h"
#include "platform/commands/bill_commands.h"
#include "platform/commands/bill_detail_commands.h"
#include "platform/commands/input_commands.h"
#include "platform/commands/item_layer_commands.h"
#include "platform/commands/purchase_commands.h"
#include "platform/commands/quantity_commands.h"
#include "platform/commands/ration_commands.h"
#include "platform/commands/resource_commands.h"
#include "platform/commands/result_commands.h"
#include "platform/commands/setting_commands.h"
#include "platform/commands/wastage_commands.h"
#include "platform/libraries/resource_db.h"
#include "platform/model/purchases.h"
#include "platform/model/quantity_formula.h"
#include "platform/model/settings.h"

#include <random>

using namespace VrQdProjectLib;
using namespace trelvo::commkit;

namespace {

using E = SmallEstimate;

// One row of a table test. The functions are plain pointers, so the lambdas below capture nothing
// and reach the project through their argument alone.
struct Case {
    const char* name;
    // May prepare the project; what is remembered is the project as this leaves it.
    CommandPtr (*build)(E&);
    // What the user sees afterwards.
    CString (*look)(E&);
    const char* expected;
    // The names of the focused rows after execute and after undo.
    const char* focus;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// message instead of the bytes of the struct.
void PrintTo(const Case& each, std::ostream* stream) { *stream << each.name; }

// Returns the base pointer on purpose: a lambda converts to the function pointer in Case only if
// its return type is exactly CommandPtr, so a pointer to the concrete command would not compile
// there.
template <class Command, class... Arguments>
CommandPtr New(Arguments&&... arguments)
{
    return std::make_unique<Command>(std::forward<Arguments>(arguments)...);
}

// Makes one undo step of two commands that run in the order given. Both are built before either
// runs, so the second may still refer to rows that the first will delete. The members are pushed
// one by one because an initializer list cannot give up move-only pointers.
template <class Union = CCmd_UnionCommand>
CommandPtr Both(CommandPtr first, CommandPtr second)
{
    CommandList members;
    members.push_back(std::move(first));
    members.push_back(std::move(second));
    return New<Union>(std::move(members));
}

// Fills the clipboard and hands the project back, so that copying and building the paste fit into
// one expression.
E& Copied(E& e, const ProjectEdit::Nodes& nodes)
{
    e.clipboard.Copy(u"行", nodes);
    return e;
}

// After this the rows already in the project count as coming from an earlier phase. Deleting them
// then marks them instead of removing them, and rows added later belong to the settlement.
E& Settled(E& e)
{
    e.EnterPhase(bpPhaseTypeEnum::Settlement);
    return e;
}

// Sets the flag directly, without a command, so it is part of the state that the undo has to
// return to.
template <class Row>
Row& Flagged(Row& row, WastageEditEnum flag)
{
    row.Set(flag, true);
    return row;
}

// An empty field still takes its place between the commas: ",,,0103,010301" means that the first
// three rows have no number.
CString Texts(std::u16string_view key, std::initializer_list<const IBillNode*> nodes)
{
    std::vector<CString> texts;
    for (const IBillNode* node : nodes)
        texts.push_back(node->GetText(key));
    return CString::Join(texts, u",");
}

// The children of the top layer, then those of the yard, with a bar between them. A row that moves
// between the two levels changes sides.
CString Layers(E& e) { return E::Names(e.top.GetChildLayers()) + u"|" + E::Names(e.yard.GetChildLayers()); }
// In these lists a cross before a name marks a row that is deleted but still standing in its
// place.
CString Bills(E& e) { return E::Names(e.hall.GetBills()) + u"|" + E::Names(e.room.GetBills()); }
// The middle part reads the sub-records of the laying quota through the fixture's reference, so it
// still shows the pipe when the quota itself has been taken out of the project.
CString Records(E& e)
{
    return E::Names(e.digging.GetWastages()) + u"|" + E::Names(e.laying.GetSubRecords()) + u"|" +
           E::Names(e.wall.GetWastages());
}
// Untouched, this reads 10,10,30,50,1,5. The laying quota is not listed, but its quantity of 20
// shows in the pipe, which is 1.5 times as much: 30.
CString Quantities(E& e) { return Texts(u"数量", {&e.digging, &e.byHand, &e.pipe, &e.cable, &e.pump, &e.bricks}); }
// Begins with the separator, so it can be appended directly to another view.
CString Clipboard(E& e) { return u"|" + e.clipboard.GetLastDataItemType(); }
CString Numbers(E& e, std::u16string_view key) { return Texts(key, {&e.top, &e.hall, &e.room, &e.yard, &e.road}); }
// One field of each record of a list, joined by blanks.
CString Column(const IBillManager& list, std::u16string_view key)
{
    std::vector<CString> texts;
    for (int index = 0; index < list.GetCount(); ++index)
        texts.push_back(list.GetAt(index)->GetText(key));
    return CString::Join(texts, u" ");
}
CString Characters(E& e)
{
    return Column(e.digging.GetCharacters(), u"特征名称") + u"|" + Column(e.wall.GetCharacters(), u"特征名称");
}
CString Contents(E& e)
{
    return Column(e.digging.GetContents(), u"名称") + u"|" + Column(e.wall.GetContents(), u"名称");
}
IMatAndEquipManager& Purchases(E& e) { return e.project.GetMatAndEquipManager(); }
CString Bought(E& e) { return Column(Purchases(e), u"名称") + u"|" + Column(Purchases(e), u"市场价"); }
CString Lines(const IWastRatNode& ration) { return Column(ration.GetResources(), u"编码"); }

// An entry of the shipped libraries, with the library that holds it.
struct Shipped {
    // Commands take the library and the id together, because an id is looked up in the library it
    // came from.
    InputCommand::Library& library;
    int id;
};
Shipped Entry(CommonResManager::KqResourceDbType type, const CString& code)
{
    const auto entry = ResControler::IResouceDbControler::Shared().FindEntry(type, {}, code);
    EXPECT_TRUE(entry) << code;
    return {*entry.library, entry.item->id};
}
// The code R01 serves only to find the library; the cast to a reference throws if that library is
// of another kind.
const CommonResManager::IRcjDbObject& Resources()
{
    return dynamic_cast<const CommonResManager::IRcjDbObject&>(
        Entry(CommonResManager::KqResourceDbType::Rcj, u"R01").library);
}
// Ids from here go with the library that Resources() returns.
int ResourceId(const CString& code) { return Entry(CommonResManager::KqResourceDbType::Rcj, code).id; }

// The library's quota, entered behind the wall's bricks.
IWastRatNode& Entered(E& e, const CString& code)
{
    // The quota is entered by a command that runs at once and so becomes a step of its own. The
    // state remembered afterwards includes it, and undoing the command under test leaves it in
    // place.
    const Shipped quota = Entry(CommonResManager::KqResourceDbType::Ration, code);
    e.Run<CCmd_InputQuantityWastResource>(e.wall.GetWastages(), &e.bricks, quota.library, std::vector{quota.id},
                                          InputEvents{});
    // The bricks are the wall's last record, so what was entered behind them is now the last one.
    return static_cast<IWastRatNode&>(*e.wall.GetWastages().GetLast());
}

// In every table the focus text holds the name after execution, a blank, and the name after the
// undo. A renamed layer therefore shows its new name first and its old one second.
const Case kLayerCases[] = {
    {"Rename", [](E& e) { return New<CCmd_ModifyItemLayerNode>(e.hall, u"项目名称", u"通信楼"); }, Layers,
     "通信楼 配电室 站区|道路", "通信楼 主控楼"},
    {"DeleteContractBillsInPlace",
     [](E& e) { return New<CCmd_ModifyItemLayerNode>(Settled(e).top, KeyOf(ItemLayerNodeEnum::ContractBills), u""); },
     [](E& e) { return Bills(e) + u"|" + e.top.GetText(u"合价"); }, "×挖土方 ×回填|×砌墙|0", "建筑工程 建筑工程"},
    {"MarkDemolition", [](E& e) { return New<CCmd_BatchModifyItemLayerNode>(e.yard, u"拆除项目", u"1"); },
     [](E& e) { return Numbers(e, u"拆除项目"); }, "0,0,0,1,1", "站区 站区"},
    {"UnmarkDemolition",
     [](E& e) {
         // The wall carries the mark as well as its layer; unmarking the layer has to clear both.
         Flagged(e.wall, WastageEditEnum::Demolition);
         return New<CCmd_BatchModifyItemLayerNode>(Flagged(e.room, WastageEditEnum::Demolition), u"拆除项目", u"0");
     },
     [](E& e) {
         return Texts(u"拆除项目", {&e.room, &e.wall});
     },
     "0,0", "配电室 配电室"},
    {"InsertBeside", [](E& e) { return New<CCmd_InsertItemLayerNode>(e.top.GetChildLayers(), &e.hall); }, Layers,
     "主控楼 新建项目划分 配电室 站区|道路", "新建项目划分 主控楼"},
    {"InsertFirst", [](E& e) { return New<CCmd_InsertItemLayerNode>(e.yard.GetChildLayers(), nullptr); }, Layers,
     "主控楼 配电室 站区|新建项目划分 道路", "新建项目划分 道路"},
    {"FirstChildTakesTheBills",
     [](E& e) {
         // A layer with child layers holds no bills itself, so the first child takes them over.
         // The rate of 80 is set so that a total which lost or doubled it on the way would be
         // noticed below.
         e.hall.Set(ItemLayerNodeEnum::Rate, 80);
         return New<CCmd_InsertItemLayerNode>(e.hall.GetChildLayers(), nullptr);
     },
     [](E& e) {
         EXPECT_EQ(e.project.GetTotal(), e.rememberedTotal);
         return Bills(e) + u"|" + E::Names(e.hall.GetChildLayers().GetAt(0)->GetBills());
     },
     "|砌墙|挖土方 回填", "新建项目划分 主控楼"},
    {"MoveUp", [](E& e) { return New<CCmd_MoveUpOrDownItemLayerNode>(e.room, MoveDirection::Up); }, Layers,
     "配电室 主控楼 站区|道路", "配电室 配电室"},
    {"LevelUp", [](E& e) { return New<CCmd_MoveLeftOrRightItemLayerNode>(e.road, LevelChange::Up); }, Layers,
     "主控楼 配电室 站区 道路|", "道路 道路"},
    {"LevelDown",
     [](E& e) {
         // Appended behind the yard, which is therefore the layer that takes it in when it goes
         // down one level.
         IItemLayerNode& fence = Build::Layer(e.top, u"围墙");
         return New<CCmd_MoveLeftOrRightItemLayerNode>(fence, LevelChange::Down);
     },
     Layers, "主控楼 配电室 站区|道路 围墙", "围墙 围墙"},
    {"AutoSerial",
     [](E& e) {
         // The yard starts a numbering of its own: the top layer, its two rooms and the yard run
         // from 1 to 4, and the road below begins again at 1.
         e.yard.Set(ItemLayerNodeEnum::NumberingScope, true);
         return New<Cmd_AutoBuildSortCodeItemLayer>(e.page, &e.room);
     },
     [](E& e) { return Numbers(e, u"序号"); }, "1,2,3,4,1", "配电室 配电室"},
    {"AutoNumberSparesTheStandardDivision",
     [](E& e) {
         // A fixed layer keeps its number 0102, and the numbering leaves that number out: the room
         // takes 0103 and the yard 0104, although they stand second and third.
         e.hall.Set(ItemLayerNodeEnum::Fixed, true);
         e.hall.Set(ItemLayerNodeEnum::Number, u"0102");
         return New<CCmd_AutoBuildCodeItemLayer>(e.page);
     },
     [](E& e) { return Numbers(e, u"编码"); }, "01,0102,0103,0104,010401", "建筑工程 建筑工程"},
    {"AutoNumberOfOneBranch", [](E& e) { return New<CCmd_AutoBuildCodeItemLayer>(e.yard); },
     [](E& e) { return Numbers(e, u"编码"); }, ",,,0103,010301", "站区 站区"},
    {"Delete", [](E& e) { return New<CCmd_DeleteItemLayerNode>(e.hall); }, Layers, "配电室 站区|道路", "配电室 主控楼"},
    {"DeleteOnlyChild", [](E& e) { return New<CCmd_DeleteItemLayerNode>(e.road); }, Layers, "主控楼 配电室 站区|",
     "站区 道路"},
    {"Cut", [](E& e) { return New<CCmd_CutItemLayerNode>(e.clipboard, u"层", e.yard); },
     [](E& e) { return E::Names(e.top.GetChildLayers()) + Clipboard(e); }, "主控楼 配电室|层", "配电室 站区"},
    {"CutOfAContractLayerOnlyMarksItsBills",
     [](E& e) { return New<CCmd_CutItemLayerNode>(e.clipboard, u"层", Settled(e).hall); },
     [](E& e) { return Bills(e) + Clipboard(e); }, "×挖土方 ×回填|砌墙|层", "主控楼 主控楼"},
    {"PasteDropsDuplicateCodes",
     [](E& e) {
         // The original stays in the project, so the copy must give way: its variable code is
         // emptied and its bill moves from A01001 to A01002.
         return New<CCmd_PasteItemLayerNode>(e.yard.GetChildLayers(), &e.road, Copied(e, {&e.hall}).clipboard);
     },
     [](E& e) {
         const IItemLayerNode& copy = *e.yard.GetChildLayers().GetLast();
         EXPECT_EQ(copy.GetTotal(), e.hall.GetTotal());
         return Layers(e) + u"|" + copy.GetVariableCode() + u"|" + copy.GetBills().GetAt(0)->GetFullCode();
     },
     "主控楼 配电室 站区|道路 主控楼||A01002", "主控楼 道路"},
    {"DragKeepsTheCodes",
     [](E& e) {
         // Deleting first frees the codes, so the pasted layer keeps ZKL and A01001. The layer is
         // copied while the command is being built, thus before anything is deleted.
         return Both(New<CCmd_DeleteItemLayerNode>(e.hall),
                     New<CCmd_PasteItemLayerNode>(e.yard.GetChildLayers(), &e.road, Copied(e, {&e.hall}).clipboard));
     },
     [](E& e) {
         const IItemLayerNode& moved = *e.yard.GetChildLayers().GetLast();
         // A moved layer brings all its costs along, so the project's total must be what it was.
         EXPECT_EQ(e.project.GetTotal(), e.rememberedTotal);
         return Layers(e) + u"|" + moved.GetVariableCode() + u"|" + moved.GetBills().GetAt(0)->GetFullCode();
     },
     "配电室 站区|道路 主控楼|ZKL|A01001", "主控楼 主控楼"},
    {"ReplacePaste",
     [](E& e) {
         // Here the paste comes first, because the layer to be replaced is also the one that the
         // copy is placed behind.
         return Both(New<CCmd_PasteItemLayerNode>(e.top.GetChildLayers(), &e.room, Copied(e, {&e.hall}).clipboard),
                     New<CCmd_DeleteItemLayerNode>(e.room));
     },
     Layers, "主控楼 主控楼 站区|道路", "主控楼 配电室"},
};

const Case kBillCases[] = {
    {"MultiLineFormula",
     [](E& e) {
         // The second line is entered with the flag that subtracts it: 12+3 = 15, less 2*2 = 4,
         // leaves 11. The property is stored in the same step, and the view appends it to the
         // quantity.
         return New<CCmd_ModifyItemBillNode>(e.wall, u"多行计算式", MultiFormulaXml({{u"12+3"}, {u"2*2", true}}),
                                             ModifyCommand::Properties{{u"AEF", u"计算式"}});
     },
     [](E& e) { return e.wall.GetText(u"数量") + e.wall.GetProperty(u"AEF"); }, "11计算式", "砌墙 砌墙"},
    {"NewCodeTakesAFreeSequenceCode", [](E& e) { return New<CCmd_ModifyItemBillNode>(e.wall, u"编码", u"A01"); },
     [](E& e) { return e.wall.GetFullCode(); }, "A01002", "砌墙 砌墙"},
    {"DemolitionTakesItsFeeTable",
     [](E& e) {
         // The link runs from the work class through the fee record to the table's key. Without
         // the record, marking the bill as demolition would have no table to switch to.
         const IReckonTable& table = Build::StandardFeeTable(e.project, u"拆除取费", bpReckonSpeTypeEnum::Removal);
         IFeeRecord& record = e.project.GetReckonManager().GetFeeRecords().Add();
         record.Set(CostRecordEnum::WorkClass, bpAnaysisType::BuildingDemolition);
         record.Set(CostRecordEnum::FeeTable, table.GetKey());
         return New<CCmd_ModifyItemBillNode>(e.wall, u"拆除项目", u"1");
     },
     [](E& e) { return e.wall.GetText(u"取费表名称"); }, "拆除取费", "砌墙 砌墙"},
    {"Lock",
     [](E& e) {
         // The backfill is left out of the selection and shows that the lock stays with the chosen
         // bills.
         return New<CCmd_BatchModifyItemBillNode>(BillArray{&e.digging, &e.wall}, ModifyDataValues{{u"锁定", u"1"}});
     },
     [](E& e) {
         return Texts(u"锁定", {&e.digging, &e.backfill, &e.wall});
     },
     "1,0,1", "挖土方 挖土方"},
    {"MoveDown", [](E& e) { return New<CCmd_MoveTopOrDownItemBillNode>(e.digging, MoveDirection::Down); }, Bills,
     "回填 挖土方|砌墙", "挖土方 挖土方"},
    {"DeleteFromTwoLayers",
     [](E& e) {
         // The bills come from different layers but make one step. The focus goes to the row that
         // follows the first one deleted.
         return New<CCmd_BatchDeleteItemBillNode>(u"删除清单", BillArray{&e.digging, &e.wall});
     },
     Bills, "回填|", "回填 挖土方"},
    {"DeleteMarksAReleasedBill",
     [](E& e) {
         // A released bill is marked instead of removed even outside a settlement, and so it keeps
         // the focus.
         return New<CCmd_BatchDeleteItemBillNode>(u"删除清单", BillArray{&Flagged(e.wall, WastageEditEnum::Released)});
     },
     Bills, "挖土方 回填|×砌墙", "砌墙 砌墙"},
    {"SettlementRemovesOnlyItsOwnBills",
     [](E& e) {
         // Built after the phase has changed, so it belongs to the settlement and is removed for
         // good, while the older wall is only marked. The total of 0 shows that a marked bill no
         // longer counts.
         IItemBillNode& added = Build::Bill(Settled(e).room, {u"B02", u"抹灰", u"m2", u"9"});
         return New<CCmd_JSBatchDeleteItemBillNode>(u"删除清单", BillArray{&added, &e.wall});
     },
     [](E& e) { return Bills(e) + u"|" + e.room.GetText(u"合价"); }, "挖土方 回填|×砌墙|0", "砌墙 抹灰"},
    {"Cut", [](E& e) { return New<CCmd_BatchCutItemBillNode>(e.clipboard, u"清单", BillArray{&e.wall}); },
     [](E& e) { return Bills(e) + Clipboard(e); }, "挖土方 回填||清单", "配电室 砌墙"},
    {"CutInASettlement",
     [](E& e) { return New<CCmd_JSBatchCutItemBillNode>(e.clipboard, u"清单", BillArray{&Settled(e).wall}); },
     [](E& e) { return Bills(e) + Clipboard(e); }, "挖土方 回填|×砌墙|清单", "砌墙 砌墙"},
    {"PasteAfterABill",
     [](E& e) {
         // Both bills go behind the given one in the order in which they were chosen.
         return New<CCmd_BatchPasteItemBillNode>(e.hall, &e.digging, Copied(e, {&e.wall, &e.backfill}).clipboard);
     },
     Bills, "挖土方 砌墙 回填 回填|砌墙", "砌墙 挖土方"},
    {"PasteInASettlement",
     [](E& e) {
         // The phase changes before the copy is taken. Without a bill to stand behind, the paste
         // goes to the end of the layer's list.
         return New<CCmd_JSBatchPasteItemBillNode>(e.room, nullptr, Copied(Settled(e), {&e.digging}).clipboard);
     },
     [](E& e) {
         const IItemBillNode& copy = *e.room.GetBills().GetLast();
         // The source comes from the contract, but its copy is new in the settlement. That has to
         // hold for the bill, for its records and down to their sub-records, or a later deletion
         // would only mark them.
         EXPECT_FALSE(copy.IsFromEarlierPhase() ||
                      copy.GetWastages().GetAt(1)->GetSubRecords().GetAt(0)->IsFromEarlierPhase());
         EXPECT_EQ(copy.GetContractQuantity(), 0);
         return Bills(e) + u"|" + copy.GetCharacters().GetAt(0)->GetProperty(Property::kPhase);
     },
     "挖土方 回填|砌墙 挖土方|2", "挖土方 砌墙"},
    {"Recover",
     [](E& e) {
         // The deletion runs as a step of its own and marks the wall, so that there is something
         // to recover.
         e.Run<CCmd_JSBatchDeleteItemBillNode>(u"删除清单", BillArray{&Settled(e).wall});
         // Makes sure that a deletion state was really written; the view below then expects it to
         // be empty again.
         EXPECT_FALSE(e.wall.GetProperty(Property::kDeleteState).IsEmpty());
         return New<CCmd_BatchRecoverDeleteBillNode>(BillArray{&e.wall});
     },
     [](E& e) { return Bills(e) + e.wall.GetProperty(Property::kDeleteState); }, "挖土方 回填|砌墙", "砌墙 砌墙"},
    {"ConfirmDeletion",
     [](E& e) {
         // Both bills are marked first. Confirming on the top layer then takes out the marked
         // bills of all layers below it.
         e.Run<CCmd_JSBatchDeleteItemBillNode>(u"删除清单", BillArray{&Settled(e).digging, &e.wall});
         return New<CCmd_ConfirmDeleteQuantity>(ProjectEdit::Nodes{&e.top});
     },
     Bills, "回填|", "建筑工程 建筑工程"},
    {"TypicalBill",
     [](E& e) {
         std::unique_ptr<IItemBillNode> typical = CloneOf(e.wall);
         // Set on the clone, so the wall in the project keeps its own unit. The typed 120 is
         // divided by the ten in the unit, which gives the 12 expected below.
         typical->Set(WastageEditEnum::Unit, u"10m3");
         return New<Cmd_UserBillRuleTemplate>(e.hall, &e.digging, std::move(typical), u"120");
     },
     [](E& e) { return Bills(e) + u"|" + e.hall.GetBills().GetAt(1)->GetText(u"数量"); }, "挖土方 砌墙 回填|砌墙|12",
     "砌墙 挖土方"},
};

const Case kRecordCases[] = {
    {"QuantityWithItsTypedFormula",
     [](E& e) {
         // 12*3 gives 36, and the pipe follows its quota with 1.5*36 = 54. The text as typed
         // survives in the property.
         return New<CCmd_ModifyWastageNode>(e.laying, u"数量", u"12*3", ModifyCommand::Properties{{u"bds", u"12*3"}});
     },
     [](E& e) {
         return Texts(u"数量", {&e.laying, &e.pipe}) + u"|" + e.laying.GetProperty(u"bds");
     },
     "36,54|12*3", "敷管 敷管"},
    {"SeveralFieldsAndOneItLacks",
     [](E& e) {
         // The cable is a main material and has no labour factor. That value is skipped, and the
         // other two must still be applied.
         return New<CCmd_ModifyWastageNode>(
             e.cable, ModifyDataValues{{u"市场价", u"20"}, {u"人工系数", u"2"}, {u"单位", u"km"}});
     },
     [](E& e) { return e.cable.GetText(u"市场价") + e.cable.GetUnit(); }, "20km", "电缆 电缆"},
    {"ModifyMany",
     [](E& e) {
         return New<CCmd_BatchModifyWastageNode>(WastageArray{&e.cable, &e.pump}, ModifyDataValues{{u"数量", u"7"}});
     },
     Quantities, "10,10,30,7,7,5", "电缆 电缆"},
    {"BatchSetOfOneRecordTwice",
     [](E& e) {
         // The first record is named twice with different quantities: the later 3 wins over the 1,
         // and the record in between is set as usual.
         return New<CCmd_BatchSetWastageNode>(std::vector<BatchSetWastInfo>{
             {&e.byHand, {{u"数量", u"1"}}}, {&e.bricks, {{u"数量", u"2"}}}, {&e.byHand, {{u"数量", u"3"}}}});
     },
     Quantities, "10,3,30,50,1,2", "人工挖土 人工挖土"},
    {"ConcreteOption",
     [](E& e) {
         return New<CCmd_BatchSetWastOfHntNode>(std::vector<BatchSetWastInfo>{{&e.bricks, {{u"泵车浇制", u"1"}}}});
     },
     [](E& e) { return e.bricks.GetText(u"泵车浇制"); }, "1", "砖墙 砖墙"},
    {"InsertBlank",
     [](E& e) { return New<CCmd_InsertWastageNode>(e.wall.GetWastages(), nullptr, bpResTypeEnum::Ration); },
     [](E& e) {
         // The blank record stands second, behind the bricks: with no record to stand behind, it
         // goes to the end. A layer inserted in the same way goes to the front instead.
         return Texts(u"编码", {e.wall.GetWastages().GetAt(0), e.wall.GetWastages().GetAt(1)});
     },
     "T3-1,", " 砖墙"},
    {"MoveUp", [](E& e) { return New<CCmd_MoveTopOrDownWastageNode>(e.pump, MoveDirection::Up); }, Records,
     "人工挖土 敷管 水泵 电缆|钢管|砖墙", "水泵 水泵"},
    {"DeleteAParentWithItsSubRecord",
     [](E& e) {
         // The pipe is chosen as well as the quota it belongs to. It leaves with the quota and
         // must not be removed a second time.
         return New<CCmd_BatchDeleteWastageNode>(u"删除消耗量", WastageArray{&e.laying, &e.pipe, &e.pump, &e.bricks});
     },
     Records, "人工挖土 电缆|钢管|", "电缆 敷管"},
    {"DeleteEmptiesAReleasedRecord",
     [](E& e) {
         // A released record may not disappear, so it stays and loses its quantity. The pipe,
         // worked out from that quantity, falls to 0 with it.
         return New<CCmd_BatchDeleteWastageNode>(u"删除消耗量",
                                                 WastageArray{&Flagged(e.laying, WastageEditEnum::Released)});
     },
     [](E& e) {
         return Records(e) + u"|" + Texts(u"数量", {&e.laying, &e.pipe});
     },
     "人工挖土 敷管 电缆 水泵|钢管|砖墙|0,0", "敷管 敷管"},
    {"DeleteMarksAContractRecord",
     [](E& e) {
         // The mark goes on the quota alone. Its sub-record, though chosen too, shows no cross of
         // its own.
         return New<CCmd_BatchDeleteWastageNode>(u"删除消耗量", WastageArray{&Settled(e).laying, &e.pipe});
     },
     Records, "人工挖土 ×敷管 电缆 水泵|钢管|砖墙", "敷管 敷管"},
    {"Recover",
     [](E& e) {
         // The flag is set by hand here, so that recovery is tested without relying on the
         // deletion command.
         return New<CCmd_RecoverDeleteWastNode>(WastageArray{&Flagged(Settled(e).cable, WastageEditEnum::Deleted)});
     },
     Records, "人工挖土 敷管 电缆 水泵|钢管|砖墙", "电缆 电缆"},
    {"Cut", [](E& e) { return New<CCmd_BatchCutWastageNode>(e.clipboard, u"消耗量", WastageArray{&e.pipe}); },
     [](E& e) { return Records(e) + Clipboard(e); }, "人工挖土 敷管 电缆 水泵||砖墙|消耗量", "敷管 钢管"},
    {"PasteCarriesSubRecordsOnce",
     [](E& e) {
         // Quota and sub-record are both chosen, but the copy must have the pipe once, below its
         // quota and with the formula that refers to the quota.
         return New<CCmd_BatchPasteWastageNode>(e.wall.GetWastages(), nullptr,
                                                Copied(e, {&e.laying, &e.pipe}).clipboard);
     },
     [](E& e) { return Records(e) + u"|" + e.wall.GetWastages().GetLast()->GetSubRecords().GetAt(0)->GetFormula(); },
     "人工挖土 敷管 电缆 水泵|钢管|砖墙 敷管|(1.5)*数量", "敷管 砖墙"},
    {"PasteOfASubRecordKeepsItsQuantity",
     [](E& e) {
         // A sub-record copied without its quota has nothing left to refer to, so it takes the
         // figure 1.5*20 = 30. The figure is worked out here before it is copied.
         e.project.Recalculate();
         return New<CCmd_BatchPasteWastageNode>(e.wall.GetWastages(), nullptr, Copied(e, {&e.pipe}).clipboard);
     },
     [](E& e) { return e.wall.GetWastages().GetLast()->GetText(u"数量"); }, "30", "钢管 砖墙"},
    {"Drag",
     [](E& e) {
         // The rows are copied while they still stand in the digging bill; the deletion runs first
         // and the paste second, both as one step.
         return Both<Cmd_DragWastCommand>(
             New<CCmd_BatchDeleteWastageNode>(u"删除消耗量", WastageArray{&e.byHand, &e.cable}),
             New<CCmd_BatchPasteWastageNode>(e.wall.GetWastages(), &e.bricks,
                                             Copied(e, {&e.byHand, &e.cable}).clipboard));
     },
     [](E& e) {
         // After the move the union has to name the old rows and the new ones separately, because
         // they are different nodes.
         const auto& drag = dynamic_cast<const Cmd_DragWastCommand&>(*e.history.GetLastCommand());
         EXPECT_EQ(drag.GetOldOperArray(), (ProjectEdit::Nodes{&e.byHand, &e.cable}));
         EXPECT_EQ(drag.GetOperArray().back(), e.wall.GetWastages().GetLast());
         return Records(e);
     },
     "敷管 水泵|钢管|砖墙 人工挖土 电缆", "人工挖土 人工挖土"},
    {"MaterialToEquipment", [](E& e) { return New<CCmd_MatConverEquipNode>(e.cable); },
     [](E& e) {
         // A new node of another class has taken the cable's place at the same index, with the
         // quantity and price carried over.
         const IWastNode& equipment = *e.digging.GetWastages().GetAt(2);
         EXPECT_EQ(equipment.GetResType(), bpResTypeEnum::Equipment);
         return Records(e) + u"|" + equipment.GetText(u"数量") + u"*" + equipment.GetText(u"市场价");
     },
     "人工挖土 敷管 电缆 水泵|钢管|砖墙|50*12", "电缆 电缆"},
};

const Case kSweepCases[] = {
    {"AdjustSequenceCodes",
     [](E& e) {
         // The digging bill already has this code with sequence code 001, so the two collide. The
         // first keeps 001, the wall gets 002, and the backfill with its different code is left
         // alone.
         e.wall.Set(WastageEditEnum::Code, u"A01");
         return New<CCmd_ItemBillCodeAdjust>(e.page, false);
     },
     [](E& e) {
         return Texts(u"顺序码", {&e.digging, &e.backfill, &e.wall});
     },
     "001,001,002", " "},
    {"EmptyAll", [](E& e) { return New<CCmd_EmptyQuantity>(e.hall, QuantityScope::All); }, Quantities, "0,0,0,0,0,5",
     "主控楼 主控楼"},
    {"EmptyBills", [](E& e) { return New<CCmd_EmptyQuantity>(e.top, QuantityScope::Bills); }, Quantities,
     "0,10,30,50,1,5", "建筑工程 建筑工程"},
    {"EmptyMainMaterials", [](E& e) { return New<CCmd_EmptyQuantity>(e.digging, QuantityScope::MainMaterials); },
     Quantities, "10,10,0,0,1,5", "挖土方 挖土方"},
    {"EmptyRecordsOfABill", [](E& e) { return New<CCmd_DeleteWastageCount>(e.digging); }, Quantities, "10,0,0,0,0,5",
     "挖土方 挖土方"},
    {"ALockedBillLosesOnlyItsEquipment",
     [](E& e) {
         // In the locked bill only the pump goes to 0. The wall is not locked, so its bricks are
         // emptied as well.
         Flagged(e.digging, WastageEditEnum::Locked);
         return New<CCmd_BatchDeleteWastageCount>(e.top);
     },
     Quantities, "10,10,30,50,0,0", "建筑工程 建筑工程"},
    {"TheCheckPhaseSparesEarlierRecords",
     [](E& e) {
         // In this phase the quotas and materials from before keep their quantities, while the
         // bill's quantity and the pump's go to 0.
         e.EnterPhase(bpPhaseTypeEnum::FullScopeBudget);
         return New<CCmd_EmptyQuantity>(e.top, QuantityScope::All);
     },
     Quantities, "0,10,30,50,0,5", "建筑工程 建筑工程"},
    {"DeleteAll", [](E& e) { return New<CCmd_DeleteQuantity>(e.hall, QuantityScope::All); }, Bills, "|砌墙",
     "主控楼 主控楼"},
    {"DeleteAllOfABill", [](E& e) { return New<CCmd_DeleteQuantity>(e.digging, QuantityScope::All); }, Bills,
     "回填|砌墙", "回填 挖土方"},
    {"ABidderKeepsTheReleasedBills",
     [](E& e) {
         // The project and the bill must both say that they came from a release. The wall then
         // stays without a cross, and only its records go.
         e.project.GetOption().SetProjectInfo(ProjectInfoEnum::ImportedFromRelease, kYes);
         Flagged(e.wall, WastageEditEnum::ReleaseImported);
         return New<CCmd_DeleteQuantity>(e.room, QuantityScope::All);
     },
     [](E& e) { return Bills(e) + u"|" + E::Names(e.wall.GetWastages()); }, "挖土方 回填|砌墙|", "配电室 配电室"},
    {"DeleteRations", [](E& e) { return New<CCmd_DeleteQuantity>(e.top, QuantityScope::Rations); }, Records,
     "电缆 水泵|钢管|", "建筑工程 建筑工程"},
    {"ClearABill", [](E& e) { return New<CCmd_ClearBillWastage>(e.digging); }, Records, "|钢管|砖墙", "挖土方 挖土方"},
    {"ClearFormulasKeepsTheFigures", [](E& e) { return New<CCmd_ClearAllFormula>(WithAllBelow(e.top)); },
     [](E& e) {
         // Replacing formulas by their results must not move the total: 2*5 becomes 10. The pipe's
         // formula refers to its quota and is kept, or it would stop following it.
         EXPECT_EQ(e.project.GetTotal(), e.rememberedTotal);
         return Texts(u"计算式", {&e.digging, &e.pipe});
     },
     "10,(1.5)*数量", " "},
    {"Colour",
     [](E& e) {
         // A layer, a bill and a sub-record are marked in one step; the view reads the first and
         // the last of them and a room that was not chosen.
         return New<CCmd_SetColorSign>(ProjectEdit::Nodes{&e.hall, &e.wall, &e.pipe}, 0x806E69);
     },
     [](E& e) {
         return CString::Format(u"%X %X %X", e.hall.GetColorSign(), e.pipe.GetColorSign(), e.room.GetColorSign());
     },
     "806E69 806E69 FFFFFF", "主控楼 主控楼"},
    {"ProjectInformationWithARepeatedKey",
     [](E& e) {
         // The same key comes twice, and the later value counts.
         return New<CCmd_ModifyProjectInfo>(e.project,
                                            ModifyDataValues{{u"脚手架系数（%）", u"2"}, {u"脚手架系数（%）", u"3"}});
     },
     [](E& e) { return e.project.GetOption().GetProjectInfo(ProjectInfoEnum::ScaffoldingRate); }, "3", " "},
    {"AReplacementWithoutAnEntryConvertsTheQuantity",
     [](E& e) {
         // No library entry is given, so the cable stays what it is and only its quantity is
         // converted: (4+6)*1.5 = 15.
         e.cable.Set(WastageEditEnum::Formula, u"4+6");
         return New<CCmd_BatchReplaceWastNode>(ReplaceResults{.materials = {{&e.cable, {.factor = u"1.5"}}}});
     },
     [](E& e) { return Texts(u"数量", {&e.cable}); }, "15", "电缆 电缆"},
    {"ARenamedTransportType",
     [](E& e) {
         e.pipe.SetText(WastageEditEnum::TransportType, u"钢材");
         // Built as its concrete type, because the renamed types are set on it before it is handed
         // over as a plain command.
         auto command = std::make_unique<CCmd_BatchModifyTrafficRecord>(e.project, e.project.GetGroupwareCatalog());
         command->SetRenamedTypes({{u"钢材", u"管材"}});
         return CommandPtr(std::move(command));
     },
     [](E& e) {
         // The cable has no transport type and must not receive one from the renaming.
         return Texts(u"运输类型", {&e.pipe, &e.cable});
     },
     "管材,", " "},
};

using R = CommonResManager::KqResourceDbType;

const Case kDetailCases[] = {
    {"InsertCharacteristic", [](E& e) { return New<CCmd_InsertCharaterRecord>(e.digging, 0); }, Characters,
     " 土壤类别|", " 土壤类别"},
    {"ModifyCharacteristic",
     [](E& e) {
         return New<CCmd_ModifyCharaterRecord>(*e.digging.GetCharacters().GetAt(0),
                                               ModifyDataValues{{u"特征值", u"坚土"}});
     },
     [](E& e) { return Column(e.digging.GetCharacters(), u"特征值"); }, "坚土", "土壤类别 土壤类别"},
    {"ModifyCharacteristicsOfTwoBills",
     [](E& e) {
         // The wall is given a characteristic here, so that both bills have one to change.
         Build::Character(e.wall, u"砂浆强度", u"M5");
         return New<CCmd_BatchModifyCharaterRecord>(
             ProjectEdit::Nodes{e.digging.GetCharacters().GetAt(0), e.wall.GetCharacters().GetAt(0)},
             ModifyDataValues{{u"特征值", u"见图"}});
     },
     [](E& e) {
         return Column(e.digging.GetCharacters(), u"特征值") + u"|" + Column(e.wall.GetCharacters(), u"特征值");
     },
     "见图|见图", "土壤类别 土壤类别"},
    {"MoveCharacteristic",
     [](E& e) {
         // Without a second characteristic there would be no place to move the first one down to.
         Build::Character(e.digging, u"挖土深度", u"2m以内");
         return New<CCmd_MoveUpOrDownCharaterRecord>(*e.digging.GetCharacters().GetAt(0), MoveDirection::Down);
     },
     Characters, "挖土深度 土壤类别|", "土壤类别 土壤类别"},
    {"CutCharacteristic",
     [](E& e) {
         // Once the only characteristic is gone, the focus falls back to its bill.
         return New<CCmd_BatchCutCharaterRecord>(e.clipboard, ProjectEdit::Nodes{e.digging.GetCharacters().GetAt(0)});
     },
     [](E& e) { return Characters(e) + Clipboard(e); }, "||清单项目特征", "挖土方 土壤类别"},
    {"PasteCharacteristic",
     [](E& e) {
         e.clipboard.Copy(kCharactersClipboardType, {e.digging.GetCharacters().GetAt(0)});
         return New<CCmd_BatchPasteCharaterRecord>(e.wall, 0, e.clipboard);
     },
     [](E& e) { return Characters(e) + u"|" + Column(e.wall.GetCharacters(), u"特征值"); }, "土壤类别|土壤类别|普通土",
     "土壤类别 砌墙"},
    {"DeleteCharacteristic",
     [](E& e) { return New<CCmd_BatchDeleteCharaterRecord>(ProjectEdit::Nodes{e.digging.GetCharacters().GetAt(0)}); },
     Characters, "|", "挖土方 土壤类别"},
    {"InsertContent", [](E& e) { return New<CCmd_InsertContentRecord>(e.wall, 0); },
     [](E& e) { return Column(e.wall.GetContents(), u"序号"); }, "1", " 砌墙"},
    {"ModifyContent",
     [](E& e) { return New<CCmd_ModifyContentRecord>(Build::Content(e.wall, u"砌砖"), u"名称", u"砌砖、勾缝"); },
     Contents, "|砌砖、勾缝", "砌砖、勾缝 砌砖"},
    {"ModifyContentsOfTwoBills",
     [](E& e) {
         // Both records get the same name; they belong to different bills, so the names do not
         // collide.
         return New<CCmd_BatchModifyContentRecord>(
             ProjectEdit::Nodes{&Build::Content(e.digging, u"挖土"), &Build::Content(e.wall, u"砌砖")}, u"名称",
             u"运输");
     },
     Contents, "运输|运输", "运输 挖土"},
    {"MoveContent",
     [](E& e) {
         Build::Content(e.wall, u"砌砖");
         // Built last and so second in the list, which gives it one place to move up.
         return New<CCmd_MoveUpOrDownContentRecord>(Build::Content(e.wall, u"勾缝"), MoveDirection::Up);
     },
     Contents, "|勾缝 砌砖", "勾缝 勾缝"},
    {"PastedContentTakesAFreeName",
     [](E& e) {
         // The wall already has a content of this name, so the pasted one becomes the same name
         // with (1) behind it.
         e.clipboard.Copy(kContentsClipboardType, {&Build::Content(e.digging, u"运输")});
         Build::Content(e.wall, u"运输");
         return New<CCmd_BatchPasteContentRecord>(e.wall, 1, e.clipboard);
     },
     Contents, "运输|运输 运输(1)", "运输(1) 运输"},
    {"CutContent",
     [](E& e) {
         return New<CCmd_BatchCutContentRecord>(e.clipboard, ProjectEdit::Nodes{&Build::Content(e.wall, u"砌砖")});
     },
     [](E& e) { return Contents(e) + Clipboard(e); }, "||清单工程内容", "砌墙 砌砖"},
    {"DeleteContent",
     [](E& e) { return New<CCmd_BatchDeleteContentRecord>(ProjectEdit::Nodes{&Build::Content(e.wall, u"砌砖")}); },
     Contents, "|", "砌墙 砌砖"},
    {"InsertTransportType",
     [](E& e) { return New<CCmd_InsertTrafficRecord>(e.project.GetOption().GetTrafficSetManager(), 0); },
     [](E& e) { return Column(e.project.GetOption().GetTrafficSetManager(), u"运输类型"); }, "新运输类型", " "},
    {"InsertPrecisionUnit",
     [](E& e) { return New<CCmd_InsertPrecisionRecord>(e.project.GetOption().GetPrecisionManager(), 0); },
     [](E& e) { return Column(e.project.GetOption().GetPrecisionManager(), u"计量单位"); },
     "新单位 m m2 m3 kg t km 台 套 个 其他未列单位", " "},
};

const Case kPurchaseCases[] = {
    {"InsertBlank",
     [](E& e) { return New<CCmd_InsertPurWastRecord>(Purchases(e), nullptr, bpResTypeEnum::MainMaterial); }, Bought,
     "|0", " "},
    {"InsertUserDefined",
     [](E& e) {
         // Built directly and so part of the starting state. The new row is expected ahead of this
         // one, although this one is passed as the neighbour.
         Build::Purchase(e.project, bpResTypeEnum::MainMaterial, {u"ZC01", u"钢管", u"m", u"100"}, 24.5);
         return New<CCmd_InsertPurWastRecord>(Purchases(e), Purchases(e).GetAt(0), bpResTypeEnum::Equipment,
                                              UserDefineWastage{.name = u"端子箱", .unit = u"台", .price = 3200});
     },
     Bought, "端子箱 钢管|3200 24.5", "端子箱 钢管"},
    {"Modify",
     [](E& e) {
         // The purchase is built while the arguments are evaluated. That is before the state is
         // remembered, so the undo has to keep the row and bring back 24.5.
         return New<CCmd_ModifyPurWastRecord>(
             Build::Purchase(e.project, bpResTypeEnum::MainMaterial, {u"ZC01", u"钢管", u"m", u"100"}, 24.5),
             ModifyDataValues{{u"市场价", u"26"}});
     },
     Bought, "钢管|26", "钢管 钢管"},
    {"MoveDown",
     [](E& e) {
         // Two rows of different kinds, since they share one list and can change places within it.
         Build::Purchase(e.project, bpResTypeEnum::MainMaterial, {u"ZC01", u"钢管", u"m", u"100"}, 24.5);
         Build::Purchase(e.project, bpResTypeEnum::Equipment, {u"SB201", u"断路器", u"台", u"2"}, 10000);
         return New<CCmd_MoveUpOrDownPurWastRecord>(*Purchases(e).GetAt(0), MoveDirection::Down);
     },
     Bought, "断路器 钢管|10000 24.5", "钢管 钢管"},
    {"Cut",
     [](E& e) {
         // The row that was cut was the only one, so no row is left to focus until the undo.
         return New<CCmd_BatchCutPurWastRecord>(
             e.clipboard, u"采购",
             ProjectEdit::Nodes{
                 &Build::Purchase(e.project, bpResTypeEnum::MainMaterial, {u"ZC01", u"钢管", u"m", u"100"}, 24.5)});
     },
     [](E& e) { return Bought(e) + Clipboard(e); }, "||采购", " 钢管"},
    {"Paste",
     [](E& e) {
         // The copy has the same code as the row already there. Purchases keep it as it is, unlike
         // bills, which take a free sequence code.
         e.clipboard.Copy(u"采购", {&Build::Purchase(e.project, bpResTypeEnum::MainMaterial,
                                                     {u"ZC01", u"钢管", u"m", u"100"}, 24.5)});
         return New<CCmd_BatchPastePurWastRecord>(Purchases(e), 0, e.clipboard);
     },
     Bought, "钢管 钢管|24.5 24.5", "钢管 钢管"},
    {"Delete",
     [](E& e) {
         return New<CCmd_BatchDeletePurWastRecord>(ProjectEdit::Nodes{
             &Build::Purchase(e.project, bpResTypeEnum::MainMaterial, {u"ZC01", u"钢管", u"m", u"100"}, 24.5)});
     },
     Bought, "|", " 钢管"},
    {"MaterialToEquipment",
     [](E& e) {
         // The command needs the material's own class, which the general builder does not return.
         // The cast relies on the type asked for being a main material.
         auto& pipe = static_cast<IJgMatRecord&>(
             Build::Purchase(e.project, bpResTypeEnum::MainMaterial, {u"ZC01", u"钢管", u"m", u"100"}, 24.5));
         return New<CCmd_PurMatConverEquipNode>(pipe);
     },
     [](E& e) { return Bought(e) + u"|" + Column(Purchases(e), u"类别"); }, "钢管|24.5|普通设备", "钢管 钢管"},
    {"FromTheLibrary",
     [](E& e) {
         // The list is empty before, so the focus after the undo is nothing, and the expected text
         // ends in a blank.
         const Shipped entry = Entry(R::Equipment, u"SB201");
         return New<CCmd_InputPurWastResource>(Purchases(e), nullptr, entry.library, std::vector{entry.id});
     },
     Bought, "断路器|10000", "断路器 "},
};

const Case kLibraryCases[] = {
    {"Bill",
     [](E& e) {
         // The bill brings the characteristics that the library lists for it, which is why the
         // view reads them too.
         const Shipped entry = Entry(R::Bill, u"BJ0101");
         return New<CCmd_InputBillResource>(e.room, nullptr, entry.library, std::vector{entry.id});
     },
     [](E& e) { return Bills(e) + u"|" + Column(e.room.GetBills().GetLast()->GetCharacters(), u"特征名称"); },
     "挖土方 回填|砌墙 挖一般土方|土壤类别 挖土深度", "挖一般土方 砌墙"},
    {"BillInASettlement",
     [](E& e) {
         const Shipped entry = Entry(R::Bill, u"BJ0101");
         return New<CCmd_JSBatchInsertItemBillNode>(Settled(e).room, &e.wall, entry.library, std::vector{entry.id});
     },
     Bills, "挖土方 回填|砌墙 挖一般土方", "挖一般土方 砌墙"},
    {"BillWithItsQuotas",
     [](E& e) {
         // One command enters a bill together with the quota that stands in it, found by its code.
         const Shipped entry = Entry(R::Bill, u"BJ0101");
         return New<CCmd_InputBillDirectResource>(e.room, nullptr, entry.library, entry.id,
                                                  InputCommand::Rations{{{}, u"YX1-2"}}, InputEvents{});
     },
     [](E& e) { return Bills(e) + u"|" + E::Names(e.room.GetBills().GetLast()->GetWastages()); },
     "挖土方 回填|砌墙 挖一般土方|人工挖土方", "挖一般土方 砌墙"},
    {"UserDefinedBill",
     [](E& e) { return New<CCmd_InsertUserDefineBillNode>(e.room, &e.wall, u"B09", u"勾缝", u"m2"); }, Bills,
     "挖土方 回填|砌墙 勾缝", "勾缝 砌墙"},
    {"Quota",
     [](E& e) {
         // The quota's resource lines come with it from the library; the view reads them behind
         // the names.
         const Shipped entry = Entry(R::Ration, u"YX1-2");
         return New<CCmd_InputQuantityWastResource>(e.wall.GetWastages(), nullptr, entry.library, std::vector{entry.id},
                                                    InputEvents{});
     },
     [](E& e) { return Records(e) + u"|" + Lines(static_cast<IWastRatNode&>(*e.wall.GetWastages().GetLast())); },
     "人工挖土 敷管 电缆 水泵|钢管|砖墙 人工挖土方|R01", "人工挖土方 砖墙"},
    {"MainMaterialAndEquipment",
     [](E& e) {
         const Shipped material = Entry(R::Material, u"ZC01");
         // The material is a step of its own, already done when the state is remembered. Undoing
         // the equipment leaves it behind the cable.
         e.Run<CCmd_InputQuantityWastResource>(e.digging.GetWastages(), &e.cable, material.library,
                                               std::vector{material.id}, InputEvents{});
         const Shipped equipment = Entry(R::Equipment, u"SB201");
         return New<CCmd_InputQuantityWastResource>(e.digging.GetWastages(), &e.pump, equipment.library,
                                                    std::vector{equipment.id}, InputEvents{});
     },
     Records, "人工挖土 敷管 电缆 钢管 水泵 断路器|钢管|砖墙", "断路器 水泵"},
    {"UserDefinedRecord",
     [](E& e) {
         // The record is given by its values alone, without a library entry, and its quantity is
         // typed text like any other.
         return New<CCmd_InsertUserDefineWastageNode>(
             e.wall.GetWastages(), &e.bricks, bpResTypeEnum::MainMaterial,
             UserDefineWastage{.name = u"砂浆", .unit = u"m3", .quantity = u"1.2", .price = 260});
     },
     [](E& e) { return Records(e) + u"|" + Texts(u"数量", {e.wall.GetWastages().GetLast()}); },
     "人工挖土 敷管 电缆 水泵|钢管|砖墙 砂浆|1.2", "砂浆 砖墙"},
    {"AnotherQuota",
     [](E& e) {
         // The quota is exchanged within the same row, so the fixture's reference still reaches
         // it. The new name contains a blank: the list shows one record, not two.
         const Shipped entry = Entry(R::Ration, u"YX1-3");
         return New<CCmd_AutoModifyWastageNode>(e.bricks, entry.library, entry.id, InputEvents{});
     },
     [](E& e) { return Records(e) + u"|" + Lines(e.bricks); }, "人工挖土 敷管 电缆 水泵|钢管|人工挖土方 坚土|R01",
     "人工挖土方 坚土 砖墙"},
    {"RestoreQuota",
     [](E& e) {
         // The quota is entered and renamed in two steps before the one under test. Undoing the
         // restoration has to bring back the changed name.
         IWastRatNode& quota = Entered(e, u"YX1-2");
         e.Run<CCmd_ModifyWastageNode>(quota, u"名称", u"挖土");
         return New<CCmd_BatchRebackRation>(std::vector{&quota}, InputEvents{});
     },
     [](E& e) { return Records(e); }, "人工挖土 敷管 电缆 水泵|钢管|砖墙 人工挖土方", "人工挖土方 挖土"},
    {"TickAdjustment",
     [](E& e) {
         // The key of the tick column is a caption of four blanks. Only the first adjustment is
         // ticked, so the column reads 1 and 0.
         IWastRatNode& quota = Entered(e, u"YX1-2");
         return New<CCmd_ModifyRatAdjustXs>(*quota.GetAdjustments().GetAt(0), ModifyDataValue{u"    ", u"1"});
     },
     [](E& e) { return Column(static_cast<IWastRatNode&>(*e.wall.GetWastages().GetLast()).GetAdjustments(), u"    "); },
     "1 0", " "},
    {"RecalculateQuota",
     [](E& e) {
         IWastRatNode& quota = Entered(e, u"YX1-2");
         // Written straight into the line, so the quota's own price does not follow until the
         // command works it out again from its lines.
         quota.GetResources().GetAt(0)->Set(WastRcjEnum::Consumption, 1.0);
         return New<CCmd_UpdeteWastRation>(quota);
     },
     [](E& e) { return Texts(u"人工费", {e.wall.GetWastages().GetLast()}); }, "80", "人工挖土方 人工挖土方"},
    {"ResourceLine",
     [](E& e) { return New<CCmd_InputRcjResource>(e.bricks, 1, Resources(), std::vector{ResourceId(u"C0101")}); },
     [](E& e) { return Lines(e.bricks); }, "R1 C0101", "砖墙 砖墙"},
    {"ReplaceResourceLine",
     [](E& e) {
         // The new resource takes the place of the old line, so the list does not grow.
         return New<CCmd_ReplaceRcjWastNode>(*e.bricks.GetResources().GetAt(0), Resources(),
                                             std::vector{ResourceId(u"R02")});
     },
     [](E& e) { return Lines(e.bricks); }, "R02", "砖墙 砖墙"},
    {"ModifyResourceLine",
     [](E& e) {
         return New<CCmd_ModifyRcjWastNode>(*e.bricks.GetResources().GetAt(0), ModifyDataValues{{u"消耗量", u"2"}});
     },
     [](E& e) { return Column(e.bricks.GetResources(), u"消耗量"); }, "2", "砖墙 砖墙"},
    {"DeleteResourceLine", [](E& e) { return New<CCmd_DeleteRcjWastNode>(*e.bricks.GetResources().GetAt(0)); },
     [](E& e) { return Lines(e.bricks); }, "", "砖墙 砖墙"},
    {"SplitRecord",
     [](E& e) {
         // The mortar becomes the second line of the bricks, behind the one already there, which
         // is why the view looks at index 1.
         IWastRatRcjRecord& mix = Build::Line(e.bricks, {bpResTypeEnum::Material, u"C09", u"砂浆", u"m3", 0.2, 200});
         // One part exists already, so the new one at index 1 goes behind it.
         Build::Split(mix, {bpResTypeEnum::Material, u"C0101", u"圆钢", u"kg", 1, 3.86});
         return New<CCmd_InputRcjDisResource>(mix, 1, Resources(), std::vector{ResourceId(u"R01")});
     },
     [](E& e) { return Column(e.bricks.GetResources().GetAt(1)->GetSplitRecords(), u"编码"); }, "C0101 R01",
     "砖墙 砖墙"},
    {"ReplaceSplitRecord",
     [](E& e) {
         IWastRatRcjRecord& mix = Build::Line(e.bricks, {bpResTypeEnum::Material, u"C09", u"砂浆", u"m3", 0.2, 200});
         // The part to be replaced is built in the middle of the call and is therefore included in
         // the remembered state.
         return New<CCmd_ReplaceRcjDisResource>(
             Build::Split(mix, {bpResTypeEnum::Material, u"C0101", u"圆钢", u"kg", 1, 3.86}), Resources(),
             std::vector{ResourceId(u"R01")});
     },
     [](E& e) { return Column(e.bricks.GetResources().GetAt(1)->GetSplitRecords(), u"编码"); }, "R01", "砖墙 砖墙"},
    {"DeleteSplitRecord",
     [](E& e) {
         IWastRatRcjRecord& mix = Build::Line(e.bricks, {bpResTypeEnum::Material, u"C09", u"砂浆", u"m3", 0.2, 200});
         return New<CCmd_DeleteRcjDisNode>(
             Build::Split(mix, {bpResTypeEnum::Material, u"C0101", u"圆钢", u"kg", 1, 3.86}));
     },
     [](E& e) { return Column(e.bricks.GetResources().GetAt(1)->GetSplitRecords(), u"编码"); }, "", "砖墙 砖墙"},
    {"UnmatchedBill",
     [](E& e) { return New<CCmd_InputNoMatchBillNode>(e.room, &e.wall, ProjectEdit::Nodes{&e.backfill}); }, Bills,
     "挖土方 回填|砌墙 回填", "回填 砌墙"},
    {"MatchedBillReplacesABill", [](E& e) { return New<CCmd_ReplaceMatchBillNode>(e.wall, e.backfill); }, Bills,
     "挖土方 回填|回填", "回填 砌墙"},
};

class EveryCommand : public SmallEstimate, public testing::WithParamInterface<Case> {
protected:
    // Asked after execution and again after the undo: a command answers for the state it is in
    // now, not for the one it was built in.
    static CString FocusOf(const CommandBase& command)
    {
        // The cast to a reference throws, so a command without a focus of this kind fails its
        // case.
        const IBillNode* focus = dynamic_cast<const IFocuseNode&>(command).GetFocusNode();
        // A command that shapes layers offers the focus through two interfaces, and they must name
        // the same node.
        if (const auto* shaping = dynamic_cast<const IItemLayerFocuseNode*>(&command)) {
            EXPECT_EQ(shaping->GetFocusItemLayer(), focus);
        }
        // No focus is allowed, but a focus that has left the project is not.
        EXPECT_TRUE(!focus || focus->IsInProject());
        if (!focus)
            return {};
        // A characteristic goes by its own caption.
        return dynamic_cast<const IBillCharRecord*>(focus) ? focus->GetText(u"特征名称") : focus->GetText(u"名称");
    }
};

TEST_P(EveryCommand, DoesItsJobAndIsUndone)
{
    // Building comes before remembering, because a case may prepare the project. The undo then has
    // to return to the prepared state, not to the fixture's first one.
    CommandPtr built = GetParam().build(*this);
    Remember();
    // The pointer is used again after the undo, so the test relies on an undone command staying
    // alive.
    const CommandBase* command = history.Execute(std::move(built));
    ASSERT_TRUE(command);
    // A view may hold expectations of its own, such as an unchanged total, and they are checked
    // here as well.
    EXPECT_EQ(GetParam().look(*this), CString(GetParam().expected));
    ExpectCalculated();
    // Read before the undo, since the answer changes with it.
    const CString focus = FocusOf(*command);

    history.UndoLast();
    ExpectAsRemembered();
    EXPECT_EQ(focus + u" " + FocusOf(*command), CString(GetParam().focus));
}

// GoogleTest wants names of letters, digits and underscores that are unique within one
// instantiation.
std::string NameOfCase(const testing::TestParamInfo<Case>& info) { return info.param.name; }

// Names such as "Cut" or "Recover" stand in several tables; the prefix given to each table keeps
// the full test names apart.
INSTANTIATE_TEST_SUITE_P(Layers, EveryCommand, testing::ValuesIn(kLayerCases), NameOfCase);
INSTANTIATE_TEST_SUITE_P(Bills, EveryCommand, testing::ValuesIn(kBillCases), NameOfCase);
INSTANTIATE_TEST_SUITE_P(Records, EveryCommand, testing::ValuesIn(kRecordCases), NameOfCase);
INSTANTIATE_TEST_SUITE_P(Sweeps, EveryCommand, testing::ValuesIn(kSweepCases), NameOfCase);
INSTANTIATE_TEST_SUITE_P(Details, EveryCommand, testing::ValuesIn(kDetailCases), NameOfCase);
INSTANTIATE_TEST_SUITE_P(Purchases, EveryCommand, testing::ValuesIn(kPurchaseCases), NameOfCase);
INSTANTIATE_TEST_SUITE_P(Library, EveryCommand, testing::ValuesIn(kLibraryCases), NameOfCase);

TEST_F(SmallEstimate, ACommandThatCannotBeAppliedChangesNothingAndLeavesNoStep)
{
    // A refusal shows in three ways: no command comes back, the history stays empty, and the
    // project equals what was remembered.
    const auto expectRefused = [this](const char* what, CommandPtr command) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(history.Execute(std::move(command)));
        EXPECT_FALSE(history.GetLastCommand());
        ExpectAsRemembered();
    };
    // The amount is computed and cannot be typed. The property sent along must not be stored
    // either.
    expectRefused("a computed field",
                  New<CCmd_ModifyItemBillNode>(wall, u"综合合价", u"1", ModifyCommand::Properties{{u"AEF", u"1"}}));
    expectRefused("past the end", New<CCmd_MoveTopOrDownItemBillNode>(backfill, MoveDirection::Down));
    expectRefused("above the top", New<CCmd_MoveLeftOrRightItemLayerNode>(top, LevelChange::Up));
    // The layer above the room has bills, and a layer cannot have both bills and child layers.
    expectRefused("under a layer with bills", New<CCmd_MoveLeftOrRightItemLayerNode>(room, LevelChange::Down));
    // Has to come before the first copy below, while the clipboard is still empty.
    expectRefused("an empty clipboard", New<CCmd_BatchPasteItemBillNode>(room, nullptr, clipboard));
    expectRefused("bills beside child layers",
                  New<CCmd_BatchPasteItemBillNode>(yard, nullptr, Copied(*this, {&wall}).clipboard));
    // Uses the wall that the refusal before it left on the clipboard, so the order of these two
    // matters.
    expectRefused("bills among records", New<CCmd_BatchPasteWastageNode>(wall.GetWastages(), nullptr, clipboard));
    expectRefused("records beside bills",
                  New<CCmd_BatchPasteWastageNode>(room.GetWastages(), nullptr, Copied(*this, {&cable}).clipboard));
    // The target is the list of sub-records of a quota that the first member deletes. The paste is
    // refused, and the union has to take that deletion back. The cable copied just above is still
    // on the clipboard.
    expectRefused(
        "a drop into a dragged row",
        Both<Cmd_DragWastCommand>(New<CCmd_BatchDeleteWastageNode>(u"删除消耗量", WastageArray{&laying, &cable}),
                                  New<CCmd_BatchPasteWastageNode>(laying.GetSubRecords(), &pipe, clipboard)));
}

TEST_F(SmallEstimate, ACommandThatChangesNothingIsCarriedOutButLeavesNoStep)
{
    // Differs from a refusal in that the command comes back. The saved point must hold too, so the
    // project does not count as changed.
    const auto expectIdle = [this](const char* what, CommandPtr command) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(history.Execute(std::move(command)));
        EXPECT_FALSE(history.GetLastCommand());
        EXPECT_TRUE(history.IsAtSavedPoint());
        ExpectAsRemembered();
    };
    // A function instead of one command, since Execute takes the command over and the union below
    // needs two more.
    const auto emptyRoad = [this] { return New<CCmd_EmptyQuantity>(road, QuantityScope::All); };
    expectIdle("emptying a layer without quantities", emptyRoad());
    expectIdle("a name as it is", New<CCmd_ModifyItemBillNode>(wall, u"名称", wall.GetText(u"名称")));
    expectIdle("no values", New<CCmd_ModifyItemBillNode>(wall, ModifyDataValues{}));
    expectIdle("project information as it is",
               New<CCmd_ModifyProjectInfo>(
                   project, ModifyDataValues{{CString(KeyOf(ProjectInfoEnum::Name)),
                                              project.GetOption().GetProjectInfo(ProjectInfoEnum::Name)}}));
    expectIdle("a union of such", Both(emptyRoad(), emptyRoad()));
    // These commands are built when a dialog opens. Nothing was changed after that, so there is
    // nothing to keep.
    expectIdle("settings only looked at", New<CCmd_BatchModifyPrecisionRecord>(project.GetOption()));
    expectIdle("a terrain only looked at", New<CCmd_ModifyZhDxData>(project.GetOption().GetTerrainTable()));

    // The first run empties the quantities and is a step. The second finds nothing left to empty,
    // so one undo is enough to bring everything back.
    ASSERT_TRUE(Run<CCmd_EmptyQuantity>(digging, QuantityScope::All));
    ASSERT_TRUE(Run<CCmd_EmptyQuantity>(digging, QuantityScope::All));
    EXPECT_EQ(history.GetCommandCount(), 1u);
    history.UndoLast();
    EXPECT_FALSE(history.GetLastCommand());
    ExpectAsRemembered();
}

// A colour mark or a sequence code feeds no figure: the project is changed, saved and undone as by any edit, but the
// recalculation after it has no row to work out. A quantity still has its row and its bill worked out again.
TEST_F(SmallEstimate, OnlyAChangeThatFeedsAFigureIsRecalculated)
{
    // Gives the wall the digging bill's code, so that adjusting the sequence codes has a collision
    // to resolve.
    wall.Set(WastageEditEnum::Code, u"A01");
    const ProjectEdit::Nodes none;
    const struct {
        const char* what;
        // These builders capture the fixture, which a plain function pointer such as the one in
        // Case cannot do.
        std::function<CommandPtr()> build;
        ProjectEdit::Nodes recalculated;
    } cases[] = {
        // First, so that the rows of its recalculation must not be taken for those of the marks that follow.
        {"a quantity", [this] { return New<CCmd_ModifyWastageNode>(bricks, u"数量", u"6"); }, {&bricks, &wall}},
        {"colour marks", [this] { return New<CCmd_SetColorSign>(WithAllBelow(top), 0xFF); }, none},
        {"sequence codes", [this] { return New<CCmd_ItemBillCodeAdjust>(page, false); }, none},
    };
    for (const auto& [what, build, recalculated] : cases) {
        SCOPED_TRACE(what);
        Remember();
        // Compared after execution to prove that the change reaches the saved file even when no
        // row is worked out.
        const auto before = SavedEntries(project);
        const std::uint64_t changes = project.GetChangeCount();
        ASSERT_TRUE(history.Execute(build()));
        // The order counts too: the record comes before the bill that sums it.
        EXPECT_EQ(project.GetRecalculatedRows(), recalculated);
        EXPECT_GT(project.GetChangeCount(), changes);
        EXPECT_NE(SavedEntries(project), before);
        ExpectCalculated();

        history.UndoLast();
        // The undo has to work out the same rows as the change did, and none for a mark or a code.
        EXPECT_EQ(project.GetRecalculatedRows(), recalculated);
        ExpectAsRemembered();
    }
}

class RandomEdits : public SmallEstimate {
protected:
    // Null when the page has none.
    template <class Row>
    Row* Any()
    {
        // Collects afresh on each call, because the commands in between add, move and remove rows.
        std::vector<IBillNode*> rows = WithAllBelow(page);
        // After this filter the static cast below is sound, as the rows left have passed the
        // dynamic one.
        std::erase_if(rows, [](const IBillNode* node) { return !dynamic_cast<const Row*>(node); });
        return rows.empty() ? nullptr : static_cast<Row*>(rows[random() % rows.size()]);
    }

    CommandPtr AnyCommand()
    {
        // Needs no check for null: a layer without a parent is never deleted below, so the page
        // keeps at least one.
        IItemLayerNode& layer = *Any<IItemLayerNode>();
        IItemBillNode* bill = Any<IItemBillNode>();
        IWastNode* record = Any<IWastNode>();
        const LevelChange level = random() % 2 ? LevelChange::Up : LevelChange::Down;
        // The first five commands need nothing but a layer. The other six use a bill and a record
        // and are drawn only when the page has both.
        switch (random() % (bill && record ? 11 : 5)) {
        case 0: return New<CCmd_InsertItemLayerNode>(layer.GetChildLayers(), nullptr);
        case 1: return New<CCmd_MoveLeftOrRightItemLayerNode>(layer, level);
        case 2:
            return New<CCmd_PasteItemLayerNode>(*layer.GetContainingManager(), &layer,
                                                Copied(*this, {&room}).clipboard);
        // A layer without a parent yields no command at all, and the history is handed a null
        // pointer for that turn.
        case 3: return layer.GetParentLayer() ? New<CCmd_DeleteItemLayerNode>(layer) : nullptr;
        case 4: return New<CCmd_BatchPasteItemBillNode>(layer, nullptr, Copied(*this, {&digging}).clipboard);
        // Dividing by 3, and by 7 for records, gives many quantities that do not come out even, so
        // rounding takes part. A zero is possible as well.
        case 5: return New<CCmd_ModifyItemBillNode>(*bill, u"数量", CString::Format(u"%d/3", random() % 90));
        case 6: return New<CCmd_ModifyWastageNode>(*record, u"数量", CString::Format(u"%d/7", random() % 90));
        // The second bill is drawn independently and may be the same as the first, so a repeated
        // row is covered too.
        case 7: return New<CCmd_BatchDeleteItemBillNode>(u"删除清单", BillArray{bill, Any<IItemBillNode>()});
        case 8: return New<CCmd_BatchRecoverDeleteBillNode>(BillArray{bill});
        case 9:
            return New<CCmd_BatchPasteWastageNode>(record->GetSubRecords(), nullptr, Copied(*this, {&pipe}).clipboard);
        default:
            // The record may land in the bill it came from. It is copied while the command is
            // built, before its deletion runs.
            return Both<Cmd_DragWastCommand>(
                New<CCmd_BatchDeleteWastageNode>(u"删除消耗量", WastageArray{record}),
                New<CCmd_BatchPasteWastageNode>(bill->GetWastages(), nullptr, Copied(*this, {record}).clipboard));
        }
    }

    // The seed is fixed, and the standard defines this generator's sequence, so a failing history
    // can be repeated exactly.
    std::mt19937 random{5};
};

TEST_F(RandomEdits, ALongHistoryIsUndoneToTheStart)
{
    // The second round starts where the first one was undone to, so a leftover of the first would
    // show up in it.
    for (bpPhaseTypeEnum phase : {bpPhaseTypeEnum::Tender, bpPhaseTypeEnum::Settlement}) {
        EnterPhase(phase);
        for (int turn = 0; turn < 400; ++turn) {
            // About one turn in five undoes a step, so new commands also follow upon undone ones.
            if (random() % 5 == 0)
                history.UndoLast();
            else
                history.Execute(AnyCommand());
            // Checked after each turn, which shows the first command that leaves wrong figures
            // instead of only the final state.
            ExpectCalculated();
        }
        // Guards against a run in which most commands were refused and the undo had little to
        // prove.
        EXPECT_GT(history.GetCommandCount(), 100u);
        while (history.UndoLast())
            ExpectCalculated();
        ExpectAsRemembered();
    }
}

TEST_F(SmallEstimate, ACommandThatThrowsHalfwayIsTakenBack)
{
    // Makes one edit of each kind before it fails: a changed field, rows removed from two bills, a
    // moved bill and an insertion. Each of those already made has to be taken back.
    struct Faulty : ProjectCommand {
        explicit Faulty(E& estimate) : e(estimate) {}
        bool Apply(ProjectEdit& edit) override
        {
            edit.Edit(e.byHand, u"数量", u"99");
            edit.Remove({&e.wall, &e.cable});
            edit.Move({&e.backfill}, e.room.GetBills(), 0);
            // Puts an equipment record into a list of bills, where it does not belong; this is the
            // edit meant to fail.
            edit.Insert(e.room.GetBills(), 0, CloneOf(e.pump));
            return true;
        }
        E& e;
    };
    EXPECT_ANY_THROW(Run<Faulty>(*this));
    EXPECT_FALSE(history.GetLastCommand());
    ExpectAsRemembered();
}

TEST_F(SmallEstimate, EntriesTellEachChangedFieldWithItsOldValue)
{
    // Writes an entry as its kind, the row's name, the field and the old value. In the expected
    // texts 0 stands for an inserted row, 1 for a removed one and 2 for a changed field.
    const auto entriesOf = [](const ProjectCommand* command) {
        std::vector<CString> texts;
        for (const XDObjectInfo& entry : command->GetXDInfoArray())
            texts.push_back(CString::Format(u"%d%s:%s=%s", int(entry.kind), entry.node->GetText(u"名称"),
                                            entry.fieldName, entry.oldValue));
        return CString::Join(texts, u" ");
    };
    // The wall needs a second fee table to change to.
    Build::StandardFeeTable(project, u"另一取费", bpReckonSpeTypeEnum::Building);
    EnterPhase(bpPhaseTypeEnum::Settlement);

    // 5*2 gives the same 10 as 2*5, so the quantity has no entry of its own.
    EXPECT_EQ(entriesOf(Run<CCmd_ModifyItemBillNode>(digging, u"计算式", u"5*2")), u"2挖土方:计算式=2*5");
    // A typed quantity replaces the formula, so two fields change and each tells its old value.
    EXPECT_EQ(entriesOf(Run<CCmd_ModifyItemBillNode>(digging, u"数量", u"11")), u"2挖土方:计算式=5*2 2挖土方:数量=10");
    EXPECT_EQ(entriesOf(Run<CCmd_ModifyItemBillNode>(wall, u"取费表名称", u"另一取费")), u"2砌墙:取费表名称=建筑取费");
    // The unit is already the one given, so it leaves no entry.
    EXPECT_EQ(entriesOf(Run<CCmd_ModifyWastageNode>(pump, ModifyDataValues{{u"运杂费率(%)", u"2"}, {u"单位", u"台"}})),
              u"2水泵:运杂费率(%)=0");

    clipboard.Copy(u"清单", {&wall});
    const auto* paste = Run<CCmd_JSBatchPasteItemBillNode>(room, nullptr, clipboard);
    // The backfill comes from the contract and is only marked, which is a changed field. The
    // pasted bill belongs to the settlement and is removed, so one command has entries of two
    // kinds.
    const auto* deletion =
        Run<CCmd_JSBatchDeleteItemBillNode>(u"删除清单", BillArray{&backfill, paste->GetOperArray()[0]});
    history.UndoLast();
    history.UndoLast();
    // Read after both steps are undone. The entries point to their rows, so the commands must
    // still keep them alive, even the pasted bill that is out of the project.
    EXPECT_EQ(entriesOf(paste), u"0砌墙:=");
    EXPECT_EQ(entriesOf(deletion), u"2回填:删除=0 1砌墙:=");
}

TEST_F(SmallEstimate, ThePrecisionDialogIsCancelledOrKeptAsOneStep)
{
    IBillOption& option = project.GetOption();
    // More digits than either setting shows: the quantity is 1.235 by the bill's unit and 1.2 with
    // one digit.
    wall.SetText(WastageEditEnum::Formula, u"1.2346");
    Remember();
    const auto editInDialog = [&option] {
        // Built before the options are touched, so that it holds the settings as they were when
        // the dialog opened.
        auto command = std::make_unique<CCmd_BatchModifyPrecisionRecord>(option);
        option.SetProjectInfo(ProjectInfoEnum::PrecisionByUnit, kYes);
        // With no unit left in the list, the project's own record decides, and that is the one set
        // to one digit.
        option.GetPrecisionManager().Clear();
        option.GetPrecisionManager().GetProjectRecord().Set(PrecisionRecordSetEnum::BillDigits,
                                                            bpPrecisionDigitEnum::One);
        return command;
    };
    // Cancelling goes past the history: the command restores the settings and is dropped, so the
    // test has to ask for the recalculation itself.
    editInDialog()->Restore();
    project.Recalculate();
    ExpectAsRemembered();

    // The options are already changed when the command is executed; executing it makes one step of
    // all the edits in the dialog.
    history.Execute(editInDialog());
    EXPECT_EQ(wall.GetQuantity(), 1.2);
    history.UndoLast();
    EXPECT_EQ(wall.GetQuantity(), 1.235);
    ExpectAsRemembered();
}

} // namespace
