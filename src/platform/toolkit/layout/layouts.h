// The ways in which a composite places its children.
#pragma once

#include "platform/toolkit/widgets/composite.h"

#include <optional>

namespace rcp::swt::layout {

// Shares the area equally among the visible children, side by side or, with SWT::VERTICAL, one under the other.
class FillLayout : public Layout {
public:
    explicit FillLayout(int direction = SWT::HORIZONTAL) : type(direction) {}

    int type;

    os::Size computeSize(const widgets::Composite& composite, int widthHint) const override;
    void layout(widgets::Composite& composite) override;
};

// One child fills the area and the others are hidden. Call the composite's layout after changing topControl.
class StackLayout : public Layout {
public:
    trelvo::share_ptr<widgets::Control> topControl;

    os::Size computeSize(const widgets::Composite& composite, int widthHint) const override;
    void layout(widgets::Composite& composite) override;
};

// The centre control takes what a bar at the top and one at the bottom leave.
class TrimLayout : public Layout {
public:
    trelvo::share_ptr<widgets::Control> topControl;
    trelvo::share_ptr<widgets::Control> centerControl;
    trelvo::share_ptr<widgets::Control> bottomControl;

    os::Size computeSize(const widgets::Composite& composite, int widthHint) const override;
    void layout(widgets::Composite& composite) override;
};

// The least size of a child in a RowLayout.
struct RowData : LayoutData {
    RowData(int leastWidth, int leastHeight) : width(leastWidth), height(leastHeight) {}

    int width;
    int height;
};

// The visible children side by side, each as large as it needs.
class RowLayout : public Layout {
public:
    int spacing = 3;
    int marginLeft = 3;
    int marginTop = 3;
    int marginRight = 3;
    int marginBottom = 3;

    os::Size computeSize(const widgets::Composite& composite, int widthHint) const override;
    void layout(widgets::Composite& composite) override;
};

// A place: a percentage of the parent's width or height, plus pixels.
struct FormAttachment {
    int percent = 0;
    int offset = 0;
};

// The edges of a child in a FormLayout. Along an axis with fewer than two of them it has its preferred size.
struct FormData : LayoutData {
    using Edge = std::optional<FormAttachment>;

    FormData() = default;
    FormData(Edge leftEdge, Edge topEdge, Edge rightEdge = {}, Edge bottomEdge = {})
        : left(leftEdge), top(topEdge), right(rightEdge), bottom(bottomEdge)
    {}

    Edge left, top, right, bottom;
};

// Places by percentages. Prefer GridLayout for anything with text, which this one may clip.
class FormLayout : public Layout {
public:
    os::Size computeSize(const widgets::Composite& composite, int widthHint) const override;
    void layout(widgets::Composite& composite) override;
};

// How a child stands in its cell of a GridLayout.
struct GridData : LayoutData {
    // The filling ones also make their column or row take the spare room.
    enum Style { NONE = 0, FILL_HORIZONTAL = 1, FILL_VERTICAL = 2, FILL_BOTH = 3 };

    explicit GridData(Style style = NONE);

    int horizontalAlignment = SWT::LEFT; // LEFT, CENTER, RIGHT or FILL
    int verticalAlignment = SWT::CENTER; // TOP, CENTER, BOTTOM or FILL
    bool grabExcessHorizontalSpace = false;
    bool grabExcessVerticalSpace = false;
    // In place of the preferred size.
    int widthHint = SWT::DEFAULT;
    int heightHint = SWT::DEFAULT;
    // Raise the preferred size.
    int minimumWidth = 0;
    int minimumHeight = 0;
    int horizontalSpan = 1;
};

// Rows of cells, filled in the children's order. A hidden child keeps its cell but needs no room. When the area is too
// small, the columns and rows that take spare room give it up.
class GridLayout : public Layout {
public:
    explicit GridLayout(int columns = 1) : numColumns(columns) {}

    int numColumns;
    int marginWidth = 5;
    int marginHeight = 5;
    int horizontalSpacing = 5;
    int verticalSpacing = 5;

    void setMargins(int margin) { marginWidth = marginHeight = margin; }
    void setSpacing(int spacing) { horizontalSpacing = verticalSpacing = spacing; }

    os::Size computeSize(const widgets::Composite& composite, int widthHint) const override;
    void layout(widgets::Composite& composite) override;
};

} // namespace rcp::swt::layout
