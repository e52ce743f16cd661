/*
 * Builds the edit and resource controllers of a project's views and chooses what the resource
 * panel offers. The offer is found in one of two ways. Usually a display key is put together from
 * the project's options, and the main module service turns it into resource types, which become
 * kinds. A project converted from an estimate can instead get the name of a display, made from the
 * estimate's text. The Offer functions differ in how they choose between the two and in which
 * kinds they strip; two of them also set the default libraries again after NewResController.
 */
#include "frame/page_controllers.h"

#include "frame/activator.h"
#include "platform/editing/edit_controllers.h"
#include "platform/editing/resource_controller.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/services/main_module_service.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using Kind = CResControllerBase::Kind;
using Page = bpBillItemTypeEnum;
using Style = bpBillPrjStyleEnum;
using Trade = ProjectTradeTypeEnum;

namespace {

constexpr char16_t kBuildingEstimate[] = u"建筑概算";
constexpr char16_t kInstallationEstimate[] = u"安装概算";

std::unique_ptr<IEditController> NewRootController(IBillProject* project)
{
    // Read-only is tested first, so a project that passes both tests gets the static controller.
    if (BillProjectIsReadOnly(project))
        return std::make_unique<CBillViewStaticEditController>(project);
    if (BillProjectIsReleaseDZBS(project))
        return std::make_unique<CBillReadOnlyEditController>(project);
    return std::make_unique<CBillViewLicenceEditController>(project);
}

// The keys of the trade's bill library and of its quota library.
std::pair<ProjectInfoEnum, ProjectInfoEnum> LibraryKeysOf(Trade trade)
{
    using enum ProjectInfoEnum;
    // Lines share the libraries of installation, and a trade without a case of its own, such as
    // Building, takes the building ones.
    switch (trade) {
    case Trade::Installation:
    case Trade::Line: return {InstallationBillLibrary, InstallationRationLibrary};
    case Trade::Removal: return {RemovalBillLibrary, RemovalRationLibrary};
    default: return {BuildingBillLibrary, BuildingRationLibrary};
    }
}

// The trade's libraries, each in its place: the resources and the bill guide start where the bills do.
DEFAULTRESINFO TradeLibraries(const IBillOption& option, Trade trade)
{
    const auto [billKey, rationKey] = LibraryKeysOf(trade);
    const CString bills = option.GetProjectInfo(billKey);
    DEFAULTRESINFO libraries;
    for (const Kind kind : {Kind::Bill, Kind::Rcj, Kind::BillGuide})
        libraries.Set(kind, bills);
    libraries.Set(Kind::Ration, option.GetProjectInfo(rationKey));
    libraries.Set(Kind::Material, option.GetProjectInfo(ProjectInfoEnum::MaterialLibrary));
    libraries.Set(Kind::Equipment, option.GetProjectInfo(ProjectInfoEnum::EquipmentLibrary));
    return libraries;
}

// Only the places of the kinds that are offered.
DEFAULTRESINFO OfferedLibraries(const DEFAULTRESINFO& all, const std::vector<Kind>& offered)
{
    DEFAULTRESINFO libraries;
    for (const Kind kind : offered)
        libraries.Set(kind, all.Of(kind));
    return libraries;
}

// With standard A, quality B, project type C and subject 安装 the key is A_B_C_安装, or A_B_定额计价_C_安装
// when priced by quota. Without a standard its underscore goes too, which leaves B_C_安装.
CString DisplayKey(const IBillOption& option, const CString& subject, bool rationPriced = false)
{
    const CString standard = option.GetBillStandard();
    const CString version =
        (standard.IsEmpty() ? standard : standard + u'_') + bpProjectQualityToText(option.GetQuality());
    return CString::Format(u"%s_%s%s_%s", version, rationPriced ? u"定额计价_" : u"",
                           bpProjectTypeToText(option.GetProjectType()), subject);
}

// Without the main module service the list is empty, and so nothing is offered.
std::vector<Kind> ConfiguredKinds(const CResControllerBase& controller, const CString& displayKey)
{
    const auto mainModule = Services().GetMainModuleService();
    return mainModule ? controller.KindsOfResourceTypes(mainModule->GetResourceTypes(displayKey)) : std::vector<Kind>();
}

void OfferConfigured(CResControllerBase& controller, const IBillProject& project, Trade trade)
{
    const IBillOption& option = project.GetOption();
    // Both conditions are needed for the longer key. The settlement and step functions call
    // DisplayKey without this flag, so their keys never contain the pricing part.
    const bool rationPriced = BillProjectIsDEJJ(&project) && option.GetProjectType() == bpProjectType::DrawingBudget;
    controller.SetResDisplayList(
        ConfiguredKinds(controller, DisplayKey(option, ProjectTradeTypeEnumToText(trade), rationPriced)));
}

// The second kind of conversion counts only with the overhead line style. OfferPageResources tests
// the speciality there instead, so the two conditions cannot be exchanged.
bool ComesFromEstimate(const IBillProject& project)
{
    return BillProjectIsGSTOBILL(&project) ||
           (BillProjectIsHnGSTOBILL(&project) && project.GetOption().GetStyle() == Style::OverheadLine);
}

CString OverheadLineEstimate(const IBillOption& option)
{
    // Only the exact text 预算 selects the budget; an empty or different value counts as 概算.
    return option.GetProjectInfo(ProjectInfoEnum::LineEstimateKind) == u"预算" ? u"架线预算" : u"架线概算";
}

// Empty unless the project is an overhead or a communication line.
CString LineEstimate(const IBillOption& option)
{
    if (option.GetSpeciality() != bpBillSpeTypeEnum::Line)
        return {};
    switch (option.GetStyle()) {
    case Style::OverheadLine: return OverheadLineEstimate(option);
    case Style::CommunicationLine:
    case Style::OpticalLine: return u"通信概算";
    default: return {};
    }
}

CString EstimateOfTrade(const IBillOption& option, Trade trade)
{
    // The line comes before the trade: for an overhead line even Trade::Installation gives the
    // line's text. A line of a style that LineEstimate does not know falls through to the trade.
    if (CString line = LineEstimate(option); !line.IsEmpty())
        return line;
    return trade == Trade::Installation ? kInstallationEstimate : trade == Trade::Building ? kBuildingEstimate : u"";
}

CString EstimateOfPage(const IBillOption& option, Page page)
{
    // A clearing page puts the prefix before the text of its main page: the one that belongs to
    // Page::Building gives 余物清理建筑概算. MainPageOf must answer a page that is not a clearing page
    // itself, or the recursion goes on.
    if (IsClearingPage(page))
        return CString(u"余物清理") + EstimateOfPage(option, MainPageOf(page));
    switch (page) {
    case Page::Building: return kBuildingEstimate;
    case Page::Installation: return kInstallationEstimate;
    case Page::Line: return OverheadLineEstimate(option);
    default: return {};
    }
}

// For 建筑概算 and standard A the name is 建筑概算工程量录入_A, and 施工图建筑概算工程量录入_A when the drawing budget
// option is set.
CString EstimateDisplay(const IBillOption& option, const CString& estimate)
{
    return CString::Format(u"%s%s工程量录入_%s", option.IsYes(ProjectInfoEnum::DrawingBudgetPlugin) ? u"施工图" : u"",
                           estimate, option.GetBillStandard());
}

// Each part needs the right phase or type and at least one item of its kind. With both kinds
// present the result is _采购材料_采购设备; with neither it is empty and the display name stays as it was.
CString PurchaseSuffix(const IBillProject& project)
{
    const auto suffix = [&project](bpResTypeEnum kind, const char16_t* text) -> CString {
        const bool offered = BillProjectIsTouBiaoPhaseOrSGTType(&project) &&
                             GetMatOrEquipCount(&project.GetMatAndEquipManager(), kind) > 0;
        return offered ? text : u"";
    };
    return suffix(bpResTypeEnum::MainMaterial, u"_采购材料") + suffix(bpResTypeEnum::Equipment, u"_采购设备");
}

} // namespace

std::unique_ptr<IEditController> NewEditController(IBillProject* project,
                                                   std::initializer_list<const char16_t*> children)
{
    std::unique_ptr<IEditController> root = NewRootController(project);
    for (const char16_t* name : children)
        root->GetChildControllerList()->Add(std::make_unique<CItemLayerEditController>(project, name));
    return root;
}

std::unique_ptr<CResControllerBase> NewResController(IBillProject* project, Trade trade)
{
    // The project's options are read below, so a missing project has to be turned away first.
    if (!project)
        return nullptr;
    auto controller = std::make_unique<CResControllerBase>(project);
    controller->SetDefaultResourceInfo(TradeLibraries(project->GetOption(), trade));
    return controller;
}

void OfferTradeResources(CResControllerBase& controller, const IBillProject& project, Trade trade)
{
    // For a converted project without an estimate text, such as one that is no line with
    // Trade::Removal, neither branch runs and the controller keeps the list it had.
    if (!ComesFromEstimate(project))
        OfferConfigured(controller, project, trade);
    else if (const CString estimate = EstimateOfTrade(project.GetOption(), trade); !estimate.IsEmpty())
        controller.SetResDisplayList(EstimateDisplay(project.GetOption(), estimate) + PurchaseSuffix(project));
}

void OfferSettlementResources(CResControllerBase& controller, const IBillProject& project, Trade trade)
{
    std::vector<Kind> kinds =
        ConfiguredKinds(controller, DisplayKey(project.GetOption(), ProjectTradeTypeEnumToText(trade)));
    // Purchased kinds are removed before the libraries are chosen, so neither the list nor the
    // default libraries contain them.
    std::erase_if(kinds, [](Kind kind) { return kind == Kind::PurchasedMaterial || kind == Kind::PurchasedEquipment; });
    // This reads the kinds and the next statement moves them away, so the two calls cannot change
    // places.
    controller.SetDefaultResourceInfo(OfferedLibraries(TradeLibraries(project.GetOption(), trade), kinds));
    controller.SetResDisplayList(std::move(kinds));
}

void OfferPageResources(CResControllerBase& controller, const IBillProject& project, Trade trade, Page page)
{
    const IBillOption& option = project.GetOption();
    const bool converted = BillProjectIsGSTOBILL(&project) ||
                           (BillProjectIsHnGSTOBILL(&project) && option.GetSpeciality() == bpBillSpeTypeEnum::Line);
    // Unlike OfferTradeResources, a converted project whose page has no estimate text falls back
    // to the configured kinds here.
    if (const CString estimate = EstimateOfPage(option, page); converted && !estimate.IsEmpty())
        controller.SetResDisplayList(EstimateDisplay(option, estimate) + PurchaseSuffix(project));
    else
        OfferConfigured(controller, project, trade);
}

void OfferStepResources(CResControllerBase& controller, const IBillProject& project, Page page)
{
    const IBillOption& option = project.GetOption();
    // Day work uses the configured kinds even in a converted project. On the other pages such a
    // project gets the line's display without the purchase suffix, and one that has no line
    // estimate leaves the controller untouched.
    if (page != Page::DayWork && ComesFromEstimate(project)) {
        if (const CString estimate = LineEstimate(option); !estimate.IsEmpty())
            controller.SetResDisplayList(EstimateDisplay(option, estimate));
        return;
    }
    std::vector<Kind> kinds = ConfiguredKinds(controller, DisplayKey(option, bpBillItemTypeEnumToText(page)));
    // Whatever the configuration lists, a step page offers at most these two kinds.
    std::erase_if(kinds, [](Kind kind) { return kind != Kind::Material && kind != Kind::Rcj; });
    // Of these only the materials start in a library that the project names.
    DEFAULTRESINFO libraries;
    // Without materials among the kinds the set stays empty, and it is still handed to the
    // controller below.
    if (std::ranges::count(kinds, Kind::Material) > 0)
        libraries.Set(Kind::Material, option.GetProjectInfo(ProjectInfoEnum::MaterialLibrary));
    controller.SetDefaultResourceInfo(std::move(libraries));
    controller.SetResDisplayList(std::move(kinds));
}
