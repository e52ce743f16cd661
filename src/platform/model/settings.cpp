/*
 * Describes the project's settings for the file and for access by key, and answers the questions
 * that depend on them: digits for a unit, transport by name, terrain increases, colour tags and
 * project information. IBillOption owns the precision, transport, terrain and colour settings as
 * members, adopts them when it is made and lists them as parts of its schema. Each schema is built
 * once, at the first call of GetSchema, and shared by all nodes of the class. Project information
 * goes to a field where the schema has one for the key, and to a free property otherwise.
 */
#include "platform/model/settings.h"

#include "platform/foundation/data_convert.h"
#include "platform/model/schema.h"

#include <algorithm>

namespace VrQdProjectLib {

using namespace trelvo::commkit;

// The description is a lambda inside the member function, so that it may name private members. It
// captures nothing, which lets it pass as the plain function pointer that NodeSchema takes.
const NodeSchema& IPrecisionRecord::GetSchema() const
{
    using Self = IPrecisionRecord;
    static const NodeSchema kSchema("Precision", &CreateNode<Self>, [](SchemaBuilder& schema) {
        using enum PrecisionRecordSetEnum;
        schema.Position(ItemLayerNodeEnum::Serial);
        // The second argument is the name in the file. Changing it cuts off the values that
        // existing files hold under the old name, while the C++ member can be renamed freely.
        schema.Stored<&Self::unit_>(Unit, "unit");
        schema.Stored<&Self::billDigits_>(BillDigits, "bill");
        schema.Stored<&Self::rationDigits_>(RationDigits, "ration");
        schema.Stored<&Self::materialDigits_>(MaterialDigits, "material");
        schema.Stored<&Self::equipmentDigits_>(EquipmentDigits, "equipment");
        schema.Stored<&Self::lossDigits_>(LossDigits, "loss");
        schema.Stored<&Self::totalDigits_>(TotalDigits, "total");
        schema.Stored<&Self::fixed_>(Fixed, "fixed");
    });
    return kSchema;
}

// The project record is a member and no entry of the list, so it has to be adopted separately.
IPrecisionManager::IPrecisionManager() { Adopt(projectRecord_); }

// Looks for the unit itself, then for the kOtherUnits entry, then takes the project record, so
// there is a result even with an empty list. With entries for "m3" and kOtherUnits, " m3 " gets
// the first and "t" the second. The reference is to a record that the manager holds, not to a
// copy.
const IPrecisionRecord& IPrecisionManager::GetUnitRecord(const CString& unit) const
{
    const CString wanted = unit.Trimmed();
    const IPrecisionRecord* others = &projectRecord_;
    for (const IPrecisionRecord* record : *this) {
        const CString listed = record->GetUnit().Trimmed();
        // An entry without a unit is passed over; otherwise an empty unit would match it instead
        // of going to the fallback.
        if (listed == wanted && !listed.IsEmpty())
            return *record;
        // The loop goes on, because a later entry may still name the unit exactly. Of several
        // kOtherUnits entries the last one counts.
        if (listed == kOtherUnits)
            others = record;
    }
    return *others;
}

const NodeSchema& IPrecisionManager::GetSchema() const
{
    static const NodeSchema kSchema("Precisions", &CreateNode<IPrecisionManager>, [](SchemaBuilder& schema) {
        // The part has a tag of its own, "ProjectPrecision", while the record's element name is
        // "Precision".
        schema.Holds<IPrecisionRecord>().Part<&IPrecisionManager::GetProjectRecord>("ProjectPrecision");
    });
    return kSchema;
}

const NodeSchema& ITrafficSetRecord::GetSchema() const
{
    using Self = ITrafficSetRecord;
    static const NodeSchema kSchema("Transport", &CreateNode<Self>, [](SchemaBuilder& schema) {
        using enum TrafficSetEnum;
        schema.Position(ItemLayerNodeEnum::Serial);
        schema.Stored<&Self::code_>(Code, "code");
        schema.Stored<&Self::remark_>(Remark, "Remark");
        // The tag differs from the member's name here, as "Remark" does in its capital; both
        // spellings belong to the file format.
        schema.Stored<&Self::name_>(Name, "mc");
        schema.Stored<&Self::kind_>(Kind, "kind");
        schema.Stored<&Self::weightFactor_>(WeightFactor, "weightFactor");
        schema.Stored<&Self::manualDistance_>(ManualDistance, "manualDistance");
        schema.Stored<&Self::manualShare_>(ManualShare, "manualShare");
        schema.Stored<&Self::truckDistance_>(TruckDistance, "truckDistance");
        schema.Stored<&Self::truckLoadingShare_>(TruckLoadingShare, "truckLoadingShare");
        schema.Stored<&Self::truckShare_>(TruckShare, "truckShare");
        schema.Stored<&Self::tractorDistance_>(TractorDistance, "tractorDistance");
        schema.Stored<&Self::tractorShare_>(TractorShare, "tractorShare");
        schema.Stored<&Self::tractorLoadingShare_>(TractorLoadingShare, "tractorLoadingShare");
        schema.Stored<&Self::shipDistance_>(ShipDistance, "shipDistance");
        schema.Stored<&Self::shipShare_>(ShipShare, "shipShare");
        schema.Stored<&Self::shipLoadingShare_>(ShipLoadingShare, "shipLoadingShare");
        schema.Stored<&Self::cableShipDistance_>(CableShipDistance, "cableShipDistance");
        schema.Stored<&Self::cablewayDistance_>(CablewayDistance, "cablewayDistance");
        schema.Stored<&Self::fixed_>(Fixed, "fixed");
    });
    return kSchema;
}

const NodeSchema& PropertySet::GetSchema() const
{
    // There are no fields, so a lookup by key in this schema finds nothing.
    static const NodeSchema kSchema("Properties", &CreateNode<PropertySet>, [](SchemaBuilder&) {});
    return kSchema;
}

const NodeSchema& ILineTerrainRatios::GetSchema() const
{
    using Self = ILineTerrainRatios;
    // No position is described, unlike for the transport records: the ratios are a single part of
    // the manager and stand in no list.
    static const NodeSchema kSchema("TerrainRatios", &CreateNode<Self>, [](SchemaBuilder& schema) {
        using enum XlDxRateSetEnum;
        schema.Stored<&Self::plain_>(Plain, "plain");
        schema.Stored<&Self::hills_>(Hills, "hills");
        schema.Stored<&Self::swamp_>(Swamp, "swamp");
        schema.Stored<&Self::mountains_>(Mountains, "mountains");
        schema.Stored<&Self::rivers_>(Rivers, "rivers");
        schema.Stored<&Self::highMountains_>(HighMountains, "highMountains");
        schema.Stored<&Self::ridges_>(Ridges, "ridges");
        schema.Stored<&Self::desert_>(Desert, "desert");
    });
    return kSchema;
}

ITrafficSetManager::ITrafficSetManager() { Adopt(terrainRatios_); }

// The name must match exactly, without trimming, and the first of several equal names wins. Null
// if there is none; the record stays the list's.
ITrafficSetRecord* ITrafficSetManager::FindRecord(const CString& name) const
{
    for (ITrafficSetRecord* record : *this) {
        if (record->GetName() == name)
            return record;
    }
    return nullptr;
}

const NodeSchema& ITrafficSetManager::GetSchema() const
{
    static const NodeSchema kSchema("Transports", &CreateNode<ITrafficSetManager>, [](SchemaBuilder& schema) {
        schema.Holds<ITrafficSetRecord>().Part<&ITrafficSetManager::GetTerrainRatios>("TerrainRatios");
    });
    return kSchema;
}

// The codes are beginnings separated by commas: "YX1, YX2" covers "YX2-15" but not "YX3-1". Spaces
// around a beginning do not count.
bool IBillZhXsRecord::Covers(const CString& rationCode) const
{
    const std::vector<CString> beginnings = rationCodes_.Split(u',');
    return std::any_of(beginnings.begin(), beginnings.end(), [&](const CString& beginning) {
        // Every code starts with an empty text, so without this check a trailing comma would make
        // the record cover everything.
        return !beginning.Trimmed().IsEmpty() && rationCode.StartsWith(beginning.Trimmed());
    });
}

// The ratios are per cent and weight the increases. Hills with an increase of 20 and a ratio of
// 30, and mountains with 50 and 10, give (600 + 500) / 100 = 11. The ratios need not add up to
// 100: whatever is left contributes no increase.
double IBillZhXsRecord::GetCompositeIncrease() const
{
    constexpr int kDecimals = 2;
    const double weighted = hillsIncrease_ * hillsRatio_ + mountainsIncrease_ * mountainsRatio_ +
                            highMountainsIncrease_ * highMountainsRatio_ + swampIncrease_ * swampRatio_ +
                            riversIncrease_ * riversRatio_ + ridgesIncrease_ * ridgesRatio_ +
                            desertIncrease_ * desertRatio_;
    return DataConvert::FloatRound(weighted / 100, kDecimals);
}

const NodeSchema& IBillZhXsRecord::GetSchema() const
{
    using Self = IBillZhXsRecord;
    static const NodeSchema kSchema("Terrain", &CreateNode<Self>, [](SchemaBuilder& schema) {
        using enum ZhDxBlSetEnum;
        schema.Position(Serial);
        schema.Stored<&Self::name_>(Name, "mc");
        schema.Stored<&Self::rationCodes_>(RationCodes, "rationCodes");
        schema.Stored<&Self::hillsIncrease_>(HillsIncrease, "hillsIncrease");
        schema.Stored<&Self::mountainsIncrease_>(MountainsIncrease, "mountainsIncrease");
        schema.Stored<&Self::highMountainsIncrease_>(HighMountainsIncrease, "highMountainsIncrease");
        schema.Stored<&Self::swampIncrease_>(SwampIncrease, "swampIncrease");
        schema.Stored<&Self::riversIncrease_>(RiversIncrease, "riversIncrease");
        schema.Stored<&Self::ridgesIncrease_>(RidgesIncrease, "ridgesIncrease");
        schema.Stored<&Self::desertIncrease_>(DesertIncrease, "desertIncrease");
        schema.Stored<&Self::hillsRatio_>(HillsRatio, "hillsRatio");
        schema.Stored<&Self::mountainsRatio_>(MountainsRatio, "mountainsRatio");
        schema.Stored<&Self::highMountainsRatio_>(HighMountainsRatio, "highMountainsRatio");
        schema.Stored<&Self::swampRatio_>(SwampRatio, "swampRatio");
        schema.Stored<&Self::riversRatio_>(RiversRatio, "riversRatio");
        schema.Stored<&Self::ridgesRatio_>(RidgesRatio, "ridgesRatio");
        schema.Stored<&Self::desertRatio_>(DesertRatio, "desertRatio");
        // Worked out from the members whenever it is read. It has no tag and no write function, so
        // it cannot disagree with the increases and ratios.
        schema.Computed<&Self::GetCompositeIncrease>(CompositeIncrease);
    });
    return kSchema;
}

const NodeSchema& IBillZhXsTable::GetSchema() const { return ListSchema<IBillZhXsTable>("Terrains"); }

namespace {

// SetTags writes through this key and the schema registers tags_ under it, so both must use the
// same one.
constexpr std::u16string_view kTagsField = u"颜色标记";

} // namespace

// Red is in the lowest byte: Yellow, 0x73EDFF, is red FF, green ED, blue 73. The keys are part of
// the saved tags, so a key spelled differently here would lose the tags saved under it. No colour
// is 0xFFFFFF, which stands for no mark.
std::span<const ColorDefinition> IColorSignManager::GetColorList()
{
    static constexpr ColorDefinition kColors[] = {
        {u"Red", 0x0000FF},        {u"Yellow", 0x73EDFF},      {u"Lime", 0x00FF00},       {u"Aqua", 0xFFFF00},
        {u"Blue", 0xFF0000},       {u"Fushcia", 0xFF00FF},     {u"Green", 0x008000},      {u"Black", 0x806E69},
        {u"Brownamber", 0x324990}, {u"Camel", 0x5EA9F8},       {u"Moss green", 0x4FC68F}, {u"Emerald green", 0x95AC34},
        {u"Navy blue", 0xCEA20B},  {u"Cobalt blue", 0xB06608}, {u"Lavender", 0x883E62},   {u"Mauve", 0x882FCC},
    };
    return kColors;
}

// Each line of tags_ is a colour key, a tab and a name: "Red", tab, "Checked" gives the name
// "Checked" with 0x0000FF. The colour comes from the list and not from the text, and a line whose
// key is not in the list is left out.
std::vector<ApplyColorTag> IColorSignManager::GetTags() const
{
    std::vector<ApplyColorTag> tags;
    for (const CString& line : tags_.Split(u'\n')) {
        const int tab = line.Find(u'\t');
        for (const ColorDefinition& color : GetColorList()) {
            if (line.Left(tab) == color.key)
                tags.push_back({line.Mid(tab + 1), color.key, color.color});
        }
    }
    return tags;
}

void IColorSignManager::SetTags(const std::vector<ApplyColorTag>& tags)
{
    std::vector<CString> lines;
    lines.reserve(tags.size());
    // A line break inside a name would split the tag into two lines when it is read back, so it
    // becomes a space. The colour value is not written, since the key is enough to find it.
    for (const ApplyColorTag& tag : tags)
        lines.push_back(tag.key + u'\t' + tag.name.Replaced(u"\n", u" "));
    SetText(kTagsField, CString::Join(lines, u"\n"));
}

// The first tag with this colour decides; the result is empty if the colour has no tag. The text
// is parsed anew at each call.
CString IColorSignManager::GetTagName(std::uint32_t color) const
{
    for (const ApplyColorTag& tag : GetTags()) {
        if (tag.color == color)
            return tag.name;
    }
    return {};
}

const NodeSchema& IColorSignManager::GetSchema() const
{
    static const NodeSchema kSchema("ColorTags", &CreateNode<IColorSignManager>, [](SchemaBuilder& schema) {
        schema.Stored<&IColorSignManager::tags_>(kTagsField, "tags");
    });
    return kSchema;
}

IBillOption::IBillOption()
{
    Adopt(precision_);
    Adopt(traffic_);
    Adopt(terrain_);
    Adopt(colorSigns_);
}

// The rate has no field in the schema, only a place among its number properties, so it is kept as
// text and converted here.
double IBillOption::GetScaffoldingRate() const
{
    return CStringToolkit::StrToDouble(GetProjectInfo(ProjectInfoEnum::ScaffoldingRate));
}

// An empty value counts as missing, so a caller that passes a fallback cannot tell the two apart.
CString IBillOption::GetProjectInfo(std::u16string_view key, const CString& fallback) const
{
    const CString value = FindField(key) ? GetText(key) : GetProperty(key);
    return value.IsEmpty() ? fallback : value;
}

// For a field, the text is first parsed to the field's type, so what is stored can differ from
// what was given: an unknown choice becomes the field's initial value. A property takes the text
// as it is.
CString IBillOption::SetProjectInfo(std::u16string_view key, const CString& value)
{
    const Field* field = FindField(key);
    if (!field)
        return ExchangeProperty(key, value);
    return FieldValueToText(*field, Exchange(*field, ParseFieldValue(*field, value)));
}

// The unit matters only while the project information says yes to PrecisionByUnit; otherwise the
// project record serves all units.
const IPrecisionRecord& IBillOption::GetPrecisionOf(const CString& unit) const
{
    return IsYes(ProjectInfoEnum::PrecisionByUnit) ? precision_.GetUnitRecord(unit) : precision_.GetProjectRecord();
}

const NodeSchema& IBillOption::GetSchema() const
{
    using Self = IBillOption;
    static const NodeSchema kSchema("Options", &CreateNode<Self>, [](SchemaBuilder& schema) {
        using enum ProjectInfoEnum;
        // These keys are found by FindField, so GetProjectInfo and SetProjectInfo use the members
        // for them. Adding a field for a key that was a property until now also changes where its
        // value is looked for.
        schema.Stored<&Self::phase_>(Phase, "phase");
        schema.Stored<&Self::quality_>(Quality, "quality");
        schema.Stored<&Self::type_>(Type, "type");
        schema.Stored<&Self::speciality_>(Speciality, "speciality");
        schema.Stored<&Self::style_>(Style, "style");
        schema.Stored<&Self::group_>(Group, "group");
        schema.Stored<&Self::auditRound_>(AuditRound, "auditRound");
        // The project information that the calculation and new rows read as numbers.
        schema.NumberProperties({KeyOf(PumpedShare), KeyOf(PumpedCostChange), KeyOf(MixedOnSiteShare),
                                 KeyOf(MixedOnSiteCostChange), KeyOf(ScaffoldingRate), KeyOf(MainEquipmentFreightRate),
                                 KeyOf(OrdinaryEquipmentFreightRate)});
        schema.Part<&Self::GetPrecisionManager>("Precisions");
        schema.Part<&Self::GetTrafficSetManager>("Transports");
        schema.Part<&Self::GetTerrainTable>("Terrains");
        schema.Part<&Self::GetColorSignManager>("ColorTags");
    });
    return kSchema;
}

} // namespace VrQdProjectLib
