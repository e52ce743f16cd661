#include "platform/libraries/steel_rations.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/xml/xml_document.h"
#include "platform/libraries/config_toolkit.h"

#include <map>
#include <mutex>

namespace {

using RationsByMaterial = std::map<CString, std::vector<SteelRation>>;

struct Table {
    RationsByMaterial rations;
    CString error; // why the file could not be read
};

Table Read(const CString& file)
{
    trelvo::access::CXmlDocument document;
    if (!document.LoadFile(file))
        return {{}, CString::Format(u"无法读取钢筋材机定额“%s”：%s", file, document.GetLastError())};
    Table table;
    for (const auto& material : document.GetElementRoot()->GetChildElements()) {
        std::vector<SteelRation>& rations = table.rations[material->GetAttrValue(u"编码")];
        for (const auto& ration : material->GetChildElements()) {
            // Without a quantity a quota is an alternative; a quantity that is no number is damage, not its prefix.
            const CString quantity = ration->GetAttrValue(u"含量").Trimmed();
            const std::optional<double> consumption = trelvo::commkit::CStringToolkit::ParseNumber(quantity);
            if (!consumption && !quantity.IsEmpty())
                return {{},
                        CString::Format(u"无法读取钢筋材机定额“%s”：定额%s的含量“%s”不是数字。", file,
                                        ration->GetAttrValue(u"编号"), quantity)};
            rations.push_back(
                {{ration->GetAttrValue(u"定额库"), ration->GetAttrValue(u"编号")}, consumption.value_or(0)});
        }
    }
    return table;
}

// Records are loaded on a worker too, by the statistics.
const Table& TableOf(const CString& file)
{
    static std::mutex lock;
    static std::map<CString, Table> tables;
    const std::lock_guard guard(lock);
    const auto found = tables.find(file);
    return found != tables.end() ? found->second : tables.emplace(file, Read(file)).first->second;
}

} // namespace

const std::vector<SteelRation>& FindSteelRations(const CString& file, const CString& materialCode)
{
    static const std::vector<SteelRation> none;
    const RationsByMaterial& table = TableOf(file).rations;
    const auto found = table.find(materialCode);
    return found == table.end() ? none : found->second;
}

const CString& SteelRationsError(const CString& file) { return TableOf(file).error; }

bool HasSteelRations(const CString& materialCode)
{
    const CString shipped = vrqd::toolkit::CConfigToolkit::GetProjectAssistantFile(kSteelRationFileName);
    // Without the file it is not known: the entry stays open and says why when it is chosen.
    return !SteelRationsError(shipped).IsEmpty() || !FindSteelRations(shipped, materialCode).empty();
}
