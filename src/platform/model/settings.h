// The project's options: its information, precision, site transport, terrain and colour tags.
#pragma once

#include "platform/model/node.h"
#include "platform/model/project_info.h"

namespace VrQdProjectLib {

// The precision record that serves every unit without one of its own.
inline constexpr std::u16string_view kOtherUnits = u"其他未列单位";

// Its fields are those of PrecisionRecordSetEnum.
class IPrecisionRecord final : public IBillNode {
public:
    const CString& GetUnit() const { return unit_; }
    // Its unit cannot be renamed.
    bool IsFixed() const { return fixed_; }

    bpPrecisionDigitEnum GetBillDigits() const { return billDigits_; }
    bpPrecisionDigitEnum GetRationDigits() const { return rationDigits_; }
    bpPrecisionDigitEnum GetMaterialDigits() const { return materialDigits_; }
    bpPrecisionDigitEnum GetEquipmentDigits() const { return equipmentDigits_; }
    bpPrecisionDigitEnum GetLossDigits() const { return lossDigits_; }
    // Counts on the project record only.
    bpPrecisionDigitEnum GetTotalDigits() const { return totalDigits_; }

    const NodeSchema& GetSchema() const override;

private:
    CString unit_;
    bpPrecisionDigitEnum billDigits_ = bpPrecisionDigitEnum::Three;
    bpPrecisionDigitEnum rationDigits_ = bpPrecisionDigitEnum::Four;
    bpPrecisionDigitEnum materialDigits_ = bpPrecisionDigitEnum::Four;
    bpPrecisionDigitEnum equipmentDigits_ = bpPrecisionDigitEnum::Three;
    bpPrecisionDigitEnum lossDigits_ = bpPrecisionDigitEnum::Four;
    bpPrecisionDigitEnum totalDigits_ = bpPrecisionDigitEnum::Two;
    bool fixed_ = false;
};

// The list is that of the units.
class IPrecisionManager final : public NodeList<IPrecisionRecord> {
public:
    IPrecisionManager();

    IPrecisionRecord& GetProjectRecord() const { return projectRecord_; }
    // The unit's record, else that of the other units, else the project's.
    const IPrecisionRecord& GetUnitRecord(const CString& unit) const;

    const NodeSchema& GetSchema() const override;

private:
    mutable IPrecisionRecord projectRecord_;
};

// Its fields are those of TrafficSetEnum; the distances and shares are read with GetDouble.
class ITrafficSetRecord final : public IBillNode {
public:
    // The transport type that materials name.
    const CString& GetName() const { return name_; }
    // Such as "线材"; the name when none is given.
    const CString& GetKind() const { return kind_.IsEmpty() ? name_ : kind_; }
    // It cannot be deleted.
    bool IsFixed() const { return fixed_; }

    const NodeSchema& GetSchema() const override;

private:
    CString code_, remark_, name_, kind_;
    double weightFactor_ = 1;
    double manualDistance_ = 0, manualShare_ = 0;
    double truckDistance_ = 0, truckShare_ = 0, truckLoadingShare_ = 0;
    double tractorDistance_ = 0, tractorShare_ = 0, tractorLoadingShare_ = 0;
    double shipDistance_ = 0, shipShare_ = 0, shipLoadingShare_ = 0;
    double cableShipDistance_ = 0, cablewayDistance_ = 0;
    bool fixed_ = false;
};

// Named texts and nothing else: GetProperty and SetProperty.
class PropertySet final : public IBillNode {
public:
    const NodeSchema& GetSchema() const override;
};

// The share of each terrain in a line's site transport. Its fields are those of XlDxRateSetEnum; an unset one is "0".
class ILineTerrainRatios final : public IBillNode {
public:
    const NodeSchema& GetSchema() const override;

private:
    double plain_ = 0, hills_ = 0, swamp_ = 0, mountains_ = 0, rivers_ = 0, highMountains_ = 0, ridges_ = 0,
           desert_ = 0;
};

class ITrafficSetManager final : public NodeList<ITrafficSetRecord> {
public:
    ITrafficSetManager();

    // Null when there is none.
    ITrafficSetRecord* FindRecord(const CString& name) const;
    // A part of the manager, so that a snapshot of it holds them too.
    ILineTerrainRatios& GetTerrainRatios() const { return terrainRatios_; }

    const NodeSchema& GetSchema() const override;

private:
    mutable ILineTerrainRatios terrainRatios_;
};

// What difficult terrain adds to the labour and machines of some line quotas. Its fields are those of ZhDxBlSetEnum.
class IBillZhXsRecord final : public IBillNode {
public:
    const CString& GetName() const { return name_; }
    bool Covers(const CString& rationCode) const;
    // In per cent: each terrain's increase, weighted by its ratio.
    double GetCompositeIncrease() const;

    const NodeSchema& GetSchema() const override;

private:
    CString name_, rationCodes_;
    double hillsIncrease_ = 0, mountainsIncrease_ = 0, highMountainsIncrease_ = 0, swampIncrease_ = 0;
    double riversIncrease_ = 0, ridgesIncrease_ = 0, desertIncrease_ = 0;
    double hillsRatio_ = 0, mountainsRatio_ = 0, highMountainsRatio_ = 0, swampRatio_ = 0;
    double riversRatio_ = 0, ridgesRatio_ = 0, desertRatio_ = 0;
};

class IBillZhXsTable final : public NodeList<IBillZhXsRecord> {
public:
    const NodeSchema& GetSchema() const override;
};

// A named colour mark. The colour has red in its lowest byte.
struct ApplyColorTag {
    CString name;
    CString key;
    std::uint32_t color = 0;

    bool operator==(const ApplyColorTag&) const = default;
};

struct ColorDefinition {
    std::u16string_view key;
    std::uint32_t color;
};

// The colour-tag store. Tags are an option: they are saved with the project and change outside the undo history.
class IColorSignManager final : public IBillNode {
public:
    // The sixteen colours that a tag can have.
    static std::span<const ColorDefinition> GetColorList();

    std::vector<ApplyColorTag> GetTags() const;
    // A tag's colour is that of its key.
    void SetTags(const std::vector<ApplyColorTag>& tags);
    // Empty when no tag has the colour.
    CString GetTagName(std::uint32_t color) const;

    const NodeSchema& GetSchema() const override;

private:
    // One to a line: the key, a tab and the name.
    CString tags_;
};

class IBillOption final : public IBillNode {
public:
    IBillOption();

    // Each is also the project information of its name, as a text.
    bpPhaseTypeEnum GetPhase() const { return phase_; }
    bpProjectQuality GetQuality() const { return quality_; }
    bpProjectType GetProjectType() const { return type_; }
    bpBillSpeTypeEnum GetSpeciality() const { return speciality_; }
    bpBillPrjStyleEnum GetStyle() const { return style_; }
    SpecGroup GetSpecGroup() const { return group_; }
    // The audit value: 0 until the project goes to an auditor.
    int GetAuditRound() const { return auditRound_; }

    // The estimate flag: false for a bare bill of quantities.
    bool IsEstimate() const { return type_ != bpProjectType::BillOfQuantities; }
    // A maintenance project has parts in place of equipment.
    bool KeepsParts() const { return quality_ == bpProjectQuality::Maintenance; }
    CString GetPluginName() const { return GetProjectInfo(ProjectInfoEnum::PluginName); }
    CString GetBillStandard() const { return GetProjectInfo(ProjectInfoEnum::BillStandard); }
    // In per cent.
    double GetScaffoldingRate() const;

    // Any text can be a key. An empty value is the same as none and gives the fallback.
    CString GetProjectInfo(std::u16string_view key, const CString& fallback = {}) const;
    CString GetProjectInfo(ProjectInfoEnum key, const CString& fallback = {}) const
    {
        return GetProjectInfo(KeyOf(key), fallback);
    }
    bool IsYes(ProjectInfoEnum key) const { return GetProperty(KeyOf(key)) == kYes; }
    // Answers the old value; setting that again undoes it.
    CString SetProjectInfo(std::u16string_view key, const CString& value);
    CString SetProjectInfo(ProjectInfoEnum key, const CString& value) { return SetProjectInfo(KeyOf(key), value); }

    IPrecisionManager& GetPrecisionManager() const { return precision_; }
    // The record that rounds quantities of this unit, by the project's method.
    const IPrecisionRecord& GetPrecisionOf(const CString& unit) const;
    ITrafficSetManager& GetTrafficSetManager() const { return traffic_; }
    IBillZhXsTable& GetTerrainTable() const { return terrain_; }
    IColorSignManager& GetColorSignManager() const { return colorSigns_; }

    const NodeSchema& GetSchema() const override;

private:
    bpPhaseTypeEnum phase_ = bpPhaseTypeEnum::Tender;
    bpProjectQuality quality_ = bpProjectQuality::NewBuild;
    bpProjectType type_ = bpProjectType::TenderCeiling;
    bpBillSpeTypeEnum speciality_ = bpBillSpeTypeEnum::Substation;
    bpBillPrjStyleEnum style_ = bpBillPrjStyleEnum::Substation;
    SpecGroup group_ = SpecGroup::General;
    int auditRound_ = 0;
    mutable IPrecisionManager precision_;
    mutable ITrafficSetManager traffic_;
    mutable IBillZhXsTable terrain_;
    mutable IColorSignManager colorSigns_;
};

} // namespace VrQdProjectLib
