#include "platform/libraries/steel_rations.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/xml/xml_document.h"
#include "platform/libraries/config_toolkit.h"

#include <map>
#include <mutex>

namespace {

using RationsByMaterial = std::map<CString, std::vector<SteelRation>>;

RationsByMaterial Read(const CString& file)
{
    trelvo::access::CXmlDocument document;
    document.LoadFile(file);
    RationsByMaterial table;
    for (const auto& material : document.GetElementRoot()->GetChildElements()) {
        std::vector<SteelRation>& rations = table[material->GetAttrValue(u"编码")];
        for (const auto& ration : material->GetChildElements()) {
            rations.push_back({{ration->GetAttrValue(u"定额库"), ration->GetAttrValue(u"编号")},
                               trelvo::commkit::CStringToolkit::StrToDouble(ration->GetAttrValue(u"含量"))});
        }
    }
    return table;
}

// The statistics load records on a worker.
const RationsByMaterial& TableOf(const CString& file)
{
    static std::mutex lock;
    static std::map<CString, RationsByMaterial> tables;
    const std::lock_guard guard(lock);
    const auto found = tables.find(file);
    return found != tables.end() ? found->second : tables.emplace(file, Read(file)).first->second;
}

} // namespace

const std::vector<SteelRation>& FindSteelRations(const CString& file, const CString& materialCode)
{
    static const std::vector<SteelRation> none;
    const RationsByMaterial& table = TableOf(file);
    const auto found = table.find(materialCode);
    return found == table.end() ? none : found->second;
}

bool HasSteelRations(const CString& materialCode)
{
    static const CString shipped = vrqd::toolkit::CConfigToolkit::GetProjectAssistantFile(kSteelRationFileName);
    return !FindSteelRations(shipped, materialCode).empty();
}
