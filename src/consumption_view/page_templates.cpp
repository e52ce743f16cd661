/*
 * Saves the layers of a page as a template and replaces them from one. TemplateLists chooses the
 * layer lists for both directions, so a template is written from the same groups that it later
 * fills. Applying goes through ItemLayerTemplates::Import, which is given ReplaceLayers to do the
 * replacement and to report on it. Uploading first saves and then hands on the result of the save.
 */
#include "consumption_view/page_templates.h"

#include "consumption_view/consumption_commands.h"
#include "consumption_view/consumption_context.h"
#include "frame/constants.h"
#include "frame/item_layer_templates.h"
#include "frame/project_queries.h"
#include "platform/commands/item_layer_commands.h"
#include "platform/model/browsers.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/services/template_manager.h"

#include <unordered_set>

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;

namespace {

const RegisterConcern<PageTemplates> kRegistration;

// The groups of a measures page, in a tender and once there is a contract.
constexpr char16_t kListedByTenderer[] = u"招标人已列项目";
constexpr char16_t kAddedByBidder[] = u"投标人增列项目";
constexpr char16_t kListedInContract[] = u"施工合同已列项目";
constexpr char16_t kAddedDuringWorks[] = u"施工过程增列项目";

// Makes codes that differ only in case or outer blanks equal, such as " a1" and "A1".
CString ComparableCode(const IItemLayerNode& layer) { return layer.GetVariableCode().Trimmed().Upper(); }

// The new layers have only just come in, so undoing their insertion takes this back with it.
bool ClearDuplicateLayerCodes(const IItemLayerManager* others, const IItemLayerManager* newLayers)
{
    std::unordered_set<CString> taken;
    for (const IItemLayerNode* layer : CVrProjectItemBrowser(others))
        taken.insert(ComparableCode(*layer));
    // Layers without a code must not count as duplicates of each other.
    taken.erase(CString());

    bool cleared = false;
    for (IItemLayerNode* layer : CVrProjectItemBrowser(newLayers)) {
        if (taken.contains(ComparableCode(*layer))) {
            layer->Set(ItemLayerNodeEnum::Code, CString());
            cleared = true;
        }
    }
    return cleared;
}

} // namespace

void PageTemplates::AddCommands(ConsumptionCommands& commands)
{
    // The page is read each time the command is tested, not once when it is added.
    const auto takesTemplates = [this] { return context_.Page() != bpBillItemTypeEnum::DayWork; };
    commands.Add(CommandId::SaveTemplate, takesTemplates, [this] { SaveItemLayerTemplate(false); });
    commands.Add(CommandId::UseTemplate, takesTemplates,
                 [this] { ApplyItemLayerTemplate(ItemLayerTemplates::Choose(PATH_EXPORT_COST_TABLE)); });
}

CString PageTemplates::SaveItemLayerTemplate(bool upload)
{
    const IBillProject* project = context_.Project();
    CString subject = InWordsOfStandard(bpBillItemTypeEnumToText(context_.Page()));
    // The page's text speaks of lines; for maintenance work that word is exchanged before it goes
    // into the proposed file name.
    if (project->GetOption().GetQuality() == bpProjectQuality::Maintenance)
        subject = subject.Replaced(u"线路", u"检修");
    const auto lists = TemplateLists();
    return ItemLayerTemplates::Export({lists.begin(), lists.end()}, GetSaveTempleName(project, subject) + u"模板",
                                      upload, PATH_EXPORT_COST_TABLE);
}

bool PageTemplates::ApplyItemLayerTemplate(const CString& path)
{
    return ItemLayerTemplates::Import(*context_.Project(), context_.Page(), path, [&] { return ReplaceLayers(path); });
}

// Has three answers: nullopt when the command did not run, empty text when all went in unchanged,
// and a remark when codes had to be cleared.
std::optional<CString> PageTemplates::ReplaceLayers(const CString& path)
{
    if (!context_.Run<Cmd_UseItemLayerNodeTemplate>(TemplateLists(), path))
        return std::nullopt;
    // Codes are compared only on a measures page outside the tender phase, where the contract's
    // group stays in place beside the replaced one. The short circuit keeps the groups from being
    // searched on other pages.
    if (!IsMeasuresAgainstContract() ||
        !ClearDuplicateLayerCodes(FindGroup(kListedInContract), FindGroup(kAddedDuringWorks)))
        return CString();
    // The codes were cleared after the command had finished, so the project is recalculated and
    // the view redrawn here.
    context_.Project()->Recalculate();
    context_.Redraw();
    return u"但存在重复代码，已被清空，请重新设置！";
}

bool PageTemplates::UploadTemplate()
{
    return ItemLayerTemplates::Upload(*context_.Project(), SaveItemLayerTemplate(true), GetTemplateKind(),
                                      BillItemTypeToTradeType(context_.Page()));
}

CString PageTemplates::GetTemplateKind() const
{
    return InWordsOfStandard(CTemplateManagerToolkit::GetTemplateManagerEnum(context_.Project(), context_.Page()));
}

std::vector<IItemLayerManager*> PageTemplates::TemplateLists() const
{
    // Has to come first, since such a page is a measures page too and would otherwise be given the
    // two tender groups. The contract's own group is left out, so a template neither saves nor
    // replaces it.
    if (IsMeasuresAgainstContract())
        return {FindGroup(kAddedDuringWorks)};
    if (IsMeasuresPage(context_.Page()))
        return {FindGroup(kListedByTenderer), FindGroup(kAddedByBidder)};
    return {context_.PageLayers()};
}

IItemLayerManager* PageTemplates::FindGroup(const char16_t* name) const
{
    // Looks only at the top layers of the page and takes the first group whose name matches
    // exactly. A renamed group is not found and gives null, which TemplateLists passes on in its
    // list.
    for (IItemLayerNode* layer : *context_.PageLayers()) {
        if (layer->IsGroup() && layer->GetName() == name)
            return &layer->GetChildLayers();
    }
    return nullptr;
}

bool PageTemplates::IsMeasuresAgainstContract() const
{
    return IsMeasuresPage(context_.Page()) && !BillProjectIsTouBiaoPhaseOrSGTType(context_.Project());
}

// The standard of 2017 has only one kind of measures.
CString PageTemplates::InWordsOfStandard(const CString& text) const
{
    // Under that standard the second kind of measures is simply called measures, so the numeral is
    // dropped from file names and template kinds alike.
    return context_.Project()->GetOption().GetBillStandard() == u"2017版" ? text.Replaced(u"措施项目二", u"措施项目")
                                                                          : text;
}
