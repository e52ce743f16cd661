// The shipped configuration tables (data/config), which are read once and never change.
#pragma once

#include "platform/foundation/string.h"

#include <map>
#include <unordered_set>
#include <vector>

// A concrete that can take the place of a quota's own.
struct ConcreteInfo {
    CString id; // in its library
    CString code;
    CString name;
    CString unit;
    CString price; // without tax
};

// One radio button of a batch-setting page with its controls.
struct BatchSetOptionItem {
    CString group;
    CString name;
    CString controlKinds; // "系数编辑框", "编辑框" or "下拉框", separated by commas
    CString defaultText;
    std::vector<CString> choices;
};

namespace vrqd {

struct TextRecord;

// A class of main materials that are carried and lost alike. Rates are in per cent.
struct MaterialType {
    CString name;        // what a material and a transport record call it, such as "导线"
    CString trafficKind; // how it is carried, such as "线材" or "钢管杆"
    double lossRate = 0; // on the flat and in the hills
    double mountainLossRate = 0;
    double tensionLossRate = 0; // when strung under tension; 0 for what is never strung that way
    double grossWeightRate = 0; // what its packing adds to its weight
};

class CSystemConfig {
public:
    // Throws a trelvo::Exception when a table is missing or damaged.
    static const CSystemConfig& Shared();

    const CString& GetProductName() const { return productName_; }
    // In display order.
    const std::vector<CString>& GetUnits() const { return units_; }
    // The quotas that "delete what was not counted automatically" takes away.
    const std::unordered_set<CString>& GetDeletableRationNames() const { return deletableRations_; }

    const std::vector<MaterialType>& GetMaterialTypes() const { return materialTypes_; }
    const MaterialType* FindMaterialType(const CString& name) const;
    // The class of a piece's weight by the table of that name; empty for a piece that weighs nothing.
    CString GetWeightClass(const CString& table, double weight) const;

    bool IsConcreteCode(const CString& code) const { return concreteCodes_.contains(code); }
    // What the labour/material/machine library of that name has for a way of making concrete: "泵车" or "现场搅拌机".
    std::vector<ConcreteInfo> GetConcreteOffers(const CString& category, const CString& libraryName) const;

    // These answer nothing for an unknown key.
    CString GetTip(const CString& key) const;
    std::vector<BatchSetOptionItem> GetBatchSetOptions(const CString& key) const;

    // The field of a bill's main materials and equipment from which the statistics take the characteristic of that
    // name; empty for a characteristic that they leave alone.
    CString GetCharacterSource(const CString& characteristic) const;

    // What the resource panel offers on the page with that display key, as the texts of resource kinds.
    std::vector<CString> GetResourceTypes(const CString& displayKey) const;

private:
    struct WeightTable {
        CString unit;
        std::vector<double> limits;
    };

    CSystemConfig();
    void ReadLine(const TextRecord& line);

    CString productName_;
    std::vector<CString> units_;
    std::unordered_set<CString> deletableRations_;
    std::vector<MaterialType> materialTypes_;
    std::map<CString, WeightTable> weightTables_;
    std::unordered_set<CString> concreteCodes_;
    std::map<std::pair<CString, CString>, std::vector<CString>> concreteOffers_;
    std::map<CString, CString> tips_;
    std::map<CString, std::vector<BatchSetOptionItem>> batchSetOptions_;
    std::vector<std::pair<CString, std::vector<CString>>> resourceTypes_;
    std::map<CString, CString> characterSources_;
};

} // namespace vrqd
