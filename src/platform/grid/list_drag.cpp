/*
 * Builds what a row drag carries, a format name plus the id of the list's window, and runs the
 * drag with a picture of the row. The receiver turns the data back into the window id with
 * GetDragSource and has to ask that window for its rows.
 */
#include "platform/grid/list_drag.h"

#include "platform/grid/list_impl.h"
#include "platform/os/desktop.h"
#include "platform/os/device_context.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr int kFirstFormatId = 0xC000;

int RegisterFormat(const CString& name)
{
    // Names are added only at the end, so a number once given stays valid: the first name gets
    // 0xC000, the second 0xC001, and a repeated name its old number.
    static std::vector<CString> names;
    auto known = std::find(names.begin(), names.end(), name);
    if (known == names.end())
        known = names.insert(known, name);
    return kFirstFormatId + static_cast<int>(known - names.begin());
}

} // namespace

// The id is made from the member, which must stay declared before it.
ClipboardFormatEntry::ClipboardFormatEntry(const CString& formatName) : name(formatName), id(RegisterFormat(name)) {}

namespace tabrin::listctrl {
namespace {

constexpr int kWidestPicture = 500;
constexpr int kStripUnderRow = 25;
constexpr os::Color kPictureGround = os::Rgb(0, 162, 232);
constexpr os::Color kPictureText = os::Rgb(10, 10, 10);

// Has the list draw in the colours of a dragged row while it lives.
class DragColours {
public:
    explicit DragColours(ListColours& colours) : colours_(colours), saved_(colours)
    {
        colours.background = colours.selectedItem = colours.grid = colours.itemFocus = kPictureGround;
        colours.itemText = colours.selectedText = kPictureText;
    }
    ~DragColours() { colours_ = saved_; }
    DragColours(const DragColours&) = delete;
    DragColours& operator=(const DragColours&) = delete;

private:
    ListColours& colours_;
    const ListColours saved_;
};

os::Image PictureOfRow(CListImpl& list, int row)
{
    // With a total width of 800 scrolled by 200, 600 is cut to 500; scrolled past its end, the
    // list still gives a picture 1 wide.
    const int width = std::clamp(list.GetTotalWidth() - list.GetHorizontalOffset(), 1, kWidestPicture);
    const int height = list.GetRowHeight(row);
    os::Image picture({width, height + kStripUnderRow}, kPictureGround);
    {
        os::DeviceContext dc(picture);
        const DragColours colours(list.GetColours());
        list.DrawItem(dc, row, {0, 0, width, height});
    }
    return picture;
}

} // namespace

os::DragData MakeDragData(const CString& format, const os::Window& source)
{
    const os::WindowId id = source.GetId();
    os::DragData data{format, std::vector<std::uint8_t>(sizeof id)};
    std::memcpy(data.payload.data(), &id, sizeof id);
    return data;
}

std::optional<os::WindowId> GetDragSource(const os::DragData& data)
{
    os::WindowId id = 0;
    if (data.payload.size() < sizeof id)
        return std::nullopt;
    std::memcpy(&id, data.payload.data(), sizeof id);
    return id;
}

bool RunRowDrag(CListImpl& list, int row, const CString& format)
{
    // The list is not used after the drag, as it may be gone by then.
    return os::DoDragDrop(list, MakeDragData(format, list), PictureOfRow(list, row));
}

} // namespace tabrin::listctrl
