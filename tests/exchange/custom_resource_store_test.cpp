/*
 * Stores estimate records in a custom resource library and checks what happens when a code is
 * already there. The store prefixes the code, looks for an item that matches, and asks a callback
 * whether to cover it, keep a numbered copy or give up. The tests script that callback, count how
 * often it is asked, and then read the outcome, the number of replaced items and the codes in the
 * folder.
 */
#include "exchange/store_resources_dialog.h"
#include "platform/libraries/resource_db.h"
#include "platform/model/item_bill.h"
#include "platform/model/project_builder.h"
#include "platform/model/wastage.h"

#include <gtest/gtest.h>

using namespace VrQdProjectLib;
using namespace CommonResManager;
using W = WastageEditEnum;
using Answer = CustomResourceStore::Answer;

namespace {

// The folder is a reference into the database, so db has to be declared first: members are
// initialised in that order, and the folder is created through db.
struct Library {
    explicit Library(KqResourceDbType type)
        : db(IResourceDbObject::Create(type, u"自定义")), folder(*db->GetTopFolder()->AddFolder(u"自定义"))
    {}

    // Codes come in folder order, which lets the tests see whether an item was replaced in place
    // or appended.
    std::vector<CString> Codes() const
    {
        std::vector<CString> codes;
        for (const KqResLib::IResourceItem* item : folder.GetItems())
            codes.push_back(item->code);
        return codes;
    }

    std::unique_ptr<IResourceDbObject> db;
    IResourceFolder& folder;
};

// The kind decides how the store treats the record; code, name and unit are the only texts filled
// in.
std::unique_ptr<IWastNode> Record(bpResTypeEnum kind, const CString& code, const CString& name)
{
    auto record = NewWastNode(kind, nullptr);
    record->SetText(W::Code, code);
    record->SetText(W::Name, name);
    record->SetText(W::Unit, u"m");
    return record;
}

TEST(CustomResourceStore, OverwritesInPlaceOrAppendsNumberedCopies)
{
    Library library(KqResourceDbType::Material);
    const auto pipe = Record(bpResTypeEnum::MainMaterial, u"001", u"镀锌钢管");
    const auto other = Record(bpResTypeEnum::MainMaterial, u"002", u"焊接钢管");
    const std::vector<EstimateRow*> both = {pipe.get(), other.get()};
    std::vector<std::optional<Answer>> answers;
    int asked = 0;
    // The counter picks the next scripted answer, and at() throws on a question too many. The
    // first store runs with no answers at all and so must not ask anything.
    const auto ask = [&](const EstimateRow&) { return answers.at(asked++); };

    EXPECT_EQ(CustomResourceStore(*library.db, library.folder, u"ABC ", ask).Store(bpResTypeEnum::MainMaterial, both),
              CustomResourceStore::Outcome::Stored);
    EXPECT_EQ(library.Codes(), (std::vector<CString>{u"ABC 001", u"ABC 002"}));

    answers = {Answer{.cover = false, .applyAll = true}};
    CustomResourceStore appending(*library.db, library.folder, u"ABC ", ask);
    EXPECT_EQ(appending.Store(bpResTypeEnum::MainMaterial, both), CustomResourceStore::Outcome::Stored);
    EXPECT_EQ(asked, 1) << "the answer holds for the rest of the store";
    // The counter is also the index into the answers, so both are reset together before each new
    // script.
    asked = 0;
    answers = {Answer{.cover = false}};
    // (1) was taken by the store before, so this copy of 001 becomes (2).
    CustomResourceStore(*library.db, library.folder, u"ABC ", ask).Store(bpResTypeEnum::MainMaterial, {pipe.get()});
    EXPECT_EQ(library.Codes(),
              (std::vector<CString>{u"ABC 001", u"ABC 002", u"ABC 001(1)", u"ABC 002(1)", u"ABC 001(2)"}));

    asked = 0;
    answers = {Answer{.cover = true}};
    CustomResourceStore covering(*library.db, library.folder, u"ABC ", ask);
    EXPECT_EQ(covering.Store(bpResTypeEnum::MainMaterial, {pipe.get()}), CustomResourceStore::Outcome::Stored);
    // Covering keeps the five items and the item's place: the code still leads to the first item
    // of the folder.
    EXPECT_EQ(covering.GetReplacedCount(), 1);
    EXPECT_EQ(library.Codes().size(), 5u) << "replaced where it stood";
    EXPECT_EQ(library.db->FindItemByCode(u"ABC 001")->id, library.folder.GetItems().front()->id);

    asked = 0;
    // No answer means that the user gave up. The script holds a single entry, so the store must
    // stop at the first question without asking about the second record.
    answers = {std::nullopt};
    EXPECT_EQ(CustomResourceStore(*library.db, library.folder, u"ABC ", ask).Store(bpResTypeEnum::MainMaterial, both),
              CustomResourceStore::Outcome::Aborted);
    // An empty choice is reported as such before any question.
    EXPECT_EQ(CustomResourceStore(*library.db, library.folder, u"", ask).Store(bpResTypeEnum::MainMaterial, {}),
              CustomResourceStore::Outcome::NothingChosen);
}

// The same record is stored three times in one go into an empty library. The second and third must
// take account of what this very store has just written, or two of them would get the same code.
TEST(CustomResourceStore, CopiesKeptInOneStoreTakeTheNextFreeNumbers)
{
    Library library(KqResourceDbType::Material);
    const auto pipe = Record(bpResTypeEnum::MainMaterial, u"001", u"镀锌钢管");
    const auto ask = [](const EstimateRow&) { return std::optional(Answer{.cover = false, .applyAll = true}); };
    EXPECT_EQ(CustomResourceStore(*library.db, library.folder, u"ABC ", ask)
                  .Store(bpResTypeEnum::MainMaterial, {pipe.get(), pipe.get(), pipe.get()}),
              CustomResourceStore::Outcome::Stored);
    EXPECT_EQ(library.Codes(), (std::vector<CString>{u"ABC 001", u"ABC 001(1)", u"ABC 001(2)"}));
}

// Code and name run on into one another; two resources are still two.
TEST(CustomResourceStore, ResourcesWhoseJoinedTextsAgreeAreNotTakenForOne)
{
    // 00 with 1镀锌钢管 and 001 with 镀锌钢管 give the same text when joined. If they were matched by it,
    // the second would be asked about and would cover the first, leaving one item instead of two.
    Library library(KqResourceDbType::Material);
    const auto shorter = Record(bpResTypeEnum::MainMaterial, u"00", u"1镀锌钢管");
    const auto longer = Record(bpResTypeEnum::MainMaterial, u"001", u"镀锌钢管");
    int asked = 0;
    const auto ask = [&asked](const EstimateRow&) {
        ++asked;
        return std::optional(Answer{.cover = true, .applyAll = true});
    };
    for (EstimateRow* record : {static_cast<EstimateRow*>(shorter.get()), static_cast<EstimateRow*>(longer.get())})
        EXPECT_EQ(
            CustomResourceStore(*library.db, library.folder, u"ABC ", ask).Store(bpResTypeEnum::MainMaterial, {record}),
            CustomResourceStore::Outcome::Stored);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(library.Codes(), (std::vector<CString>{u"ABC 00", u"ABC 001"}));
    EXPECT_EQ(library.folder.GetItems().front()->name, u"1镀锌钢管");
}

// A main material with the code alone has the key of a quota; writing it as one fails.
TEST(CustomResourceStore, ARecordThatCannotBeWrittenFailsTheStoreAndLeavesTheItemItWouldReplace)
{
    Library library(KqResourceDbType::Ration);
    auto& old = static_cast<KqResLib::IRationItem&>(*library.db->NewItem(&library.folder, 0));
    // Carries the prefix already, so that the material's 001 meets it as ABC 001.
    old.code = u"ABC 001";
    old.name = u"人工挖土方";
    old.basePrice = 100;
    const auto quota = Record(bpResTypeEnum::Ration, u"002", u"机械挖土方");
    const auto material = NewWastNode(bpResTypeEnum::MainMaterial, nullptr);
    material->SetText(W::Code, u"001");
    int asked = 0;
    CustomResourceStore store(*library.db, library.folder, u"ABC ", [&](const EstimateRow&) {
        ++asked;
        return Answer{.cover = true};
    });

    // The quota 002 is new and goes in without a question. The material 001 is then asked about,
    // may cover the old item, and fails with a bad cast. That failure outweighs the earlier
    // success and becomes the outcome.
    EXPECT_EQ(store.Store(bpResTypeEnum::Ration, {quota.get(), material.get()}), CustomResourceStore::Outcome::Failed)
        << "though the first record was stored";
    EXPECT_EQ(store.GetFailure(), u"“001”：发生内部错误：std::bad_cast");
    EXPECT_EQ(asked, 1);
    // The old item must be given up only after the new one has been written; here it keeps its
    // name and its price of 100.
    EXPECT_EQ(store.GetReplacedCount(), 0);
    const auto& kept = static_cast<const KqResLib::IRationItem&>(*library.db->FindItemByCode(u"ABC 001"));
    EXPECT_EQ(kept.name, u"人工挖土方");
    EXPECT_EQ(kept.basePrice, 100);
}

TEST(CustomResourceStore, ABillIsUpdatedWithEachCharacteristicsOwnValue)
{
    const auto project = Build::GeneratedProject(1);
    IItemLayerNode& layer = *project->GetItemLayerManager(bpBillItemTypeEnum::Building)->GetAt(0);
    IItemBillNode& bill = Build::Bill(layer, {"B0001", "围墙", "m", "10"});
    Build::Character(bill, "长度", "10m");
    Build::Character(bill, "宽度", "10m");
    Library library(KqResourceDbType::Bill);
    // A bill that is already in the library is updated without asking, so any question is an error
    // and throws.
    const auto never = [](const EstimateRow&) -> std::optional<Answer> { throw std::logic_error("asked"); };
    // The first round adds the bill and replaces nothing, the second replaces one; the library
    // still holds a single B0001.
    for (int time = 0; time < 2; ++time) {
        CustomResourceStore store(*library.db, library.folder, u"", never);
        EXPECT_EQ(store.Store(bpResTypeEnum::Bill, {&bill}), CustomResourceStore::Outcome::Stored);
        EXPECT_EQ(store.GetReplacedCount(), time);
    }
    ASSERT_EQ(library.Codes(), (std::vector<CString>{u"B0001"}));
    const auto& stored = static_cast<const KqResLib::IBillItem&>(*library.folder.GetItems().front());
    ASSERT_EQ(stored.characters.size(), 2u);
    // Both characteristics have the value 10m. The second must keep its own copy even though the
    // first has the same, and the repeated store must not add it twice.
    EXPECT_EQ(stored.characters[1].values, (std::vector<CString>{u"10m"}));
}

} // namespace
