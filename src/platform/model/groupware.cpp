/*
 * Gives the line's sections and components their field texts and their schemas. A schema names the
 * element, the function that creates a node, the stored members with their field keys and tags,
 * and the parts nested inside. Catalogs hold further catalogs and components, and a component
 * holds its materials, so the whole tree is described from the top catalog down.
 */
#include "platform/model/groupware.h"

#include "platform/model/schema.h"

namespace VrQdProjectLib {

EnumTexts TextsOf(LineSegmentEnum)
{
    using enum LineSegmentEnum;
    static constexpr EnumText kTexts[] = {
        {Name, u"名称"}, {Length, u"长度"}, {TensionStrung, u"张力架线"}, {Cableway, u"索道运输"}};
    return kTexts;
}

EnumTexts TextsOf(GroupwareEnum)
{
    using enum GroupwareEnum;
    static constexpr EnumText kTexts[] = {
        {Name, u"名称"}, {Type, u"组件类型"}, {Number, u"组件编号"}, {Count, u"数量"}};
    return kTexts;
}

} // namespace VrQdProjectLib

using namespace VrQdProjectLib;

namespace BillGroupwareLib {

// The lists have no fields of their own here; they give ListSchema only their element name.
// "Components" and "ComponentCatalogs" are also the part names in the catalog's schema.
const NodeSchema& ILineCharacter::GetSchema() const { return ListSchema<ILineCharacter>("LineSegments"); }
const NodeSchema& IGroupwareItemList::GetSchema() const { return ListSchema<IGroupwareItemList>("Components"); }
const NodeSchema& IGroupwareCatalogList::GetSchema() const
{
    return ListSchema<IGroupwareCatalogList>("ComponentCatalogs");
}

const NodeSchema& ILineSegment::GetSchema() const
{
    using Self = ILineSegment;
    // The static schema is built once, on the first call, and shared by all sections. It therefore
    // works with pointers to members and never with the values of one section.
    static const NodeSchema kSchema("LineSegment", &CreateNode<Self>, [](SchemaBuilder& schema) {
        schema.Stored<&Self::name_>(LineSegmentEnum::Name, "mc");
        schema.Stored<&Self::length_>(LineSegmentEnum::Length, "length");
        schema.Stored<&Self::tensionStrung_>(LineSegmentEnum::TensionStrung, "tensionStrung");
        schema.Stored<&Self::cableway_>(LineSegmentEnum::Cableway, "cableway");
    });
    return kSchema;
}

// The materials are a member of the component, so they live exactly as long as it does.
IGroupwareItem::IGroupwareItem() { Adopt(materials_); }

const NodeSchema& IGroupwareItem::GetSchema() const
{
    using Self = IGroupwareItem;
    static const NodeSchema kSchema("Component", &CreateNode<Self>, [](SchemaBuilder& schema) {
        schema.Stored<&Self::type_>(GroupwareEnum::Type, "type");
        schema.Stored<&Self::number_>(GroupwareEnum::Number, "number");
        schema.Stored<&Self::name_>(GroupwareEnum::Name, "mc");
        schema.Stored<&Self::count_>(GroupwareEnum::Count, "count");
        schema.Part<&Self::GetMaterials>("Materials");
    });
    return kSchema;
}

IGroupwareCatalog::IGroupwareCatalog()
{
    Adopt(childCatalogs_);
    Adopt(items_);
}

const NodeSchema& IGroupwareCatalog::GetSchema() const
{
    using Self = IGroupwareCatalog;
    // The child catalogs are again a list of this type, so folders nest to any depth while the
    // schema describes only one level.
    static const NodeSchema kSchema("ComponentCatalog", &CreateNode<Self>, [](SchemaBuilder& schema) {
        schema.Stored<&Self::name_>(GroupwareEnum::Name, "mc");
        schema.Part<&Self::GetChildCatalogs>("ComponentCatalogs");
        schema.Part<&Self::GetItems>("Components");
    });
    return kSchema;
}

} // namespace BillGroupwareLib
