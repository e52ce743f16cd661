/*
 * Holds the table of keys that the plug-in must be able to create, and compares it with the
 * factory map in both directions. Each key is created twice and cast to the kind of object the
 * table gives it, then each entry of the map is looked up in the table. A key added on one side
 * only therefore makes a test fail. The second test fixes the log lines of a lookup that finds
 * nothing.
 */
#include "frame/activator.h"
#include "frame/object_creator.h"
#include "platform/foundation/service_ids.h"
#include "platform/toolkit/workbench/action.h"
#include "platform/toolkit/workbench/workbench.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

using namespace orvane::framework;

namespace {

// Decides which class or interface a created object must turn out to be.
enum class Family { Activator, Editor, Action };

// A new registration needs a line in the table below, with its kind, and a higher total in the
// first test.
struct Key {
    const char16_t* key;
    Family family;
};

// Every key that the host may create, with the kind of object it gives.
constexpr Key kKeys[] = {
    {QD_PLUGIN_ID, Family::Activator},
    {u"orvane.ui.editors.qd.JzQuantityWorkPart", Family::Editor},
    {u"orvane.ui.editors.qd.AzQuantityWorkPart", Family::Editor},
    {u"orvane.ui.editors.qd.XlQuantityWorkPart", Family::Editor},
    {u"orvane.ui.editors.qd.CcQuantityWorkPart", Family::Editor},
    {u"orvane.ui.editors.qd.JSJzQuantityWorkPart", Family::Editor},
    {u"orvane.ui.editors.qd.JSAzQuantityWorkPart", Family::Editor},
    {u"orvane.ui.editors.qd.JSXlQuantityWorkPart", Family::Editor},
    {u"orvane.ui.editors.qd.JSCcQuantityWorkPart", Family::Editor},
    {u"orvane.ui.editors.qd.StepItemLayer", Family::Editor},
    {u"orvane.ui.editors.qd.BillMatAndEquipEditWorkViewCreator", Family::Editor},
    {u"IDC_CONSTRUCTION_CLEARCALPROCESS", Family::Action},
    {u"IDC_CLEAR_JZEDITOR", Family::Action},
    {u"IDC_CLEAR_AZEDITOR", Family::Action},
    {u"IDC_QUANTITY_JZ", Family::Action},
    {u"IDC_QUANTITY_AZ", Family::Action},
    {u"IDC_QUANTITY_CSJZ", Family::Action},
    {u"IDC_QUANTITY_CSAZ", Family::Action},
    {u"orvane.rcp.actions.qd.itembillcodeadjustjz", Family::Action},
    {u"orvane.rcp.actions.qd.itembillcodeadjustaz", Family::Action},
    {u"orvane.rcp.actions.qd.itembillcodeadjustcs2jz", Family::Action},
    {u"orvane.rcp.actions.qd.itembillcodeadjustcs2az", Family::Action},
    {u"IDC_CONSTRUCTION_BATCHSETTING", Family::Action},
    {u"IDC_CONSTRUCTION_BATCHSETTINGEX", Family::Action},
    {u"orvane.rcp.actions.qd.RefBillCount", Family::Action},
    {u"orvane.rcp.actions.qd.SetBillCount", Family::Action},
    {u"orvane.rcp.actions.qd.ViewJGXCAction", Family::Action},
    {u"IDC_CONSTRUCTION_EXPORTTMP", Family::Action},
    {u"IDC_CONSTRUCTION_IMPORTTMP", Family::Action},
    {u"IDC_CONSTRUCTION_BATCHSETCRT", Family::Action},
    {u"IDC_CONSTRUCTION_BATCHREPLACE", Family::Action},
    {u"IDC_CONSTRUCTION_SETQUANACCURACY", Family::Action},
    {u"IDC_CONSTRUCTION_RETRIEVEZDYRES", Family::Action},
    {u"IDC_CONSTRUCTION_VIEWCSMMATER", Family::Action},
    {u"IDC_QUANTITYSTAT_TRANSPORTSET", Family::Action},
    {u"IDC_QUANTITYSTAT_COMTERRAINSCALE", Family::Action},
    {u"IDC_CONSTRUCTION_DELNONAUTOSTATRATION", Family::Action},
    {u"IDC_CONSTRUCTION_EXPORTQUATITY", Family::Action},
    {u"IDC_CONSTRUCTION_PRJLEVEL", Family::Action},
    {u"IDC_CONSTRUCTION_HIDEEMPTY", Family::Action},
    {u"IDC_CONSTRUCTION_QUANTITYLEVEL_XIANG", Family::Action},
    {u"IDC_CONSTRUCTION_QUANTITYLEVEL_QING", Family::Action},
    {u"IDC_CONSTRUCTION_QUANTITYLEVEL_XIAO", Family::Action},
    {u"IDC_CONSTRUCTION_QUANTITYLEVEL", Family::Action},
    {u"IDC_CONSTRUCTION_QUANTITYFOUND", Family::Action},
    {u"IDC_CONSTRUCTION_COSTPREVIEW", Family::Action},
    {u"IDC_SHOWQKJCOST", Family::Action},
    {u"IDC_CONSTRUCTION_TRANSPORTSET", Family::Action},
    {u"IDC_CONSTRUCTION_COMTERRAINSCALE", Family::Action},
    {u"IDC_CONSTRUCTION_TRANSPORTSETXL", Family::Action},
    {u"IDC_CONSTRUCTION_COMTERRAINSCALEXL", Family::Action},
    {u"IDC_CONSTRUCTION_FIXZHDJ", Family::Action},
    {u"IDC_BATCHSETCHARACTER", Family::Action},
    {u"IDC_CONSTRUCTION_MERGEJAQUANTITY", Family::Action},
    {u"IDC_INSTALL_MERGEJAQUANTITY", Family::Action},
    {u"IDC_CONSTRUCTION_PASTEEXCELPRJ", Family::Action},
};

// Their classes, and with them their registrations, are still to be written.
const std::set<CString> kNotYetCreatable = {};

bool IsOf(Family family, IObject* object)
{
    // The casts also cover a failed creation: a null object stays null in the cast and comes out
    // as false. The object is only looked at and remains the caller's.
    switch (family) {
    case Family::Activator: return dynamic_cast<CKqBillQuantityEditorRCPPlugin*>(object);
    case Family::Editor: return dynamic_cast<rcp::Interface::IEditorPart*>(object);
    case Family::Action: return dynamic_cast<rcp::Interface::IAction*>(object);
    }
    // Reached only by a value outside the enumeration.
    return false;
}

} // namespace

TEST(Registrations, EachKeyMakesANewObjectOfItsKindAndNoOtherKeyIsKnown)
{
    std::set<CString> known;
    for (const auto& [key, family] : kKeys) {
        // The insertion fails for a key already seen, so a line copied twice in the table is
        // reported by its key.
        EXPECT_TRUE(known.insert(key).second) << CString(key);
        // The key already counts as known at this point, so a key listed as not yet creatable
        // still adds to the total but is not created. While that list is empty, every key goes
        // through the checks below.
        if (kNotYetCreatable.contains(key))
            continue;
        const trelvo::share_ptr<IObject> first(createObject(key));
        // Both objects are held until the comparison. If the first were freed before, the second
        // could get the same address and look like the same object.
        const trelvo::share_ptr<IObject> second(createObject(key));
        // A plain creation is not enough: an action registered under the key of an editor fails
        // here.
        EXPECT_TRUE(IsOf(family, first.get()) && IsOf(family, second.get())) << CString(key);
        EXPECT_NE(first, second) << CString(key);
    }
    // One activator, ten editors and 45 actions. The fixed number also catches a line that was
    // lost from the table, which the comparison with the map would report less directly.
    EXPECT_EQ(known.size(), 56u);

    // The other direction: a factory under a key that the table lacks, or that is listed as not
    // yet creatable, is an error.
    for (const auto& [key, factory] : ObjectCreator::getInstanceMap()) {
        EXPECT_TRUE(known.contains(key) && !kNotYetCreatable.contains(key)) << key;
        EXPECT_TRUE(factory) << key;
    }
    // The loop has shown that each entry of the map is an expected key, so equal sizes mean that
    // none is absent. With the list empty, both sides are 56.
    EXPECT_EQ(ObjectCreator::getInstanceMap().size(), known.size() - kNotYetCreatable.size());
}

TEST(Registrations, ALookupIsLoggedAndAnAbsentKeyFindsNoInstantiator)
{
    ::setenv("QD_LOG_LEVEL", "3", 1);
    // Starts before the lookup, since the comparison below takes in everything written to the
    // error output from here on.
    testing::internal::CaptureStderr();
    EXPECT_EQ(createObject(u"IDC_NONE"), nullptr);
    // Ends the capture before the texts are compared, so that a failure message goes to the real
    // output again.
    const std::string lines = testing::internal::GetCapturedStderr();
    ::unsetenv("QD_LOG_LEVEL");

    // The whole text has to match, so a further line, another order or a changed word fails the
    // test. The key has no path in front, which is why the lookup stays local. The text ends with
    // the fetch of the map, as an absent key gets no further.
    EXPECT_EQ(lines, "ObjectCreation: [ObjectCreator#ctor] Called\n"
                     "ObjectCreation: [ObjectCreator#createObject] Do local search, path='', key='IDC_NONE'\n"
                     "ObjectCreation: [ObjectCreator#createObject] Do ONLY local search.\n"
                     "ObjectCreation: [ObjectCreator#createLocalObject] Called, key: IDC_NONE\n"
                     "ObjectCreation: [ObjectCreator#getInstanceMap] Called.\n"
                     "ObjectCreation: [ObjectCreator#getInstanceMap] Return instance ObjectFactoryMap.\n");
}
