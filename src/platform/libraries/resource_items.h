// The entries of the resource libraries: bills, quotas, labour/material/machine, main materials and equipment.
#pragma once

#include "platform/foundation/string.h"

#include <vector>

namespace CommonResManager {

// A quota that a library bill is usually priced with.
struct AssRationData {
    CString libraryName;
    CString code;

    bool operator==(const AssRationData&) const = default;
};

} // namespace CommonResManager

namespace KqResLib {

// What all entries have. An entry belongs to its library; tell the kinds apart with dynamic_cast.
struct IResourceItem {
    virtual ~IResourceItem();

    // The entry's row in its library's record table: "id" and "row index" are the same number. It changes when an
    // earlier entry is deleted, so a project remembers an entry by library name and code.
    int id = -1;
    CString code;
    CString name;
    CString spec;
    CString unit;
};

// So much of another entry for each unit of the owner.
template <class Item>
struct Share {
    const Item* item = nullptr;
    double consumption = 0;
};

// An entry that is bought at a price.
struct IPricedItem : IResourceItem {
    ~IPricedItem() override;

    double price = 0; // the budget price without tax
    double priceWithTax = 0;
};

enum class RcjKind { Labour, Material, Machine };

// A labour, material or machine resource (人材机).
struct IRcjItem : IPricedItem {
    ~IRcjItem() override;
    CString GetKindText() const; // "人工", "材料" or "机械"

    RcjKind kind = RcjKind::Material;
    std::vector<Share<IRcjItem>> components; // what a mix or a machine shift splits into
};

// What main materials and equipment have in common: they are supplied and carried to the site.
struct ISuppliedItem : IPricedItem {
    ~ISuppliedItem() override;

    CString supplier;      // the text of an offer type, such as "甲供"; empty for the project's default
    CString trafficType;   // the name of a transport record, such as "导线"
    double unitWeight = 0; // kg for each unit
};

// A main material (主材).
struct IMaterialItem : ISuppliedItem {
    ~IMaterialItem() override;
    bool IsComposite() const { return !components.empty(); }

    CString feeClass;       // "取费" or "不取费"; empty counts as "取费"
    double lossRate = 0;    // per cent
    double lineWeight = 0;  // kg/m
    double makeLength = 0;  // m on one drum
    double sectionArea = 0; // mm²
    std::vector<Share<IMaterialItem>> components;

    // "商品混凝土" or empty: the user's answer for the pick at hand. It is never saved.
    CString concreteType;
};

// A piece of equipment (设备), or a part in a maintenance project.
struct IEquipmentItem : ISuppliedItem {
    ~IEquipmentItem() override;

    CString equipType;      // the text of an equipment type, such as "主要设备"
    double freightRate = 0; // 运杂费率, per cent
};

// A rule from the chapter notes that scales a quota when its condition applies. The coefficients are expressions; an
// empty one leaves its share alone.
struct RationAdjustment {
    CString condition;
    CString type; // "定额累加调整", "定额累乘调整" or "人材机调整"
    CString labour;
    CString material;
    CString machine;
    CString consumption;
    CString resourceCodes; // the resources that a "人材机调整" scales, separated by commas
};

// A quota (定额).
struct IRationItem : IResourceItem {
    ~IRationItem() override;

    // Costs for each unit: the sums over `resources` when there are any, else as entered.
    double basePrice = 0;
    double labourCost = 0;
    double materialCost = 0;
    double machineCost = 0;
    CString feeText; // "计取" or "不计取"; empty counts as "计取"
    CString workContent;
    bool isConcrete = false; // it pours concrete, so the way of making the concrete can be chosen
    std::vector<Share<IRcjItem>> resources;
    std::vector<Share<IMaterialItem>> unpricedMaterials; // consumed but not in the base price (未计价材料)
    std::vector<RationAdjustment> adjustments;
};

using ICharacterValueItem = CString;

// A characteristic (项目特征) of a library bill, with the values to choose from.
struct ICharacterItem {
    CString name;
    std::vector<ICharacterValueItem> values;
};

// A bill item (清单) of the bill standard.
struct IBillItem : IResourceItem {
    ~IBillItem() override;

    CString rule; // how its quantity is measured (计算规则)
    CString remark;
    std::vector<ICharacterItem> characters;
    std::vector<CString> workContents;
    std::vector<CommonResManager::AssRationData> rations;
};

} // namespace KqResLib
