/*
 * Works out from the project's options and the page which menu ids apply. A new-build project
 * collects several ids from conditions that are tested one after another, while a project of any
 * other quality gets a single id. The ids are put together from fixed text and short names, so a
 * changed letter yields a different extension point. Nothing is stored between calls.
 */
#include "consumption_view/menu_extensions.h"

#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"

using namespace VrQdProjectLib;
using Page = bpBillItemTypeEnum;

namespace {

// CS2 becomes orvane.rcp.LayerMenu.qd.CS2Menu.
CString LayerMenu(const CString& name) { return CString::Format(u"orvane.rcp.LayerMenu.qd.%sMenu", name); }

CString BillMenu(const CString& name) { return CString::Format(u"orvane.rcp.billmenu.%sMenu", name); }

bool IsCableOrCommunicationLine(bpBillPrjStyleEnum style)
{
    // Relies on the order of the enumeration: every style declared between these two counts as
    // well.
    return style >= bpBillPrjStyleEnum::CommunicationLine && style <= bpBillPrjStyleEnum::DistributionCable;
}

CString StandardPrefix(const IBillOption& option) { return option.GetBillStandard() == u"2017版" ? u"17" : u""; }

void AddMeasuresIds(std::vector<CString>& ids, const IBillOption& option, Page page)
{
    const CString standard = StandardPrefix(option);
    // The cable id exists only without a standard prefix, so a cable project under the 2017
    // standard gets 17CS2 like the others.
    const bool isCable = standard.IsEmpty() && IsCableOrCommunicationLine(option.GetStyle());
    ids.push_back(LayerMenu(isCable ? CString(u"dlglCS2") : standard + u"CS2"));

    // Adds at most one more id. A nuclear project gets one only on the two measures pages, and
    // other specialities get none.
    const bpBillSpeTypeEnum speciality = option.GetSpeciality();
    if (speciality == bpBillSpeTypeEnum::Substation)
        ids.push_back(LayerMenu(standard + u"bdCS2"));
    else if (speciality == bpBillSpeTypeEnum::Line)
        ids.push_back(LayerMenu(standard + u"sdCS2"));
    else if (speciality == bpBillSpeTypeEnum::Nuclear && page == Page::BuildingMeasures)
        ids.push_back(BillMenu(u"qd.CS2JZAdjust"));
    else if (speciality == bpBillSpeTypeEnum::Nuclear && page == Page::InstallationMeasures)
        ids.push_back(BillMenu(u"qd.CS2AZAdjust"));
}

std::vector<CString> IdsOfNewBuild(const IBillProject& project, Page page)
{
    std::vector<CString> ids;
    if (page == Page::DayWork)
        ids.push_back(LayerMenu(u"QZJRG"));
    else
        AddMeasuresIds(ids, project.GetOption(), page);
    if (page == Page::Building || page == Page::Installation)
        ids.push_back(BillMenu(page == Page::Building ? u"JZCombQuantity" : u"AZCombQuantity"));
    // Adds a second id beside the one above: day work then has both QZJRG and JSQZJRG, and under
    // the 2017 standard the other pages get 17JSCS2.
    if (!bill::toolkit::CPrjInfoToolkit::BillProjectIsTouBiaoPhaseOrSGTType(&project))
        ids.push_back(LayerMenu(page == Page::DayWork ? u"JSQZJRG" : StandardPrefix(project.GetOption()) + u"JSCS2"));
    return ids;
}

} // namespace

std::vector<CString> GetContextMenuIds(const IBillProject& project, Page page)
{
    const IBillOption& option = project.GetOption();
    if (option.GetQuality() == bpProjectQuality::NewBuild)
        return IdsOfNewBuild(project, page);
    // Day work is settled before the quality is looked at, so maintenance projects share this id.
    // In the last line, every speciality except Line falls to JGBDCS2.
    if (page == Page::DayWork)
        return {LayerMenu(u"QZJRG")};
    if (option.GetQuality() == bpProjectQuality::Maintenance)
        return {LayerMenu(u"JXCS2")};
    return {LayerMenu(option.GetSpeciality() == bpBillSpeTypeEnum::Line ? u"JGXLCS2" : u"JGBDCS2")};
}
