/*
 * Builds the title band of each dialog afresh on every call, so a caller may change its copy.
 * Bands that name no icon leave it null, which the band control replaces with the information
 * icon.
 */
#include "controls/title/title_bands.h"

#include "platform/os/icons.h"

namespace title_bands {

using tabrin::TitleBand;

TitleBand Scaffolding() { return {u"设置脚手架参数", {u"设置脚手架计算基数和系数信息。"}}; }

TitleBand SameAttributes()
{
    return {u"属性相同", {u"资源库中存在相同属性资源，请选择回存方式。"}, BandIcon(u"回存自定义资源")};
}

TitleBand UnpricedMaterials(bool hasMaterialRows)
{
    // The flag changes the title alone; line and icon stay the same. The icon comes from an icon
    // resource, not from the folder that BandIcon reads.
    return {hasMaterialRows ? u"录入未计价材料" : u"录入未计价材料定额",
            {u"\t   将定额中所包含的未计价材料录入作为主材。"},
            tabrin::dpi::ImageDpiTool::ApliLoadIcon(tabrin::dpi::IconResource::UnpricedMaterial)};
}

TitleBand ConsumableMaterials()
{
    return {u"消耗性材料", {u"查看工程量清单中消耗性材料。"}, BandIcon(u"查看消耗性材料")};
}

TitleBand SteelPipePieceWeight() { return {u"设置钢管每件重", {u"此设置仅影响工地运输定额的选用，不影响定额数量"}}; }

TitleBand StoreCustomResources()
{
    return {u"回存自定义资源", {u"将自定义资源保存到指定资源库中。"}, BandIcon(u"回存自定义资源")};
}

TitleBand SaveTypicalBills() { return {u"典型清单保存", {u"  将典型清单保存到选择的最小级项目划分中。"}}; }

TitleBand QuantityPrecision()
{
    return {u"设置工程量精度", {u"    请选择工程量精度方法后，设置您所需的精度位数。"}, BandIcon(u"设置小数位数")};
}

TitleBand SiteTransport()
{
    return {u"设置工地运输参数", {u"请分别设置不同运输类型的运输参数。"}, BandIcon(u"运输设置")};
}

} // namespace title_bands
