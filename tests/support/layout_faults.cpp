/*
 * Measures the controls and lists of a window that is already laid out, and puts what it finds
 * into words, one string for a fault. An open dialog is taken in three steps: its tree of
 * controls, its place on the screen, then the lists found in it. The walk through the controls
 * judges captions and fields; the text of a list is measured separately, with the list's own font
 * and column widths. An empty result means that no fault was found.
 */
#include "support/layout_faults.h"

#include "platform/foundation/data_convert.h"
#include "platform/grid/list_impl.h"
#include "platform/os/application.h"
#include "platform/toolkit/widgets/basic_controls.h"
#include "platform/toolkit/widgets/shell.h"
#include "support/ui_driver.h"

#include <set>

using namespace rcp::swt;
using namespace rcp::swt::widgets;

namespace {

// The header keeps these clear of a caption: the margins on each side of it, and its lines above and below.
constexpr int kCaptionMargins = 12;
constexpr int kHeaderLines = 2;
constexpr int kSortArrowRoom = 15;
constexpr int kCaptionImageGap = 4;
// A unit, a kind of row or a short code; a longer text is a name or a description.
constexpr int kLongestWord = 5;

bool HasCaption(const Control& control)
{
    return dynamic_cast<const Label*>(&control) || dynamic_cast<const Button*>(&control) ||
           dynamic_cast<const Group*>(&control);
}

// Controls that are neither captioned nor text fields are not judged here and count as whole.
bool IsClipped(const Control& control)
{
    const os::Size size = control.getSize();
    if (HasCaption(control)) {
        // Text that wraps is measured at its present width, so that the height tells whether its
        // lines fit. Without that hint a long label would be asked for the width of a single line.
        const os::Size needed = control.computeSize(control.getStyle() & SWT::WRAP ? size.width : SWT::DEFAULT);
        // What is in a group is checked for itself, and a list there may shrink.
        const bool isGroup = dynamic_cast<const Group*>(&control);
        return isGroup ? size.width < control.getHandle()->GetPreferredSize().width
                       : size.width < needed.width || size.height < needed.height;
    }
    const bool isField = dynamic_cast<const TextControl*>(&control);
    // A single-line field may be narrower than its text, which scrolls; it is a fault when it is
    // too low or has no width at all.
    return isField && !(control.getStyle() & (SWT::MULTI | SWT::WRAP | SWT::V_SCROLL)) &&
           (size.height < control.computeSize().height || size.width == 0);
}

// One inspector serves the whole tree of controls, because a mnemonic must not repeat in a nested
// composite either.
class Inspector {
public:
    std::vector<std::string> faults;

    void Inspect(const Composite& composite)
    {
        // The visible siblings met so far. Comparing a child with these alone takes each pair
        // once, and the fault is reported on the later of the two.
        std::vector<const Control*> earlier;
        for (const auto& child : composite.getChildren()) {
            if (!child->getVisible())
                continue;
            const os::Rect bounds = child->getBounds();
            if (IsClipped(*child))
                Report(*child, "is clipped");
            // A control without area has nothing that could stick out, so it is passed over.
            if (!bounds.IsEmpty() && bounds.Intersected(composite.getClientArea()) != bounds)
                Report(*child, "leaves its parent");
            for (const Control* other : earlier) {
                if (bounds.Intersects(other->getBounds()))
                    Report(*child, "overlaps " + NameOf(*other));
            }
            earlier.push_back(child.get());
            NoteMnemonic(*child);
            if (const auto* inner = dynamic_cast<const Composite*>(child.get()))
                Inspect(*inner);
        }
    }

private:
    static std::string NameOf(const Control& control)
    {
        const os::Rect bounds = control.getBounds();
        return CString::Format(u"\"%s\" (%d, %d, %d x %d)", control.getHandle()->GetText(), bounds.left, bounds.top,
                               bounds.Width(), bounds.Height())
            .ToUtf8();
    }

    void Report(const Control& control, const std::string& fault) { faults.push_back(NameOf(control) + " " + fault); }

    void NoteMnemonic(const Control& control)
    {
        // A doubled && is a literal ampersand and goes first, or it would be taken for the mark.
        // Upper case makes &a and &A the same key: "Save && E&xit" notes X.
        const CString caption = control.getHandle()->GetText().Replaced(u"&&", u"").Upper();
        const int mark = caption.Find(u'&');
        // The insertion comes last in the condition, so an ampersand typed into a text field is
        // not noted as a mnemonic.
        if (HasCaption(control) && mark >= 0 && !mnemonics_.insert(caption[mark + 1]).second)
            Report(control, "repeats a mnemonic");
    }

    std::set<char16_t> mnemonics_;
};

} // namespace

std::vector<std::string> LayoutFaults(const Composite& root)
{
    Inspector inspector;
    inspector.Inspect(root);
    return inspector.faults;
}

std::vector<std::string> CutCaptions(const tabrin::listctrl::CListImpl& list)
{
    std::vector<std::string> faults;
    if (!list.IsHeaderShown())
        return faults;
    const os::Font font = list.GetFont();
    // With items 20 high, a caption that wraps may be 18 high.
    const int roomHeight = list.GetItemHeight() - kHeaderLines;
    for (int column = 0; column < list.GetColumnCount(); ++column) {
        const tabrin::listctrl::CListColumn& record = list.GetColumn(column);
        if (record.width <= 0 || record.text.IsEmpty())
            continue;
        // Example: a first column 80 wide with the sort arrow and no image leaves 80 - 12 - 1 - 15
        // = 52. A caption 60 wide must then wrap within 52; if it is too high that way, the
        // message names 80 - 52 + 60 = 88 as the width needed.
        int room = record.width - kCaptionMargins - (column == 0 ? 1 : 0);
        if (record.image != tabrin::listctrl::kNone)
            room -= tabrin::listctrl::CListImpl::GetHeaderImageList().GetImageSize().width + kCaptionImageGap;
        if (list.IsHeaderSortShown() && column == list.GetSortColumn() && !record.noSortArrow)
            room -= kSortArrowRoom;
        // The caption fits on one line, or broken at words into the same width. The test of room
        // keeps a very narrow column from being measured with a zero or negative width.
        const bool fits =
            font.MeasureText(record.text).width <= room ||
            (room > 0 && font.MeasureText(record.text, os::TextFormat::WordBreak, room).height <= roomHeight);
        if (!fits)
            faults.push_back(CString::Format(u"the caption \"%s\" of a list is cut (%d wide, it needs %d)", record.text,
                                             record.width, record.width - room + font.MeasureText(record.text).width)
                                 .ToUtf8());
    }
    // A band over several columns shows its title on one line, centred over all of them.
    const auto titleAt = [&](int column, std::size_t level) {
        // A column's group holds the titles of the bands over it, one for each level; past its
        // last level the title counts as empty.
        const auto levels = tabrin::listctrl::CListImpl::GetColumnGroupArray(list.GetColumn(column).group);
        return level < levels.size() ? levels[level] : CString();
    };
    // The number of levels is not known beforehand: the loop ends at the first level at which no
    // column has a title.
    for (std::size_t level = 0;; ++level) {
        bool any = false;
        for (int column = 0; column < list.GetColumnCount();) {
            const CString title = titleAt(column, level);
            int width = 0;
            // Neighbours with the same title form one band, and their widths add up: titles A, A,
            // B over 40, 30 and 50 give A 70 and B 50. At least one column is taken here, which is
            // what moves the outer loop on.
            for (; column < list.GetColumnCount() && titleAt(column, level) == title; ++column)
                width += list.GetColumnWidth(column);
            any = any || !title.IsEmpty();
            if (!title.IsEmpty() && width > 0 && font.MeasureText(title).width > width)
                faults.push_back(CString::Format(u"the band \"%s\" of a list is cut (%d wide)", title, width).ToUtf8());
        }
        if (!any)
            break;
    }
    return faults;
}

std::vector<std::string> CutCells(const tabrin::listctrl::CListImpl& list)
{
    std::vector<std::string> faults;
    const int top = list.GetTopItem();
    // Rows outside the page in view are not judged, and a short list ends before its page does.
    const int end = std::min(list.GetItemCount(), top + list.GetPageSize());
    for (int row = top; row < end; ++row) {
        for (int column = 0; column < list.GetColumnCount(); ++column) {
            if (list.GetColumnWidth(column) <= 0 || !list.IsItemTextCut(row, column))
                continue;
            const CString text = list.GetItemShownText(row, column, list.GetItemFlags(row, column)).Trimmed();
            // Commas are taken out first, so "1,234.5" is tried as 1234.5. A number is reported at
            // any length, other text up to five characters.
            const bool isNumber = trelvo::commkit::CStringToolkit::ParseNumber(text.Replaced(u",", u"")).has_value();
            if (isNumber || text.GetLength() <= kLongestWord)
                faults.push_back(CString::Format(u"the cell \"%s\" of the column \"%s\" of a list is cut (%d wide)",
                                                 text, list.GetColumn(column).text, list.GetColumnWidth(column))
                                     .ToUtf8());
        }
    }
    return faults;
}

std::vector<std::string> OpenDialogFaults(os::Dialog& dialog)
{
    std::vector<std::string> faults;
    // The controls are inspected when the active shell is the one around this dialog; otherwise
    // that part is left out and the checks below still run.
    const auto shell = Display::getDefault()->getActiveShell();
    if (shell && shell->getHandle() == &dialog)
        faults = LayoutFaults(*shell);
    const os::Rect bounds = dialog.GetBounds();
    const os::Rect screen = os::GetWorkArea(bounds.Center());
    if (bounds.Intersected(screen) != bounds)
        faults.push_back(CString::Format(u"it leaves the screen (%d, %d, %d x %d on %d x %d)", bounds.left, bounds.top,
                                         bounds.Width(), bounds.Height(), screen.Width(), screen.Height())
                             .ToUtf8());
    for (const tabrin::listctrl::CListImpl* list : UiWindow(dialog).FindAll<tabrin::listctrl::CListImpl>()) {
        std::ranges::move(CutCaptions(*list), std::back_inserter(faults));
        std::ranges::move(CutCells(*list), std::back_inserter(faults));
        // Its last columns stand cut at its edge, where a wider dialog would still fit on the screen.
        const int missing = list->GetTotalWidth() - list->GetClientRect().Width();
        if (list->IsVisible() && missing > 0 && bounds.Width() + missing <= screen.Width())
            faults.push_back(CString::Format(u"a list shows %d of its %d pixels of columns, with room on the screen",
                                             list->GetClientRect().Width(), list->GetTotalWidth())
                                 .ToUtf8());
    }
    return faults;
}
