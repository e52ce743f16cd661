/*
 * Finds the shipped icons by name and arranges them in shared lists whose indexes are the icons'
 * numbers. Tables tie each number to a file name, and the lists are filled from them through the
 * cached loader when first asked for. Icons with a resource number are searched in their own table
 * and then scaled.
 */
#include "platform/os/icons.h"

#include "platform/foundation/paths.h"

#include <unordered_map>

namespace {

using tabrin::dpi::IconResource;

constexpr os::Size kListIconSize{16, 16};

struct NumberedIcon {
    int number;
    const char16_t* name;
};

// Numbers must rise without repeats, because the list is only ever filled forwards; an entry out
// of order would land at the wrong index.
constexpr NumberedIcon kStandardImages[] = {
    {StandardImage::Search, u"search"},
    {StandardImage::Add, u"add"},
    {StandardImage::Delete, u"delete"},
    {StandardImage::BatchSet, u"批量设置"},
    {StandardImage::Folder, u"folder"},
    {StandardImage::Category, u"folder"},
    {StandardImage::Collapsed, u"collapsed"},
    {StandardImage::Expanded, u"expanded"},
    {StandardImage::ItemLayer, u"item_layer"},
    {StandardImage::EmptyLayer, u"empty_layer"},
    {StandardImage::Warning, u"warning"},
    {StandardImage::Quota, u"quota"},
    {StandardImage::MainMaterial, u"main_material"},
    {StandardImage::Equipment, u"equipment"},
    {StandardImage::Material, u"material"},
    {StandardImage::Resources, u"resources"},
    {StandardImage::Bill, u"bill"},
    {StandardImage::OpenCategory, u"open"},
    {StandardImage::SparePart, u"spare_part"},
    {StandardImage::ToItemLayers, u"to_item_layers"},
    {StandardImage::ToBills, u"to_bills"},
    {StandardImage::ToConsumption, u"to_consumption"},
    {StandardImage::Characteristic, u"项目特征"},
};

constexpr NumberedIcon kListItemImages[] = {{0, u"unticked"}, {1, u"ticked"}};

// Searched by number, so the order does not matter here.
constexpr NumberedIcon kResourceIcons[] = {
    {static_cast<int>(IconResource::ClearSearch), u"clear"},
    {static_cast<int>(IconResource::UnpricedMaterial), u"main_material"},
    {static_cast<int>(IconResource::Window), u"app"},
    {static_cast<int>(IconResource::Information), u"information"},
};

// The icons stand in the order of their numbers; the places between them stay empty.
template <std::size_t Count>
os::ImageList ListOf(const NumberedIcon (&icons)[Count])
{
    os::ImageList list(kListIconSize);
    for (const NumberedIcon& icon : icons) {
        // The first standard icon has number 3, so places 0 to 2 get null images and it lands at
        // index 3.
        while (list.GetCount() < icon.number)
            list.Add({});
        list.Add(os::LoadIcon(icon.name));
    }
    return list;
}

} // namespace

// The caches are never destroyed: Qt's objects must not be freed after the application.
os::Image os::LoadIcon(const CString& name)
{
    static auto& cache = *new std::unordered_map<CString, Image>;
    // A new name gets a null image first. If loading fails, that null stays in the cache, and the
    // file is not tried again.
    const auto [entry, isNew] = cache.try_emplace(name);
    if (isNew)
        entry->second =
            Image::Load(trelvo::commkit::CLibToolkit::GetAppModulePath() + u"resource/toolicon16/" + name + u".svg");
    return entry->second;
}

const os::ImageList& CSingleImageLoader::GetStandardImageList()
{
    static const auto& list = *new os::ImageList(ListOf(kStandardImages));
    return list;
}

const os::ImageList& CSingleImageLoader::GetListItemsImageList()
{
    static const auto& list = *new os::ImageList(ListOf(kListItemImages));
    return list;
}

namespace tabrin::dpi {

// Scaling keeps the SVG drawing, so a 32-pixel icon is drawn at that size and not enlarged from 16
// pixels. A size of 0 or less gives a null image.
os::Image ImageDpiTool::ApiLoadImage(IconResource id, int size)
{
    for (const NumberedIcon& icon : kResourceIcons)
        if (icon.number == static_cast<int>(id))
            return os::LoadIcon(icon.name).Scaled({size, size});
    return {};
}

// Reads the file on each call, without the cache, and stretches the picture to a square.
os::Image ImageDpiTool::LoadSvgToIcon(const CString& path, int size)
{
    return os::Image::Load(path).Scaled({size, size});
}

} // namespace tabrin::dpi
