/*
 * Turns RichText into the blocks and tables of a QTextDocument and keeps the widget that shows it
 * from scrolling. SetRichText empties the box through SetText, then moves one cursor through the
 * document while the two Write functions fill in paragraphs and tables. Edits are tracked in two
 * places, Qt's modified flag and modifiedInEarlierGroup_, so IsModified asks both. Without a
 * widget the setters do nothing and the getters give zero or empty values.
 */
#include "platform/os/rich_text/rich_edit.h"

#include "platform/os/qt/peer.h"
#include "platform/os/qt/text_boxes.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextEdit>
#include <QTextTable>

namespace os {
namespace {

constexpr int kCellPadding = 4;
constexpr int kTableMargin = 12;

double Pixels(int twips) { return static_cast<double>(twips) / kTwipsPerPixel; }

class LinkHighlighter : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

private:
    // Highlighter formats sit on the layout alone, so neither the text's own formats nor the undo
    // history change. An address ends at the first character outside the range ! to ~, such as a
    // space or a Chinese character.
    void highlightBlock(const QString& text) override
    {
        static const QRegularExpression address(R"((https?://|ftp://|www\.)[!-~]+)");
        QTextCharFormat link;
        link.setForeground(ToQtColor(GetSysColor(SystemColor::Link)));
        link.setFontUnderline(true);
        for (const QRegularExpressionMatch& match : address.globalMatch(text))
            setFormat(static_cast<int>(match.capturedStart()), static_cast<int>(match.capturedLength()), link);
    }
};

QTextCharFormat CharFormatOf(const RunFormat& run)
{
    QTextCharFormat format;
    // A face that is not installed is left out, so the run keeps the control's font.
    if (QFontDatabase::hasFamily(ToQt(run.face)))
        format.setFontFamilies({ToQt(run.face)});
    // 24 half points are 240 twips, which gives 16 pixels. The lower bound of 1 keeps a tiny size
    // from rounding to 0.
    if (run.halfPoints > 0)
        format.setProperty(QTextFormat::FontPixelSize,
                           std::max(1, qRound(Pixels(run.halfPoints * kTwipsPerPoint / 2))));
    if (run.bold)
        format.setFontWeight(QFont::Bold);
    format.setFontItalic(run.italic);
    format.setFontUnderline(run.underline);
    if (run.color != kNoColor)
        format.setForeground(ToQtColor(run.color));
    return format;
}

// Into the cursor's block while that is still unused, or else into a new one.
void Write(QTextCursor& cursor, const Paragraph& paragraph, bool blockIsFree)
{
    QTextBlockFormat format;
    format.setAlignment(ToQt(paragraph.format.alignment));
    format.setLeftMargin(std::max(0.0, Pixels(paragraph.format.leftIndent)));
    // A hanging first line may reach the page's left edge but not pass it: indents of 300 and -450
    // twips give a margin of 20 pixels and a first line at -20, not -30.
    format.setTextIndent(std::max(-format.leftMargin(), Pixels(paragraph.format.firstLineIndent)));
    format.setTopMargin(std::max(0.0, Pixels(paragraph.format.spaceBefore)));
    format.setBottomMargin(std::max(0.0, Pixels(paragraph.format.spaceAfter)));
    blockIsFree ? cursor.setBlockFormat(format) : cursor.insertBlock(format, {});
    // A plain line feed would make insertText start a new block; a line separator stays inside
    // this one.
    for (const TextRun& run : paragraph.runs)
        cursor.insertText(ToQt(run.text).replace(QChar::LineFeed, QChar::LineSeparator), CharFormatOf(run.format));
}

void Write(QTextCursor& cursor, const TextTable& table)
{
    std::size_t columns = 0;
    // Rows may differ in length. The longest sets the grid, and shorter rows leave their last
    // cells empty.
    for (const auto& row : table.rows)
        columns = std::max(columns, row.size());
    if (columns == 0)
        return;
    QList<QTextLength> widths;
    // A width is the distance from the edge before: edges at 1500 and 4500 twips give 100 and 200
    // pixels. An edge that does not lie further right still gives a column of 1 pixel.
    for (int left = 0; const int edge : table.columnEdges)
        widths << QTextLength(QTextLength::FixedLength, std::max(1.0, Pixels(edge - std::exchange(left, edge))));
    QTextTableFormat format;
    format.setColumnWidthConstraints(widths);
    format.setBorderCollapse(true);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(ToQtColor(GetSysColor(SystemColor::ButtonShadow)));
    format.setCellPadding(kCellPadding);
    format.setMargin(kTableMargin);

    const QTextTable* grid = cursor.insertTable(static_cast<int>(table.rows.size()), static_cast<int>(columns), format);
    for (int row = 0; const auto& cells : table.rows) {
        for (int column = 0; const TextTable::Cell& cell : cells) {
            // Qt gives each new cell one empty block, which the cell's first paragraph takes.
            QTextCursor inCell = grid->cellAt(row, column++).firstCursorPosition();
            for (const Paragraph& paragraph : cell)
                Write(inCell, paragraph, &paragraph == &cell.front());
        }
        ++row;
    }
    // Qt keeps a block behind the table. The cursor goes there, so the next paragraph can use it
    // without inserting another.
    cursor.movePosition(QTextCursor::End);
}

// The line is not valid while the block has no layout, so callers check before they use it.
QTextLine LineOf(const QTextCursor& cursor)
{
    return cursor.block().layout()->lineForTextPosition(cursor.positionInBlock());
}

} // namespace

void RichEdit::CreateWidget(Peer& peer)
{
    MultiLineEdit::CreateWidget(peer);
    // Relies on the base class having made a QTextEdit, since this cast checks nothing.
    auto* edit = static_cast<QTextEdit*>(peer.widget);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar* bar = edit->verticalScrollBar();
    // Qt sets a new range when the layout changes, so the maximum goes back to 0 each time. That
    // emits the signal once more and ends there, because the range then stays the same.
    QObject::connect(bar, &QScrollBar::rangeChanged, bar, [bar] { bar->setMaximum(0); });
    QObject::connect(edit->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
                     CallbackSlot(peer, &RichEdit::onContentSize));
    QObject::connect(edit, &QTextEdit::cursorPositionChanged, CallbackSlot(peer, &RichEdit::onCaretMove));
}

void RichEdit::SetRichText(const RichText& text)
{
    auto* edit = WidgetOf<QTextEdit>(*this);
    if (!edit)
        return;
    // Leaves one empty block with the margins kept, which the first paragraph takes.
    SetText({});
    // Turning undo off empties the history and keeps the insertions below out of it.
    edit->setUndoRedoEnabled(false);
    QTextCursor cursor(edit->document());
    cursor.beginEditBlock();
    for (bool blockIsFree = true; const auto& block : text) {
        const auto* paragraph = std::get_if<Paragraph>(&block);
        paragraph ? Write(cursor, *paragraph, blockIsFree) : Write(cursor, std::get<TextTable>(block));
        blockIsFree = !paragraph;
    }
    cursor.endEditBlock();
    edit->setUndoRedoEnabled(true);
    edit->moveCursor(QTextCursor::Start);
    ClearModified();
}

void RichEdit::SetText(const CString& text)
{
    auto* edit = WidgetOf<QTextEdit>(*this);
    if (!edit)
        return;
    // Qt would give the new text the format at the caret, and forget the margins.
    const QTextFrameFormat page = edit->document()->rootFrame()->frameFormat();
    edit->clear();
    edit->setCurrentCharFormat({});
    MultiLineEdit::SetText(text);
    SetMargins(qRound(page.leftMargin()), qRound(page.rightMargin()));
    ClearModified();
}

Size RichEdit::GetContentSize() const
{
    return IsWindow() ? FromQt(WidgetOf<QTextEdit>(*this)->document()->size().toSize()) : Size();
}

void RichEdit::SetMargins(int left, int right)
{
    if (!IsWindow())
        return;
    QTextDocument* document = WidgetOf<QTextEdit>(*this)->document();
    // Qt counts a new frame format as an edit. The flag is put back so that margins do not pass
    // for a change of the text, and the history is emptied, which also means that earlier typing
    // can no longer be undone.
    const bool modified = document->isModified();
    QTextFrameFormat page = document->rootFrame()->frameFormat();
    page.setLeftMargin(left);
    page.setRightMargin(right);
    document->rootFrame()->setFrameFormat(page);
    document->clearUndoRedoStacks();
    document->setModified(modified);
}

void RichEdit::SetTabWidth(int pixels)
{
    if (auto* edit = WidgetOf<QTextEdit>(*this))
        edit->setTabStopDistance(pixels);
}

void RichEdit::SetLinkDetection(bool detect)
{
    if (!IsWindow())
        return;
    QTextDocument* document = WidgetOf<QTextEdit>(*this)->document();
    // The highlighter is a child of the document and is found there. The old one goes first, so
    // that two never work on the same text; deleting null does nothing.
    delete document->findChild<QSyntaxHighlighter*>();
    if (detect)
        (new LinkHighlighter(document))->rehighlight();
}

bool RichEdit::IsModified() const
{
    return IsWindow() && (modifiedInEarlierGroup_ || WidgetOf<QTextEdit>(*this)->document()->isModified());
}

void RichEdit::ClearModified()
{
    // This order matters: EndUndoGroup carries a pending change over into the member, which is
    // then cleared.
    EndUndoGroup();
    modifiedInEarlierGroup_ = false;
}

// Qt joins typing into one undo step only while the document counts as modified.
void RichEdit::EndUndoGroup()
{
    // Must be read before Qt's flag is cleared, or the change would be forgotten.
    modifiedInEarlierGroup_ = IsModified();
    if (auto* edit = WidgetOf<QTextEdit>(*this))
        edit->document()->setModified(false);
}

Rect RichEdit::GetCaretRect() const { return IsWindow() ? FromQt(WidgetOf<QTextEdit>(*this)->cursorRect()) : Rect(); }

int RichEdit::GetCaretLine() const
{
    if (!IsWindow())
        return 0;
    const QTextCursor cursor = WidgetOf<QTextEdit>(*this)->textCursor();
    int line = LineOf(cursor).isValid() ? LineOf(cursor).lineNumber() : 0;
    // A block without a layout counts as one line. With the caret on the second line of its block,
    // below blocks of 3 and 1 lines, the result is 1 + 1 + 3 = 5.
    for (QTextBlock block = cursor.block().previous(); block.isValid(); block = block.previous())
        line += std::max(1, block.layout()->lineCount());
    return line;
}

CString RichEdit::GetTextBeforeCaret() const
{
    if (!IsWindow())
        return {};
    const QTextCursor cursor = WidgetOf<QTextEdit>(*this)->textCursor();
    const int lineStart = LineOf(cursor).isValid() ? LineOf(cursor).textStart() : 0;
    // Both numbers count from the start of the block: with the caret at 9 in a line that starts at
    // 6, the result is the characters 6 to 8.
    return FromQt(cursor.block().text().left(cursor.positionInBlock()).mid(lineStart));
}

int RichEdit::GetPositionAt(Point point) const
{
    return IsWindow() ? WidgetOf<QTextEdit>(*this)->cursorForPosition(ToQt(point)).position() : 0;
}

} // namespace os
