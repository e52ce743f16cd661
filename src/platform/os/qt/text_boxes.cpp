/*
 * Backs single-line and multi-line text boxes with QLineEdit and QTextEdit. TextBox's commands and
 * context menu rest on calls that Edit and MultiLineEdit answer for their own widget, such as the
 * selected text and its replacement. Setters and getters fetch the widget from the window's peer;
 * once the window is gone they do nothing or return an empty value. Changes come back from Qt's
 * textChanged signals to onChange.
 */
#include "platform/os/qt/text_boxes.h"

#include "platform/os/desktop.h"
#include "platform/os/menu.h"
#include "platform/os/qt/peer.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace os {
namespace {

// Qt's own limit would cut a long text unseen.
constexpr int kUnlimitedLength = 1 << 24;
constexpr const char* kTextAsSet = "textAsSet";
// Qt's marks in the raw text of a table.
constexpr QChar kCellStart(0xFDD0);
constexpr QChar kTableEnd(0xFDD1);

// A negative position means the end, and one beyond the text is brought back to it: with length 5,
// -1 and 9 both give 5.
int PositionIn(int position, int length) { return position < 0 ? length : std::min(position, length); }

QString WithLineFeeds(QString text)
{
    // Pairs go first; otherwise the two characters of "\r\n" would become two line feeds and add
    // an empty line.
    text.replace("\r\n", "\n");
    for (const QChar lineEnd : {QChar::CarriageReturn, QChar::ParagraphSeparator, QChar::LineSeparator})
        text.replace(lineEnd, QChar::LineFeed);
    return text;
}

} // namespace

Qt::Alignment ToQt(Alignment alignment)
{
    return alignment == Alignment::Left    ? Qt::AlignLeft
           : alignment == Alignment::Right ? Qt::AlignRight
                                           : Qt::AlignHCenter;
}

void Select(QLineEdit& edit, int anchor, int caret)
{
    const int length = static_cast<int>(edit.text().size());
    const int start = PositionIn(anchor, length);
    edit.setCursorPosition(start);
    // A negative length leaves the caret before the anchor: anchor 4 and caret 1 give
    // setSelection(4, -3). Anchor 0 and caret -1 select everything.
    edit.setSelection(start, PositionIn(caret, length) - start);
}

void TextBox::Cut()
{
    if (IsReadOnly() || GetSelectedText().IsEmpty())
        return;
    // Copying comes first, because the replacement removes the selection that Copy reads.
    Copy();
    ReplaceSelection({});
}

void TextBox::Copy()
{
    if (const CString selected = GetSelectedText(); !selected.IsEmpty())
        SetClipboardText(selected);
}

void TextBox::Paste()
{
    // Handlers get the paste before the box does. Deliver is also true when one destroyed the
    // window, so the box must not be touched after that.
    if (IsReadOnly() || Deliver(GetId(), &WindowEvents::OnPaste))
        return;
    if (const std::optional<CString> text = GetClipboardText())
        ReplaceSelection(*text);
}

void TextBox::AddCommand(Menu& menu, const CString& caption, void (TextBox::*command)(), bool enabled)
{
    // The box may be gone when the command runs, so the reference is tested before `this` is used.
    const auto run = [this, command, self = WindowRef(this)] {
        if (self)
            (this->*command)();
    };
    menu.Add(caption, run).SetEnabled(enabled);
}

void TextBox::AddClipboardCommands(Menu& menu)
{
    const bool selected = !GetSelectedText().IsEmpty();
    AddCommand(menu, u"剪切(&T)\tCtrl+X", &TextBox::Cut, !IsReadOnly() && selected);
    AddCommand(menu, u"复制(&C)\tCtrl+C", &TextBox::Copy, selected);
    AddCommand(menu, u"粘贴(&P)\tCtrl+V", &TextBox::Paste, !IsReadOnly() && GetClipboardText());
}

bool TextBox::OnContextMenu(const ContextMenuEvent& event)
{
    Menu menu;
    AddCommand(menu, u"撤销(&U)\tCtrl+Z", &TextBox::Undo, !IsReadOnly() && CanUndo());
    menu.AddSeparator();
    AddClipboardCommands(menu);
    menu.AddSeparator();
    AddCommand(menu, u"全选(&A)\tCtrl+A", &TextBox::SelectAll, !GetText().IsEmpty());
    menu.Popup(event.screenPosition);
    return true;
}

void Edit::CreateWidget(Peer& peer)
{
    auto* edit = new QLineEdit(peer.ParentWidget());
    edit->setMaxLength(kUnlimitedLength);
    edit->setAcceptDrops(false);
    // Qt sends this for changes made by SetText too. The slot looks the window up by its id each
    // time, so it does nothing once the window is dead.
    QObject::connect(edit, &QLineEdit::textChanged, CallbackSlot(peer, &Edit::onChange));
    peer.widget = edit;
}

void Edit::SetText(const CString& text)
{
    if (auto* edit = WidgetOf<QLineEdit>(*this))
        edit->setText(ToQt(text));
}

CString Edit::GetText() const { return IsWindow() ? FromQt(WidgetOf<QLineEdit>(*this)->text()) : CString(); }

void Edit::SetReadOnly(bool readOnly)
{
    auto* edit = WidgetOf<QLineEdit>(*this);
    if (!edit)
        return;
    edit->setReadOnly(readOnly);
    // A box that takes no typing shows the dialog's ground, so that nobody tries.
    QPalette palette = edit->palette();
    // Taken from the application's palette, so leaving read-only brings back the usual ground.
    palette.setBrush(QPalette::Base, QApplication::palette().brush(readOnly ? QPalette::Window : QPalette::Base));
    edit->setPalette(palette);
}

bool Edit::IsReadOnly() const { return IsWindow() && WidgetOf<QLineEdit>(*this)->isReadOnly(); }

void Edit::SetSelection(int anchor, int caret)
{
    if (auto* edit = WidgetOf<QLineEdit>(*this))
        Select(*edit, anchor, caret);
}

TextRange Edit::GetSelection() const
{
    const auto* edit = WidgetOf<QLineEdit>(*this);
    if (!edit)
        return {};
    // Without a selection selectionStart is -1, so the caret stands for both ends. With one, the
    // range runs from low to high and does not tell at which end the caret is.
    return edit->hasSelectedText() ? TextRange{edit->selectionStart(), edit->selectionEnd()}
                                   : TextRange{edit->cursorPosition(), edit->cursorPosition()};
}

CString Edit::GetSelectedText() const
{
    const auto* edit = WidgetOf<QLineEdit>(*this);
    // Gives nothing in password mode, so Cut and Copy do nothing there and the menu disables them.
    // GetText still returns the real characters.
    return edit && edit->echoMode() == QLineEdit::Normal ? FromQt(edit->selectedText()) : CString();
}

// A cell copied from a spreadsheet ends in a line break.
void Edit::ReplaceSelection(const CString& text)
{
    // Line breaks become single spaces and empty lines vanish: "12\r\n" goes in as "12", and
    // "a\r\n\r\nb" as "a b".
    if (auto* edit = WidgetOf<QLineEdit>(*this))
        edit->insert(WithLineFeeds(ToQt(text)).split('\n', Qt::SkipEmptyParts).join(' '));
}

bool Edit::CanUndo() const { return IsWindow() && WidgetOf<QLineEdit>(*this)->isUndoAvailable(); }

void Edit::Undo()
{
    if (CanUndo())
        WidgetOf<QLineEdit>(*this)->undo();
}

void Edit::SetAlignment(Alignment alignment)
{
    if (auto* edit = WidgetOf<QLineEdit>(*this))
        edit->setAlignment(ToQt(alignment) | Qt::AlignVCenter);
}

void Edit::SetBorder(bool border)
{
    if (auto* edit = WidgetOf<QLineEdit>(*this))
        edit->setFrame(border);
}

void Edit::SetMaxLength(int characters)
{
    // Zero or less lifts the limit.
    if (auto* edit = WidgetOf<QLineEdit>(*this))
        edit->setMaxLength(characters > 0 ? characters : kUnlimitedLength);
}

void Edit::SetPlaceholder(const CString& hint)
{
    if (auto* edit = WidgetOf<QLineEdit>(*this))
        edit->setPlaceholderText(ToQt(hint));
}

void Edit::SetPassword(bool hideCharacters)
{
    if (auto* edit = WidgetOf<QLineEdit>(*this))
        edit->setEchoMode(hideCharacters ? QLineEdit::Password : QLineEdit::Normal);
}

void MultiLineEdit::CreateWidget(Peer& peer)
{
    auto* edit = new QTextEdit(peer.ParentWidget());
    edit->setAcceptRichText(false);
    edit->setTabChangesFocus(true);
    edit->setAcceptDrops(false);
    // The viewport is a widget of its own and the one that drops land on, so it has to refuse them
    // as well.
    edit->viewport()->setAcceptDrops(false);
    QObject::connect(edit, &QTextEdit::textChanged, CallbackSlot(peer, &MultiLineEdit::onChange));
    peer.widget = edit;
}

void MultiLineEdit::SetText(const CString& text)
{
    if (auto* edit = WidgetOf<QTextEdit>(*this)) {
        // Stored before the text goes in, because setPlainText raises textChanged at once and
        // onChange may call GetText.
        edit->setProperty(kTextAsSet, ToQt(text));
        edit->setPlainText(WithLineFeeds(ToQt(text)));
    }
}

CString MultiLineEdit::GetText() const
{
    const auto* edit = WidgetOf<QTextEdit>(*this);
    if (!edit)
        return {};
    // toPlainText would turn non-breaking spaces into plain ones, so the raw text is read and its
    // marks are replaced here.
    const QString text =
        WithLineFeeds(edit->document()->toRawText().replace(kCellStart, '\n').replace(kTableEnd, '\n'));
    const QString asSet = edit->property(kTextAsSet).toString();
    // While the content matches what SetText got, its own line ends are returned: "a\r\nb" stays
    // "a\r\nb", but after typing "c" at the end the result is "a\nbc".
    return FromQt(text == WithLineFeeds(asSet) ? asSet : text);
}

void MultiLineEdit::SetReadOnly(bool readOnly)
{
    auto* edit = WidgetOf<QTextEdit>(*this);
    if (!edit)
        return;
    edit->setReadOnly(readOnly);
    // setReadOnly has just reduced the flags to selecting by mouse, so the keyboard has to be
    // added after it.
    if (readOnly)
        edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

bool MultiLineEdit::IsReadOnly() const { return IsWindow() && WidgetOf<QTextEdit>(*this)->isReadOnly(); }

void MultiLineEdit::SetSelection(int anchor, int caret)
{
    auto* edit = WidgetOf<QTextEdit>(*this);
    if (!edit)
        return;
    // The count includes the final paragraph mark, behind which no cursor can stand: "a\nb" counts
    // 4 and its last position is 3.
    const int length = edit->document()->characterCount() - 1;
    QTextCursor cursor = edit->textCursor();
    // The first move sets anchor and caret together, the second moves the caret alone. The cursor
    // is a copy, so the box changes only with setTextCursor.
    cursor.setPosition(PositionIn(anchor, length));
    cursor.setPosition(PositionIn(caret, length), QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
}

TextRange MultiLineEdit::GetSelection() const
{
    if (!IsWindow())
        return {};
    const QTextCursor cursor = WidgetOf<QTextEdit>(*this)->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd()};
}

CString MultiLineEdit::GetSelectedText() const
{
    // The cursor's selectedText would hold paragraph separators where this gives line feeds.
    return IsWindow() ? FromQt(WidgetOf<QTextEdit>(*this)->textCursor().selection().toPlainText()) : CString();
}

void MultiLineEdit::ReplaceSelection(const CString& text)
{
    if (auto* edit = WidgetOf<QTextEdit>(*this))
        edit->insertPlainText(WithLineFeeds(ToQt(text)));
}

bool MultiLineEdit::CanUndo() const { return IsWindow() && WidgetOf<QTextEdit>(*this)->document()->isUndoAvailable(); }

void MultiLineEdit::Undo()
{
    // The document keeps its undo steps while the box is read-only, so that is tested here;
    // QLineEdit's isUndoAvailable already covers it for Edit.
    if (CanUndo() && !IsReadOnly())
        WidgetOf<QTextEdit>(*this)->undo();
}

Size MultiLineEdit::GetPreferredSize() const
{
    constexpr Size kCharacters{20, 4};
    // The line height is the unit both ways: at 20 the box asks for 400 by 80.
    const int character = GetFont().GetLineHeight();
    return IsWindow() ? Size{kCharacters.width * character, kCharacters.height * character} : Size();
}

void MultiLineEdit::SetWordWrap(bool wrap)
{
    if (auto* edit = WidgetOf<QTextEdit>(*this))
        edit->setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void MultiLineEdit::SetBorder(bool border)
{
    if (auto* edit = WidgetOf<QTextEdit>(*this))
        edit->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
}

} // namespace os
