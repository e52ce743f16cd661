/*
 * Loads the two rule libraries of the line statistics from text records, one rule per record, and
 * stops at the first record that does not fit. It also implements the environment through which a
 * run finds its project, its rules and the places for its problem materials. The environment keeps
 * the project's key instead of a pointer and looks the project up at each request. The material
 * copies made here belong to the environment, and the problem list refers to them by plain
 * pointer.
 */
#include "platform/libraries/line_statistics.h"

#include "platform/foundation/data_convert.h"
#include "platform/libraries/config_toolkit.h"
#include "platform/libraries/text_records.h"
#include "platform/model/field_names.h"
#include "platform/model/groupware.h"
#include "platform/model/project.h"
#include "platform/model/settings.h"
#include "platform/model/wastage.h"

#include <algorithm>

using namespace VrQdProjectLib;

namespace BillGroupwareLib {

namespace {

constexpr char16_t kBillTag[] = u"清单";
constexpr char16_t kRationTag[] = u"定额";
constexpr char16_t kTransportTag[] = u"运输";

// Splits at commas, trims each piece and drops blank ones, so "A1, ,B2,A1" gives the set {A1, B2}.
// An empty text gives an empty set.
std::set<CString> CodesOf(const CString& list)
{
    std::set<CString> codes;
    for (const CString& code : list.Split(u','))
        if (!code.Trimmed().IsEmpty())
            codes.insert(code.Trimmed());
    return codes;
}

} // namespace

std::unique_ptr<CBillItemStatRuleLibFile> CBillItemStatRuleLibFile::Load(const CString& path)
{
    auto library = std::make_unique<CBillItemStatRuleLibFile>();
    for (const vrqd::TextRecord& line : vrqd::ReadTextRecords(path)) {
        if (line.tag != kBillTag)
            line.Refuse(u"不是清单统计规则");
        // The two cells fill componentType and billCode in the order of the struct's fields; `by`
        // keeps its default, Components.
        BillItemStatRule rule{line.Cell(0), line.Cell(1)};
        const CString& by = line.Attribute(u"数量");
        // Components needs no assignment because it is the default. A value other than the two
        // words, an empty one included, is refused.
        if (by == u"主材")
            rule.by = BillItemStatRule::By::Materials;
        else if (by != u"组件")
            line.Refuse(u"数量只能按组件或主材统计");
        // Read for both ways of counting, though the codes matter only to a rule that counts by
        // materials.
        rule.materials = CodesOf(line.Attribute(u"主材"));
        if (rule.componentType.IsEmpty() || rule.billCode.IsEmpty())
            line.Refuse(u"缺少组件类型或清单编码");
        library->rules_.push_back(std::move(rule));
    }
    return library;
}

std::unique_ptr<IStatRuleLibFile> IStatRuleLibFile::Load(const CString& path)
{
    auto library = std::make_unique<IStatRuleLibFile>();
    for (const vrqd::TextRecord& line : vrqd::ReadTextRecords(path)) {
        if (line.tag != kRationTag && line.tag != kTransportTag)
            line.Refuse(u"不是定额统计规则");
        RationStatRule rule{line.Cell(0), line.Cell(1)};
        rule.transport = line.tag == kTransportTag;
        // An empty factor leaves the default of 1, so the quota takes its bill's quantity
        // unchanged.
        if (!line.Attribute(u"系数").IsEmpty())
            rule.factor = line.NumberAttribute(u"系数");
        if (rule.billCode.IsEmpty() || rule.rationCode.IsEmpty())
            line.Refuse(u"缺少清单编码或定额编码");
        library->rules_.push_back(std::move(rule));
    }
    return library;
}

// The pointers lead into rules_, so they hold only while this library lives. Several rules may
// name one bill; all of them are returned, and none gives an empty vector.
std::vector<const RationStatRule*> IStatRuleLibFile::FindRules(const CString& billCode) const
{
    std::vector<const RationStatRule*> found;
    for (const RationStatRule& rule : rules_)
        if (rule.billCode == billCode)
            found.push_back(&rule);
    return found;
}

// One shared string that lives until the program ends, so that a default SourceText has a valid
// target and reading it needs no null check.
const CString& SourceText::Empty()
{
    static const CString kEmpty;
    return kEmpty;
}

IStatWastageMaterial::~IStatWastageMaterial() = default;

// Takes the texts and the weight as they are now, so edits to the copy leave the record alone. The
// node pointer is kept, not owned, as the way back to the record.
CEntityWastageMaterial::CEntityWastageMaterial(IWastNode& node, CString componentName, bool automatic)
    : node_(&node), code_(node.GetCode()), name_(node.GetName()), spec_(node.GetText(WastageEditEnum::Spec)),
      unit_(node.GetUnit()), componentName_(std::move(componentName)),
      transportType_(node.GetText(WastageEditEnum::TransportType)),
      weight_(node.GetDouble(WastageEditEnum::UnitWeight)), lineWeight_(node.GetText(WastageEditEnum::LineWeight)),
      makeLength_(node.GetText(WastageEditEnum::MakeLength)), sectionArea_(node.GetText(WastageEditEnum::SectionArea)),
      automatic_(automatic)
{}

// Copies every field, the node pointer and the automatic flag included. Another implementation of
// the interface is ignored and leaves this one unchanged.
void CEntityWastageMaterial::CopyFrom(const IStatWastageMaterial& other)
{
    if (const auto* entity = dynamic_cast<const CEntityWastageMaterial*>(&other))
        *this = *entity;
}

// An index out of range is moved to the nearest end: with three materials, -1 inserts at the front
// and 9 appends.
void CEntityWastageList::InsertAt(int index, std::unique_ptr<CEntityWastageMaterial> material)
{
    index = std::clamp(index, 0, GetCount());
    materials_.insert(materials_.begin() + index, std::move(material));
}

CStatSimpleEnvironment::CStatSimpleEnvironment(CString projectText, const IStatRuleLibFile* rules,
                                               const CBillItemStatRuleLibFile* billRules)
    : projectText_(std::move(projectText)), rules_(rules), billRules_(billRules)
{}

CStatSimpleEnvironment::~CStatSimpleEnvironment() = default;

IBillProject* CStatSimpleEnvironment::GetProject() const { return IBillProject::FindByKey(projectText_); }

const ILineCharacter* CStatSimpleEnvironment::GetLineCharacter() const
{
    const IBillProject* project = GetProject();
    return project ? &project->GetLineCharacter() : nullptr;
}

const IGroupwareCatalog* CStatSimpleEnvironment::GetRootCatalog() const
{
    const IBillProject* project = GetProject();
    return project ? &project->GetGroupwareCatalog() : nullptr;
}

// Each copy is allocated on its own, so the returned reference stays valid when the vector grows.
IStatWastageMaterial& CStatSimpleEnvironment::NewWastageItem(IWastNode& node, const CString& componentName)
{
    return *materials_.emplace_back(std::make_unique<CEntityWastageMaterial>(node, componentName));
}

} // namespace BillGroupwareLib

namespace bill::toolkit::CPrjInfoToolkit {

// Gives an empty path for a null project, another kind of file or a project that is not line work.
// The name comes without its extension, which is added here.
CString GetProjectAssistantFilePath(const IBillProject* project, int kind, const CString& name)
{
    if (!project || kind != kStatRuleFileKind || project->GetOption().GetSpeciality() != bpBillSpeTypeEnum::Line)
        return {};
    return vrqd::toolkit::CConfigToolkit::GetProjectAssistantFile(name + u".txt");
}

} // namespace bill::toolkit::CPrjInfoToolkit
