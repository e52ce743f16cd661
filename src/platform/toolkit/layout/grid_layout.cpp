/*
 * Measures a composite's visible children, assigns them to the cells of a grid and places them
 * there. Both GridLayout methods build a Grid, whose constructor settles the columns before the
 * rows. computeSize then reads the totals, while layout also fits the rows to the area's height
 * and sets the bounds. Columns and rows share one class, Tracks, which counts from 0, so the
 * margins and the area's origin are added at the end.
 */
#include "platform/toolkit/layout/layouts.h"

#include <algorithm>
#include <span>

namespace rcp::swt::layout {
namespace {

struct Cell {
    trelvo::share_ptr<widgets::Control> control;
    GridData data;
    int row;
    int column;
    int span;
    os::Size size;
};

// The columns or the rows of a grid.
class Tracks {
public:
    explicit Tracks(int spacing) : spacing_(spacing) {}

    // Makes `span` tracks from `first` on at least `size` long together.
    void Require(int first, int span, int size, bool grabs)
    {
        // Cells arrive sorted by span, not by row, so the list grows to the furthest track asked
        // for and does not shrink.
        tracks_.resize(std::max<size_t>(tracks_.size(), first + span));
        const std::span<Track> covered(tracks_.data() + first, span);
        // This precedes the call of Length, which leaves out a track and its spacing until the
        // track is used.
        for (Track& track : covered)
            track.used = true;
        // What the covered tracks lack goes to the first that grabs, or else to the last. With
        // spacing 5, tracks of 40 and 30 are 75 long together, so a size of 100 adds 25 to the
        // second.
        const auto grabbing = std::ranges::find_if(covered, &Track::grabs);
        Track& growing = grabbing != covered.end() ? *grabbing : covered.back();
        growing.grabs |= grabs;
        growing.size += std::max(0, size - Length(first, span));
    }

    // Shares out the difference, in either direction, among the tracks that grab.
    void FitInto(int length)
    {
        int spare = length - Total();
        auto grabbing = static_cast<int>(std::ranges::count_if(tracks_, &Track::grabs));
        for (Track& track : tracks_) {
            if (!track.grabs)
                continue;
            // Dividing by the number of tracks still to come spends the remainder: 10 among three
            // gives 3, 3 and 4. A track gives up no more than its own size, and what it could not
            // give is asked of the later ones.
            const int share = std::max(spare / grabbing--, -track.size);
            track.size += share;
            spare -= share;
        }
    }

    int Start(int index) const { return Advance(0, index); }
    int Length(int first, int span) const { return std::max(0, Advance(first, span) - spacing_); }
    int Total() const { return Length(0, static_cast<int>(tracks_.size())); }

private:
    struct Track {
        int size = 0;
        bool grabs = false;
        bool used = false;
    };

    // An unused track, such as a row whose children are all hidden, adds neither its size nor a
    // spacing.
    int Advance(int first, int span) const
    {
        int length = 0;
        for (int i = first; i < first + span; ++i)
            length += tracks_[i].used ? tracks_[i].size + spacing_ : 0;
        return length;
    }

    std::vector<Track> tracks_;
    int spacing_;
};

os::Size SizeOf(const Cell& cell, int widthHint)
{
    const os::Size size = cell.control->computeSize(widthHint, cell.data.heightHint);
    return {std::max(size.width, cell.data.minimumWidth), std::max(size.height, cell.data.minimumHeight)};
}

std::vector<Cell> VisibleCells(const widgets::Composite& composite, int columns)
{
    std::vector<Cell> cells;
    int row = 0;
    int column = 0;
    for (const auto& child : composite.getChildren()) {
        const auto* given = child->getLayoutData<GridData>();
        const GridData data = given ? *given : GridData();
        // The clamp needs at least one column, which the caller ensures. A span wider than the
        // grid becomes a full row.
        const int span = std::clamp(data.horizontalSpan, 1, columns);
        // With 3 columns, a span of 2 that follows another span of 2 starts the next row and
        // leaves a gap behind it.
        if (column + span > columns) {
            ++row;
            column = 0;
        }
        if (child->getVisible()) {
            Cell& cell = cells.emplace_back(Cell{child, data, row, column, span});
            cell.size = SizeOf(cell, data.widthHint);
        }
        column += span;
    }
    return cells;
}

struct Grid {
    std::vector<Cell> cells;
    Tracks columns;
    Tracks rows;

    // The widths come first, because a text that wraps is as high as its width makes it.
    Grid(const GridLayout& layout, const widgets::Composite& composite, int width)
        : cells(VisibleCells(composite, std::max(layout.numColumns, 1))), columns(layout.horizontalSpacing),
          rows(layout.verticalSpacing)
    {
        // Cells of one column come first, so that a spanning cell adds just what its columns still
        // lack.
        std::ranges::stable_sort(cells, {}, &Cell::span);
        for (const Cell& cell : cells)
            columns.Require(cell.column, cell.span, cell.size.width, cell.data.grabExcessHorizontalSpace);
        if (width != SWT::DEFAULT)
            columns.FitInto(width - 2 * layout.marginWidth);

        for (Cell& cell : cells) {
            // A filling cell is measured again at the width that it gets, before its row takes the
            // height.
            const int room = columns.Length(cell.column, cell.span);
            if (cell.data.horizontalAlignment == SWT::FILL && room != cell.size.width)
                cell.size = SizeOf(cell, room);
            rows.Require(cell.row, 1, cell.size.height, cell.data.grabExcessVerticalSpace);
        }
    }
};

// The two edges of something of length `size` in a room that begins at `start`.
std::pair<int, int> Align(int start, int room, int size, int alignment)
{
    // With start 10, room 100 and size 40, CENTER gives 40 to 80 and RIGHT gives 70 to 110. A size
    // larger than the room is cut to it.
    size = alignment == SWT::FILL ? room : std::min(size, room);
    if (alignment == SWT::CENTER)
        start += (room - size) / 2;
    else if (alignment == SWT::RIGHT || alignment == SWT::BOTTOM)
        start += room - size;
    return {start, start + size};
}

} // namespace

GridData::GridData(Style style)
    : grabExcessHorizontalSpace(style & FILL_HORIZONTAL), grabExcessVerticalSpace(style & FILL_VERTICAL)
{
    if (grabExcessHorizontalSpace)
        horizontalAlignment = SWT::FILL;
    if (grabExcessVerticalSpace)
        verticalAlignment = SWT::FILL;
}

os::Size GridLayout::computeSize(const widgets::Composite& composite, int widthHint) const
{
    const Grid grid(*this, composite, widthHint);
    return {grid.columns.Total() + 2 * marginWidth, grid.rows.Total() + 2 * marginHeight};
}

void GridLayout::layout(widgets::Composite& composite)
{
    const os::Rect area = composite.getClientArea();
    Grid grid(*this, composite, area.Width());
    // Not done in computeSize, which has no height to fit and reports what the rows need.
    grid.rows.FitInto(area.Height() - 2 * marginHeight);
    for (const Cell& cell : grid.cells) {
        const auto [left, right] = Align(grid.columns.Start(cell.column), grid.columns.Length(cell.column, cell.span),
                                         cell.size.width, cell.data.horizontalAlignment);
        const auto [top, bottom] = Align(grid.rows.Start(cell.row), grid.rows.Length(cell.row, 1), cell.size.height,
                                         cell.data.verticalAlignment);
        cell.control->setBounds(
            os::Rect{left, top, right, bottom}.Moved(area.left + marginWidth, area.top + marginHeight));
    }
}

} // namespace rcp::swt::layout
