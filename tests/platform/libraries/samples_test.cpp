/*
 * Opens the sample projects and checks that each still shows what it was made to show, then checks
 * the resource types that the configuration offers. The first test runs over all the samples in
 * its table with common rules for their bills, and the next three look closely at one sample each.
 * Rows are found by their names, so renaming one in a sample breaks the test that looks for it.
 */
#include "support/samples.h"

#include "platform/libraries/node_loading.h"
#include "platform/libraries/steel_rations.h"
#include "platform/libraries/system_config.h"
#include "platform/model/browsers.h"
#include "platform/model/groupware.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/model/revisions.h"

#include <gtest/gtest.h>

#include <set>

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;

namespace {

TEST(Samples, EachIsOfItsKindAndAllItsBillsArePricedAndToldApart)
{
    // Pairs each sample with a test of its kind. The tests are plain function pointers, so a
    // lambda in this table must not capture anything.
    const std::pair<CString, bool (*)(const IBillProject*)> samples[] = {
        {Sample::kSubstation, BillProjectIsTouBiaoPhase},
        {Sample::kLine, IsAllowUsingBatchOfTrafficOrZhdxbl},
        {Sample::kRationPriced, BillProjectIsDEJJ},
        {Sample::kSettlement, bill::toolkit::CPrjXDToolkit::CheckProjectExportXD},
        {Sample::kCheckPhase, BillProjectIsQKJYsPhase},
        {Sample::kMaintenance,
         [](const IBillProject* p) { return p->GetOption().GetQuality() == bpProjectQuality::Maintenance; }},
        {Sample::kBillOfQuantities, BillProjectIsEletitle},
        {Sample::kToMerge, BillProjectIsTouBiaoPhase},
        {Sample::kReleased, BillProjectIsReleaseDZBS},
        {Sample::kReadOnly, BillProjectIsReadOnly},
        {Sample::kEmpty, [](const IBillProject* p) { return p->GetTotal() == 0; }},
    };
    for (const auto& [name, isOfItsKind] : samples) {
        SCOPED_TRACE(name);
        const auto project = Sample::Open(name);
        EXPECT_TRUE(isOfItsKind(project.get()));
        for (const bpBillItemTypeEnum page : GetbpBillItemTypeEnumDefines()) {
            // Begins anew for each page, so a code may recur on another page but not within one.
            std::set<CString> codes;
            for (const IItemBillNode* bill : CItemBillBrowser(project->GetItemLayerManager(page))) {
                // The second member is false if the code was already in the set.
                EXPECT_TRUE(codes.insert(bill->GetFullCode()).second) << bill->GetFullCode();
                EXPECT_TRUE(bill->GetFeeTable()) << bill->GetName();
                // What the auditor deleted costs nothing.
                EXPECT_EQ(bill->GetTotal() > 0, !BillProjectIsEletitle(project.get()) && !bill->IsDeleted())
                    << bill->GetName();
                // A bill has a library entry exactly when the user did not define it, so both a
                // lost link and a false match fail.
                EXPECT_EQ(bool(FindLibraryEntry(*bill)), !bill->IsUserDefined()) << bill->GetName();
            }
        }
    }
}

TEST(Samples, TheSettlementKeepsTheContractBesideWhatWasBuilt)
{
    const auto project = Sample::Open(Sample::kSettlement);
    const auto& wall = Sample::Find<IItemBillNode>(*project, "实心砖墙");

    EXPECT_TRUE(wall.IsFromEarlierPhase());
    // The contract's 142.5 stays readable beside the 151.2 kept as a property, so neither figure
    // has overwritten the other.
    EXPECT_EQ(wall.GetContractQuantity(), 142.5);
    EXPECT_EQ(wall.GetProperty(u"origindsc"), u"151.2");
    // The settlement must keep the unit price of the substation sample. That project is a
    // temporary which lives to the end of this statement, so the price has to be read within it.
    EXPECT_EQ(wall.GetUnitPrice(),
              Sample::Find<IItemBillNode>(*Sample::Open(Sample::kSubstation), "实心砖墙").GetUnitPrice());
    // A row added after the contract must not pass for one of its own.
    EXPECT_FALSE(Sample::FindRow(*project, "防火门").IsFromEarlierPhase());
}

TEST(Samples, TheLineKeepsItsSectionsAndComponents)
{
    const auto project = Sample::Open(Sample::kLine);
    const BillGroupwareLib::IGroupwareItem& tower =
        *project->GetGroupwareCatalog().GetChildCatalogs().GetAt(0)->GetItems().GetAt(0);

    EXPECT_EQ(project->GetLineCharacter().GetCount(), 2);
    // The material's quantity is held for one tower, so the total for the line is that quantity
    // times the number of towers.
    EXPECT_DOUBLE_EQ(tower.GetCount() * tower.GetMaterials().GetAt(0)->GetQuantity(), 72.8);
    EXPECT_EQ(GetTrafficType(project.get(), "导线"), u"线材");
    EXPECT_EQ(GetGroupWareResObject(project.get(), bpResTypeEnum::Bill)->GetName(), u"输电线路清单库");
    EXPECT_EQ(GetGroupWareResObject(project.get(), bpResTypeEnum::Ration)->GetName(), u"输电线路定额库");
}

TEST(Samples, AShareInProgressHoldsAQuotaWhoseUnpricedMaterialsAreStillToBeEntered)
{
    const auto project = Sample::Open(Sample::kToMerge);
    const auto& ration = Sample::Find<IWastRatNode>(*project, "混凝土设备基础");
    // No material has been entered under the quota yet, which is why the state checked at the end
    // is still open.
    EXPECT_TRUE(ration.GetSubRecords().IsEmpty());
    // One unpriced line is enough; the others may have prices.
    bool leavesSomeUnpriced = false;
    for (const IWastRatRcjRecord* line : ration.GetResources())
        leavesSomeUnpriced = leavesSomeUnpriced || line->IsUnpriced();
    EXPECT_TRUE(leavesSomeUnpriced);
    EXPECT_EQ(ration.GetProperty(InputState::kUnpricedMaterials), InputState::kOpen);
}

TEST(SystemConfig, OffersThePanelOnlyKindsThatHaveALibrary)
{
    for (const CString key :
         {"2017版__招标控制价_建筑", "2017版__定额计价_施工图预算_安装", "2017版__招标控制价_计日工"}) {
        const std::vector<CString> types = vrqd::CSystemConfig::Shared().GetResourceTypes(key);
        // Counts, rather than merely searches, so that offering 清单 twice under the key ending in
        // 建筑 would fail too. The other two keys must not offer it at all.
        EXPECT_EQ(std::count(types.begin(), types.end(), u"清单"), key.EndsWith(u"建筑") ? 1 : 0) << key;
        // Each text must lead to a type that has a library, or the panel would offer a choice with
        // nothing behind it.
        for (const CString& type : types)
            EXPECT_TRUE(LibraryTypeOf(TextTobpResTypeEnum(type))) << type;
    }
}

} // namespace
