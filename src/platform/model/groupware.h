// What the quantities of a line are counted from: its sections, and its components (组件) with their main materials.
#pragma once

#include "platform/model/wastage.h"

namespace VrQdProjectLib {

enum class LineSegmentEnum { None = 0, Name = 1, Length = 2, TensionStrung = 3, Cableway = 4 };
QD_ENUM_TEXTS(LineSegmentEnum, LineSegmentEnumToText, TextToLineSegmentEnum, None)

enum class GroupwareEnum { None = 0, Name = 1, Type = 2, Number = 3, Count = 4 };
QD_ENUM_TEXTS(GroupwareEnum, GroupwareEnumToText, TextToGroupwareEnum, None)

} // namespace VrQdProjectLib

namespace BillGroupwareLib {

// A section of the line. Its fields are those of LineSegmentEnum.
class ILineSegment final : public VrQdProjectLib::IBillNode {
public:
    const CString& GetName() const { return name_; }
    // In km.
    double GetLength() const { return length_; }
    bool IsTensionStrung() const { return tensionStrung_; }
    // Its materials are carried up by cableway.
    bool HasCableway() const { return cableway_; }

    const VrQdProjectLib::NodeSchema& GetSchema() const override;

private:
    CString name_;
    double length_ = 0;
    bool tensionStrung_ = false;
    bool cableway_ = false;
};

// The line's route. The terrain of its site transport is ITrafficSetManager::GetTerrainRatios.
class ILineCharacter final : public VrQdProjectLib::NodeList<ILineSegment> {
public:
    const VrQdProjectLib::NodeSchema& GetSchema() const override;
};

// A design that the line uses a number of times, such as one type of tower. Its fields are those of GroupwareEnum.
class IGroupwareItem final : public VrQdProjectLib::IBillNode {
public:
    IGroupwareItem();

    // Such as "直线塔" or "悬垂串".
    const CString& GetType() const { return type_; }
    const CString& GetNumber() const { return number_; }
    const CString& GetName() const { return name_; }
    double GetCount() const { return count_; }
    // For one of them. They are calculated like any records, but count towards no total.
    VrQdProjectLib::IWastageManager& GetMaterials() const { return materials_; }

    const VrQdProjectLib::NodeSchema& GetSchema() const override;

private:
    CString type_, number_, name_;
    double count_ = 0;
    mutable VrQdProjectLib::IWastageManager materials_;
};

class IGroupwareItemList final : public VrQdProjectLib::NodeList<IGroupwareItem> {
public:
    const VrQdProjectLib::NodeSchema& GetSchema() const override;
};

class IGroupwareCatalogList final : public VrQdProjectLib::NodeList<IGroupwareCatalog> {
public:
    const VrQdProjectLib::NodeSchema& GetSchema() const override;
};

// A folder of components, also called a statistics group. The project's own is the nameless top one.
class IGroupwareCatalog final : public VrQdProjectLib::IBillNode {
public:
    IGroupwareCatalog();

    const CString& GetName() const { return name_; }
    IGroupwareCatalogList& GetChildCatalogs() const { return childCatalogs_; }
    IGroupwareItemList& GetItems() const { return items_; }

    const VrQdProjectLib::NodeSchema& GetSchema() const override;

private:
    CString name_;
    mutable IGroupwareCatalogList childCatalogs_;
    mutable IGroupwareItemList items_;
};

} // namespace BillGroupwareLib
