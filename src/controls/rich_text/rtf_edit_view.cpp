#include "controls/rich_text/rtf_edit_view.h"

#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/foundation/text.h"
#include "platform/os/desktop.h"
#include "platform/os/menu.h"
#include "platform/os/rich_text/rtf_reader.h"

#include <algorithm>
#include <utility>

namespace {

namespace files = trelvo::commkit::CFileToolkit;

int newDocumentCount = 0;

// UTF-8 where it is well-formed, and otherwise the Chinese code page.
CString DecodeText(std::string_view bytes)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    const CString text = CString::FromUtf8(bytes);
    return text.ToUtf8() == bytes ? text : trelvo::commkit::FromGbk(bytes);
}

std::size_t LengthOf(const os::Paragraph& paragraph)
{
    std::size_t length = 1;
    for (const os::TextRun& run : paragraph.runs)
        length += run.text.View().size();
    return length;
}

std::size_t LengthOf(const os::TextTable& table)
{
    std::size_t length = 0;
    for (const auto& row : table.rows)
        for (const os::TextTable::Cell& cell : row)
            for (const os::Paragraph& paragraph : cell)
                length += LengthOf(paragraph);
    return length;
}

std::size_t LengthOf(const os::RichText& text)
{
    std::size_t length = 0;
    for (const auto& block : text)
        length += std::visit([](const auto& content) { return LengthOf(content); }, block);
    return length;
}

} // namespace

CRtfEditView::StreamFormat CRtfEditView::GetStreamFormat(const CString& fileName)
{
    const int dot = fileName.ReverseFind(u'.');
    const CString extension = dot > 0 ? fileName.Mid(dot).Lower() : CString();
    return extension == u".rtf" || extension == u".doc" ? StreamFormat::Rtf : StreamFormat::Text;
}

bool CRtfEditView::LoadFile(const CString& path)
{
    std::string bytes;
    try {
        bytes = files::ReadFile(path);
    } catch (const trelvo::Exception&) {
        return false;
    }
    if (GetStreamFormat(path) == StreamFormat::Text) {
        const CString text = DecodeText(bytes);
        if (text.GetLength() > settings_.textLimit)
            return false;
        SetText(text);
        return true;
    }
    const std::optional<os::RichText> text = os::ReadRtf(bytes);
    if (!text || LengthOf(*text) > static_cast<std::size_t>(settings_.textLimit))
        return false;
    SetRichText(*text);
    return true;
}

void CRtfEditView::SetFilePath(const CString& path)
{
    path_ = path;
    name_ = files::GetFileName(path);
}

bool CRtfEditView::OpenFile(const CString& path)
{
    if (!LoadFile(path))
        return false;
    SetFilePath(path);
    return true;
}

void CRtfEditView::NewDocument()
{
    do
        name_ = CString::Format(u"New%d.rtf", ++newDocumentCount);
    while (files::FileExist(name_));
    ApplySettings(settings_);
}

void CRtfEditView::ApplySettings(const CRtfEditSettings& settings)
{
    settings_ = settings;
    SetFont(os::Font({settings.face, settings.points * os::kTwipsPerPoint / os::kTwipsPerPixel, settings.weight}));
    SetTextColor(settings.textColor);
    SetBackground(settings.background);
    SetMargins(settings.leftMargin, settings.rightMargin);
    SetTabWidth(settings.tabSize * GetFont().GetAverageCharWidth());
    SetLinkDetection(settings.detectLinks);
    SetWordWrap(settings.wordWrap);
    if (GetStreamFormat(name_) == StreamFormat::Text)
        ClearModified();
}

void CRtfEditView::ShowContextMenu(const os::ContextMenuEvent& event)
{
    const bool selected = GetSelection().start != GetSelection().end;
    if (!selected && !event.byKeyboard) {
        const int position = GetPositionAt(ScreenToClient(event.screenPosition));
        SetSelection(position, position);
    }
    os::Menu menu;
    AddCommand(menu, u"撤销(&B)\tCtrl+Z", &TextBox::Undo, !IsReadOnly() && CanUndo());
    menu.AddSeparator();
    AddClipboardCommands(menu);
    menu.Popup(event.screenPosition);
}

CRtfEditView::CaretPosition CRtfEditView::GetCaretPosition() const
{
    const int tabSize = std::max(1, settings_.tabSize);
    int column = 0;
    for (const char16_t character : GetTextBeforeCaret())
        column += character == u'\t' ? tabSize - column % tabSize : 1;
    return {GetCaretLine() + 1, column + 1};
}

// Typing is undone word by word.
bool CRtfEditView::OnKeyDown(const os::KeyEvent& event)
{
    const bool separates = event.key == os::Key::Space || event.key == os::Key::Enter;
    if (std::exchange(atWordBoundary_, separates) != separates)
        EndUndoGroup();
    return false;
}

bool CRtfEditView::OnPaste() { return WouldExceedLimit(os::GetClipboardText().value_or(CString())); }

bool CRtfEditView::OnContextMenu(const os::ContextMenuEvent& event)
{
    ShowContextMenu(event);
    return true;
}

bool CRtfEditView::WouldExceedLimit(const CString& added) const
{
    const os::TextRange replaced = GetSelection();
    return GetText().GetLength() - (replaced.end - replaced.start) + added.GetLength() > settings_.textLimit;
}
