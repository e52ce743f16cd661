/*
 * Builds the entries that mark rows with a colour, clear the marks or manage them. A tag is turned
 * into a command id, a menu text and an icon path when its entry is constructed, and the swatch
 * bitmap is drawn to disk at that point if it is not there yet. After that the entry only asks its
 * host, on each update, whether the command is available.
 */
#include "actions/color_sign_actions.h"

#include "platform/foundation/files.h"
#include "platform/os/image.h"

using namespace trelvo::commkit;
using VrQdProjectLib::ApplyColorTag;

namespace {

constexpr os::Size kSwatchSize{16, 16};

struct MarkCommand {
    const char16_t* colorKey;
    CommandId id;
};

// Projects store the keys, so "Fushcia" keeps its spelling.
constexpr MarkCommand kMarkCommands[] = {
    {u"Red", CommandId::MarkRed},
    {u"Yellow", CommandId::MarkYellow},
    {u"Lime", CommandId::MarkLime},
    {u"Aqua", CommandId::MarkAqua},
    {u"Blue", CommandId::MarkBlue},
    {u"Fushcia", CommandId::MarkFuchsia},
    {u"Green", CommandId::MarkGreen},
    {u"Black", CommandId::MarkBlack},
    {u"Brownamber", CommandId::MarkBrownAmber},
    {u"Camel", CommandId::MarkCamel},
    {u"Moss green", CommandId::MarkMossGreen},
    {u"Emerald green", CommandId::MarkEmeraldGreen},
    {u"Navy blue", CommandId::MarkNavyBlue},
    {u"Cobalt blue", CommandId::MarkCobaltBlue},
    {u"Lavender", CommandId::MarkLavender},
    {u"Mauve", CommandId::MarkMauve},
};

// A failure costs only the icon.
void CreateColorSignBitmap(const CString& path, os::Color color)
{
    if (CFileToolkit::CreateDirectoryW(CFileToolkit::GetFileDirectory(path)))
        os::Image(kSwatchSize, color).Save(path);
}

// The icon path of the tag's swatch, whose file is written the first time that the colour is shown.
CString SwatchOf(const ApplyColorTag& tag)
{
    // The clearing entry is told by its name, and an empty path leaves it without an icon.
    if (tag.name == kClearMarkName)
        return {};
    const int red = os::RedOf(tag.color), green = os::GreenOf(tag.color), blue = os::BlueOf(tag.color);
    // The file is named after the colour, not the tag: pure red gives logbmp\RGB(255, 0, 0).bmp.
    // Tags of one colour therefore share a file, and a changed colour gets a new one. The returned
    // path stays relative to the generated image folder.
    CString icon = CString::Format(u"logbmp\\RGB(%i, %i, %i).bmp", red, green, blue);
    const CString path = rcp::application::WorkbenchPlugin::getGeneratedImageFolder() + icon;
    if (!CFileToolkit::FileExist(path))
        CreateColorSignBitmap(path, os::Rgb(red, green, blue));
    return icon;
}

// The user's own words have no mnemonic.
CString MenuTextOf(const ApplyColorTag& tag) { return tag.name.Replaced(u"&", u"&&"); }

} // namespace

CommandId MarkCommandOf(const CString& colorKey)
{
    // The clearing tag has no key, so it matches no row of the table and falls through to
    // ClearMark.
    for (const MarkCommand& mark : kMarkCommands) {
        if (colorKey == mark.colorKey)
            return mark.id;
    }
    return CommandId::ClearMark;
}

void CColorSignAction::Update()
{
    // Starts at 1 so that an entry without a host, or whose host leaves the state untouched, stays
    // enabled; only 0 disables it.
    int state = 1;
    if (GetHost())
        GetHost()->QueryCommandState(GetCommandId(), state);
    setEnabled(state != 0);
}

CSetColorSignAction::CSetColorSignAction(const ApplyColorTag& tag, IEditorCommand* host)
    : CColorSignAction(host, MarkCommandOf(tag.key), MenuTextOf(tag), SwatchOf(tag))
{}

CClearAllColorSignAction::CClearAllColorSignAction(IEditorCommand* host)
    : CColorSignAction(host, CommandId::ClearAllMarks, u"清除所有标记")
{}

CPrjColorSignManagerAction::CPrjColorSignManagerAction(IEditorCommand* host)
    : CColorSignAction(host, CommandId::ManageMarks, u"标记管理...")
{}
