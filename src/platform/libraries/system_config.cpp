#include "platform/libraries/system_config.h"

#include "platform/foundation/data_convert.h"
#include "platform/libraries/config_toolkit.h"
#include "platform/libraries/resource_manager.h"
#include "platform/libraries/text_records.h"

using namespace trelvo::commkit;

namespace vrqd {
namespace {

std::vector<CString> CellsFrom(const TextRecord& line, size_t first)
{
    return {line.cells.begin() + static_cast<long>(std::min(first, line.cells.size())), line.cells.end()};
}

MaterialType ReadMaterialType(const TextRecord& line)
{
    const double loss = line.NumberAttribute(u"损耗率");
    const auto lossWhen = [&](const CString& name) {
        return line.Attribute(name).IsEmpty() ? loss : line.NumberAttribute(name);
    };
    return {line.Cell(0),
            line.Cell(1),
            loss,
            lossWhen(u"山地"),
            line.NumberAttribute(u"张力"),
            line.NumberAttribute(u"毛重率")};
}

template <class Map>
typename Map::mapped_type ValueOrNothing(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type() : found->second;
}

} // namespace

const CSystemConfig& CSystemConfig::Shared()
{
    static const CSystemConfig shared;
    return shared;
}

CSystemConfig::CSystemConfig()
{
    for (const CString name : {u"config/system.txt", u"config/batch_options.txt"}) {
        for (const TextRecord& line : ReadTextRecords(toolkit::CConfigToolkit::GetSystemDirectoryW() + name))
            ReadLine(line);
    }
}

void CSystemConfig::ReadLine(const TextRecord& line)
{
    if (line.tag == u"产品名称") {
        productName_ = line.Cell(0);
    } else if (line.tag == u"单位") {
        units_.insert(units_.end(), line.cells.begin(), line.cells.end());
    } else if (line.tag == u"可删除定额") {
        deletableRations_.insert(line.cells.begin(), line.cells.end());
    } else if (line.tag == u"材料类型") {
        materialTypes_.push_back(ReadMaterialType(line));
    } else if (line.tag == u"每件重") {
        WeightTable& table = weightTables_[line.Cell(0)];
        table.unit = line.Cell(1);
        for (size_t cell = 2; cell < line.cells.size(); ++cell)
            table.limits.push_back(line.NumberCell(cell));
    } else if (line.tag == u"混凝土") {
        const std::vector<CString> codes = CellsFrom(line, 2);
        concreteOffers_[{line.Cell(0), line.Cell(1)}] = codes;
        concreteCodes_.insert(codes.begin(), codes.end());
    } else if (line.tag == u"资源类型") {
        resourceTypes_.emplace_back(line.Cell(0), CellsFrom(line, 1));
    } else if (line.tag == u"提示") {
        tips_[line.Cell(0)] = line.Cell(1);
    } else if (line.tag == u"特征统计") {
        characterSources_[line.Cell(0)] = line.Cell(1);
    } else if (line.tag == u"批量设置") {
        for (const CString& key : line.cells) {
            for (const TextRecord& option : line.children) {
                batchSetOptions_[key].push_back({line.Attribute(u"分组"), option.Cell(0), option.Cell(1),
                                                 option.Attribute(u"默认"), CellsFrom(option, 2)});
            }
        }
    } else {
        line.Refuse(CString::Format(u"没有“%s”这项配置", line.tag));
    }
}

const MaterialType* CSystemConfig::FindMaterialType(const CString& name) const
{
    for (const MaterialType& type : materialTypes_) {
        if (type.name == name)
            return &type;
    }
    return nullptr;
}

CString CSystemConfig::GetWeightClass(const CString& table, double weight) const
{
    const WeightTable classes = ValueOrNothing(weightTables_, table);
    if (weight <= 0 || classes.limits.empty())
        return {};
    for (const double limit : classes.limits) {
        if (weight < limit || DataConvert::FloatEqual(weight, limit))
            return DataConvert::Float2Text(limit) + classes.unit + u"以内";
    }
    return DataConvert::Float2Text(classes.limits.back()) + classes.unit + u"以上";
}

std::vector<ConcreteInfo> CSystemConfig::GetConcreteOffers(const CString& category, const CString& libraryName) const
{
    const auto* library = dynamic_cast<const CommonResManager::IRcjDbObject*>(
        ResControler::IResouceDbControler::Shared().FindDbObject(libraryName));
    std::vector<ConcreteInfo> offers;
    for (const CString& code : ValueOrNothing(concreteOffers_, {category, libraryName})) {
        if (const KqResLib::IRcjItem* item = library ? library->FindItemByCode(code) : nullptr) {
            offers.push_back({DataConvert::Long2Text(item->id), item->code, item->name, item->unit,
                              DataConvert::Float2Text(item->price)});
        }
    }
    return offers;
}

CString CSystemConfig::GetTip(const CString& key) const { return ValueOrNothing(tips_, key); }

CString CSystemConfig::GetCharacterSource(const CString& characteristic) const
{
    return ValueOrNothing(characterSources_, characteristic);
}

std::vector<BatchSetOptionItem> CSystemConfig::GetBatchSetOptions(const CString& key) const
{
    return ValueOrNothing(batchSetOptions_, key);
}

std::vector<CString> CSystemConfig::GetResourceTypes(const CString& displayKey) const
{
    for (const auto& [word, types] : resourceTypes_) {
        if (word.IsEmpty() || displayKey.Contains(word))
            return types;
    }
    return {};
}

namespace toolkit::CConfigToolkit {

CString LoadTipConfig(const CString& key) { return CSystemConfig::Shared().GetTip(key); }

bool bIsSPHntCode(const CString& code) { return CSystemConfig::Shared().IsConcreteCode(code); }

CString GetProjectAssistantFile(const CString& fileName)
{
    return GetSystemDirectoryW() + u"AssistantData/" + fileName;
}

} // namespace toolkit::CConfigToolkit
} // namespace vrqd
