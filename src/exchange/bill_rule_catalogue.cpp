#include "exchange/bill_rule_catalogue.h"

#include "exchange/typical_bill_library.h"
#include "platform/foundation/files.h"
#include "platform/model/item_bill.h"
#include "platform/model/item_layer.h"
#include "platform/model/project.h"
#include "platform/os/desktop.h"
#include "platform/toolkit/widgets/basic_controls.h"

#include <algorithm>
#include <filesystem>

using namespace VrQdProjectLib;

namespace {

using Quality = bpProjectQuality;
using Style = bpBillPrjStyleEnum;
using Page = bpBillItemTypeEnum;

CString TradeWord(Quality nature, Style category)
{
    if (nature == Quality::NewBuild) {
        switch (category) {
        case Style::OverheadLine:
        case Style::CommunicationLine:
        case Style::OpticalLine: return u"架空";
        case Style::CableLine:
        case Style::SubmarineCable:
        case Style::DistributionCable: return u"电缆";
        case Style::CoalPlant: return u"燃煤";
        case Style::GasPlant: return u"燃气";
        case Style::NuclearPlant: return u"核电";
        case Style::EarthElectrode: return u"接地极极址";
        default: return u"变电";
        }
    }
    switch (category) {
    case Style::CommunicationStation: return u"通信";
    case Style::OverheadLine: return u"架空";
    case Style::CableLine:
    case Style::SubmarineCable:
    case Style::DistributionCable: return u"电缆";
    default: return u"变电";
    }
}

CString LibraryWord(Quality nature, Page layerType)
{
    if (nature == Quality::NewBuild)
        return layerType == Page::Building       ? u"建筑典型清单库"
               : layerType == Page::Installation ? u"安装典型清单库"
               : layerType == Page::Line         ? u"线路典型清单库"
                                                 : u"";
    if (nature == Quality::Renovation)
        return layerType == Page::Building       ? u"建筑典型清单库"
               : layerType == Page::Installation ? u"安装典型清单库"
                                                 : u"拆除典型清单库";
    return layerType == Page::Line ? u"检修典型清单库" : u"拆除典型清单库";
}

// The header's value; "2011版" for a library without a bill standard.
CString HeaderValue(const CXmlElementProxy& root, const CString& name)
{
    const CString value = root.GetAttributeValue(name);
    return value.IsEmpty() && name == u"清单规范" ? CString(u"2011版") : value;
}

} // namespace

CString CBillRuleManagerToolkit::GetTemplateTypeName(Quality nature, Style category, Page layerType,
                                                     const CString& standard)
{
    const bool knownNature =
        nature == Quality::NewBuild || nature == Quality::Renovation || nature == Quality::Maintenance;
    CString name;
    if (nature == Quality::NewBuild && layerType == Page::Installation && category == Style::CommunicationStation)
        name = u"通信站安装典型清单库";
    else if (knownNature)
        name = TradeWord(nature, category) + LibraryWord(nature, layerType);
    if (standard == u"2014版")
        name += u"(2014清单规范)";
    else if (standard == u"2017版")
        name += u"(2017清单规范)";
    return name;
}

std::vector<CString> CBillRuleManagerToolkit::ListTemplates(const IBillProject& project, const IBillNode& node,
                                                            std::vector<CString>* damaged)
{
    // Only bills and item layers have typical bills.
    const auto* bill = dynamic_cast<const IItemBillNode*>(&node);
    if (!bill && !dynamic_cast<const IItemLayerNode*>(&node))
        return {};
    typical_bills::InstallShippedLibraries();
    const IBillNode& layer = bill && bill->GetItemLayer() ? *bill->GetItemLayer() : node;
    const IBillOption& option = project.GetOption();
    const CString standard = option.GetBillStandard();
    const CString expected =
        GetTemplateTypeName(option.GetQuality(), option.GetStyle(), layer.GetBillItemType(), standard);
    std::vector<CString> names;
    std::error_code error;
    const std::u16string_view extension = kTypicalBillExtension;
    for (const auto& entry : std::filesystem::directory_iterator(
             trelvo::commkit::CFileToolkit::NativePath(typical_bills::LibraryFolder()), error)) {
        const CString file = CString::FromUtf8(entry.path().filename().string());
        // The whole name before the extension is the library's.
        if (!file.EndsWith(extension) || file.GetLength() == static_cast<int>(extension.size()))
            continue;
        const CString name = file.Left(file.GetLength() - static_cast<int>(extension.size()));
        const auto root = typical_bills::LoadLibrary(typical_bills::LibraryFolder() + file);
        if (!root && damaged)
            damaged->push_back(name);
        if (!root || HeaderValue(*root, u"模板类型") != expected || HeaderValue(*root, u"清单规范") != standard)
            continue;
        const CString trade = root->GetAttributeValue(u"行业");
        if (!trade.IsEmpty() && TextToProjectTradeTypeEnum(trade) == ProjectTradeTypeEnum::None)
            continue;
        names.push_back(name);
    }
    std::ranges::sort(names);
    if (damaged)
        std::ranges::sort(*damaged);
    return names;
}

void CBillRuleManagerToolkit::FillTemplateList(rcp::swt::widgets::Combo& combo, const IBillProject& project,
                                               const IBillNode& node)
{
    std::vector<CString> damaged;
    combo.setItems(ListTemplates(project, node, &damaged));
    if (!damaged.empty())
        os::ShowMessageBox(u"以下典型清单库文件已损坏，无法读取：\n" + CString::Join(damaged, u"\n"), u"加载模板",
                           os::MessageButtons::Ok, os::MessageIcon::Warning);
}
