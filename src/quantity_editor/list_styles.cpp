/*
 * Turns the properties of a project and a page into the names of column styles. The Add functions
 * register pairs of key and style name with a view controller; ItemLayerStyleOf later works out
 * the key for a page and reads the name back, so registration has to come first. The consumption
 * style has a single key and a name composed from the project's options, whereas the layer styles
 * are fixed pairs chosen by a chain of tests.
 */
#include "quantity_editor/list_styles.h"

#include "frame/page_controllers.h"
#include "platform/editing/view_controller.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;

namespace {

constexpr char16_t kConsumptionStyle[] = u"工程量编辑";

// The controller text is the key and the style text the value, both in registering and in looking
// up.
struct LayerStyle {
    const char16_t* controller;
    const char16_t* style;
};

constexpr LayerStyle kPlain{kItemLayerController, u"项目划分"};
constexpr LayerStyle kClearing{u"清理项目项目划分编辑控制器", u"清理项目划分"};
constexpr LayerStyle kRationPricedClearing{u"概预算清理项目项目划分编辑控制器", u"概预算清理项目划分"};
constexpr LayerStyle kRationPriced{u"概预算项目划分编辑控制器", u"概预算项目划分"};
constexpr LayerStyle kDrawingBudget{u"施工图预算项目划分编辑控制器", u"施工图预算项目划分"};
constexpr LayerStyle kProtocolPlugin{u"Nerova插件项目划分编辑控制器", u"Nerova规约插件项目划分"};
constexpr LayerStyle kMeasures{u"措施二项目划分编辑控制器", u"措施二项目划分"};

bool IsDrawingBudget(const IBillProject& project)
{
    return project.GetOption().GetProjectType() == bpProjectType::DrawingBudget;
}

// The first test that holds wins, so the order matters: a clearing page keeps its clearing style
// even in a plugin project, and the plugin's style goes before the ration-priced one.
const LayerStyle& StyleOfPage(const IBillProject& project, bpBillItemTypeEnum page)
{
    if (IsClearingPage(page))
        return BillProjectIsDEJJ(&project) ? kRationPricedClearing : kClearing;
    // Removal measures go on to the tests of the project, as an ordinary page does.
    if (IsMeasuresPage(page) && page != bpBillItemTypeEnum::RemovalMeasures)
        return kMeasures;
    if (CheckPluginName(&project, u"Nerova规约插件"))
        return kProtocolPlugin;
    if (BillProjectIsDEJJ(&project))
        return kRationPriced;
    return IsDrawingBudget(project) ? kDrawingBudget : kPlain;
}

// Only an overhead power line has the columns of line work.
CString LinePrefix(const IBillOption& option)
{
    // The range test relies on the order of the enumerators: a style put between these two counts
    // as another kind of line.
    const bool otherLine = (option.GetStyle() >= bpBillPrjStyleEnum::CommunicationLine &&
                            option.GetStyle() <= bpBillPrjStyleEnum::DistributionCable) ||
                           option.GetSpecGroup() != SpecGroup::General;
    return option.GetSpeciality() == bpBillSpeTypeEnum::Line && !otherLine
               ? bpBillSpeTypeEnumToText(bpBillSpeTypeEnum::Line)
               : CString();
}

CString ConsumptionStyleOf(const IBillProject& project)
{
    const IBillOption& option = project.GetOption();
    const CString standard = option.GetBillStandard();
    // Standard 2017版 gives 工程量编辑(2017); a standard other than these two leaves the title without a
    // year.
    const CString title = CString(kConsumptionStyle) + (standard == u"2014版"   ? u"(2014)"
                                                        : standard == u"2017版" ? u"(2017)"
                                                                                : u"");
    const CString kind = LinePrefix(option) + bpProjectTypeToText(option.GetProjectType());
    if (BillProjectIsQKJYsPhase(&project))
        return kind + bpPhaseTypeEnumToText(project.GetPhase()) + title;
    // The prefix 定额计价 needs both tests to hold, and comes before the line and project type.
    // Projects in the phase tested above have returned already and do not get it.
    return CString(BillProjectIsDEJJ(&project) && IsDrawingBudget(project) ? u"定额计价" : u"") + kind + title;
}

} // namespace

void AddQuantityStyles(CViewController& controller, const IBillProject& project)
{
    controller.AddStyleDefine(kConsumptionStyleKey, ConsumptionStyleOf(project));
    // All the pairs are registered whatever the project is, since the choice among them is made
    // only at lookup.
    for (const LayerStyle& layers :
         {kPlain, kClearing, kRationPricedClearing, kRationPriced, kDrawingBudget, kProtocolPlugin, kMeasures})
        controller.AddStyleDefine(layers.controller, layers.style);
}

void AddSettlementStyles(CViewController& controller, const IBillProject& project)
{
    // No year, project type or phase goes into this name. As just the plain layer style is
    // registered, a lookup for another key falls back to it.
    controller.AddStyleDefine(kConsumptionStyleKey, LinePrefix(project.GetOption()) + kConsumptionStyle);
    controller.AddStyleDefine(kPlain.controller, kPlain.style);
}

CString ItemLayerStyleOf(const CViewController& controller, const IBillProject& project, bpBillItemTypeEnum page)
{
    return controller.GetStyleDefine(StyleOfPage(project, page).controller, kPlain.style);
}
