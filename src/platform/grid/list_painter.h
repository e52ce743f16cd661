// Paints a whole list in the colours of a theme: background, header, rows, selection frame and border.
#pragma once

#include "platform/grid/list_impl.h"
#include "platform/toolkit/graphics/theme.h"

namespace tabrin::listctrl {

// The cells of rows, in the list's current colours. It lives for one paint.
class RowPainter {
public:
    RowPainter(CListImpl& list, os::DeviceContext& dc);

    // The columns from `first` up to but not including `end`; column 0 begins at the rectangle's left edge.
    void drawItemRow(int row, const os::Rect& rect, int first, int end);

private:
    void drawItemCell(int row, int column, const os::Rect& rect, bool selected);

    CListImpl& list_;
    os::DeviceContext& dc_;
    os::Rect clip_;
    bool listFocused_;
    int focusRow_;
    int focusColumn_;
};

// It lives for one paint, and touches only the rows and columns in view.
class ListPainter {
public:
    ListPainter(CListImpl& list, os::DeviceContext& dc, const IUxGuiStyleReader& theme);

    void paint();
    static ListColours ReadColours(const IUxGuiStyleReader& theme);

private:
    // Lines just inside the rectangle.
    void drawRightEdge(const os::Rect& rect, os::Color colour);
    void drawBottomEdge(const os::Rect& rect, os::Color colour);

    void drawBackground();
    void drawPicture(const BackgroundPicture& picture);
    void drawItems();
    void drawColumns(const std::vector<int>& rowEdges, int first, int end, int offset);
    void drawSelectionFrame();
    // Whatever it touches no longer looks as it was known to.
    void forgetLooks(const std::vector<int>& rowEdges);

    void drawHeader();
    void drawHeaderColumns(int end, int offset);
    void drawHeaderColumn(int column, const os::Rect& rect);
    void drawGroupBand(int column, int level, const CString& title, os::Rect rect);
    void drawHeaderCell(int column, const os::Rect& rect, bool highlighted);
    void drawHeaderCaption(int column, const os::Rect& rect);

    os::Color Colour(const char16_t* key) const { return theme_.GetColor(key); }

    CListImpl& list_;
    os::DeviceContext& dc_;
    const IUxGuiStyleReader& theme_;
    os::Rect client_;
    os::Rect body_; // below the header
};

} // namespace tabrin::listctrl
