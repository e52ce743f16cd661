/*
 * Computes the sizes and bounds for the layouts that fill, stack, trim, line up in a row or follow
 * percentages. In each, computeSize answers how much room the children need, and layout divides
 * the composite's client area among them. Fill and row layouts skip hidden children in both steps;
 * the stack measures and places them as well, and the form places them without measuring them.
 * Nothing is remembered between the calls, so each one measures the children anew.
 */
#include "platform/toolkit/layout/layouts.h"

#include <algorithm>

namespace rcp::swt::layout {
namespace {

using widgets::Composite;
using widgets::Control;

constexpr int kWhole = 100; // per cent

Composite::Children VisibleChildren(const Composite& composite)
{
    // The list is a copy, so dropping the hidden children leaves the composite's own list as it
    // is.
    Composite::Children children = composite.getChildren();
    std::erase_if(children, [](const auto& child) { return !child->getVisible(); });
    return children;
}

// Width and height are taken separately and may come from different children.
os::Size LargestOf(const Composite::Children& children, int widthHint)
{
    os::Size largest;
    for (const auto& child : children) {
        const os::Size size = child->computeSize(widthHint);
        largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
    }
    return largest;
}

// A bar that is null or hidden gets an empty size, so that TrimLayout reserves no height for it.
os::Size SizeIfVisible(const trelvo::share_ptr<Control>& control, int widthHint)
{
    return control && control->getVisible() ? control->computeSize(widthHint) : os::Size{};
}

os::Size SizeInRow(const Control& child)
{
    const os::Size size = child.computeSize();
    const auto* least = child.getLayoutData<RowData>();
    return least ? os::Size{std::max(size.width, least->width), std::max(size.height, least->height)} : size;
}

// The two edges of a child along one axis of a form.
struct FormAxis {
    FormData::Edge start, end;

    // With both edges given, the preferred size is ignored. In an extent of 200, a start of 50% +
    // 5 and an end of 100% - 5 give 105 to 195. With the end alone, the child reaches back from it
    // by its preferred size; with neither, it begins at 0. An end before the start is moved up to
    // it.
    std::pair<int, int> Place(int extent, int preferred) const
    {
        const auto at = [&](const FormAttachment& edge) { return extent * edge.percent / kWhole + edge.offset; };
        const int from = start ? at(*start) : end ? at(*end) - preferred : 0;
        return {from, std::max(from, end ? at(*end) : from + preferred)};
    }

    // The extent of the form at which the child has its preferred size and lies inside.
    int ExtentFor(int preferred) const
    {
        // A missing edge counts as the form's own edge, 0% or 100%.
        const FormAttachment from = start.value_or(FormAttachment{});
        const FormAttachment to = end.value_or(FormAttachment{kWhole, 0});
        // This is Place solved for the extent. A preferred size of 90 between 50% + 5 and 100% - 5
        // needs (90 + 5 + 5) * 100 / 50 = 200.
        if (to.percent > from.percent)
            return (preferred + from.offset - to.offset) * kWhole / (to.percent - from.percent);
        // Here the distance between the edges does not grow with the form, so the extent just has
        // to hold an edge: an end at 50% + 10 needs 20, and a start at 100% - 30 needs 30.
        return to.percent < kWhole ? to.offset * kWhole / (kWhole - to.percent) : -from.offset;
    }
};

FormData FormDataOf(const Control& child)
{
    const auto* data = child.getLayoutData<FormData>();
    return data ? *data : FormData();
}

} // namespace

os::Size FillLayout::computeSize(const Composite& composite, int widthHint) const
{
    const auto children = VisibleChildren(composite);
    const int count = static_cast<int>(children.size());
    // Fewer than two children take the other branch, which avoids dividing by a count of zero and
    // gives one child the whole hint.
    const bool sideBySide = type != SWT::VERTICAL && count > 1;
    const os::Size cell = LargestOf(children, sideBySide && widthHint != SWT::DEFAULT ? widthHint / count : widthHint);
    return sideBySide ? os::Size{cell.width * count, cell.height} : os::Size{cell.width, cell.height * count};
}

void FillLayout::layout(Composite& composite)
{
    const auto children = VisibleChildren(composite);
    const int count = static_cast<int>(children.size());
    const os::Rect area = composite.getClientArea();
    for (int i = 0; i < count; ++i) {
        os::Rect cell = area;
        if (type == SWT::VERTICAL) {
            // Each edge is computed from the whole area, so neighbours meet and no pixel is lost:
            // a length of 100 for three children is cut at 33 and 66. Adding up a rounded share
            // would leave a gap at the end.
            cell.top = area.top + area.Height() * i / count;
            cell.bottom = area.top + area.Height() * (i + 1) / count;
        } else {
            cell.left = area.left + area.Width() * i / count;
            cell.right = area.left + area.Width() * (i + 1) / count;
        }
        children[i]->setBounds(cell);
    }
}

os::Size StackLayout::computeSize(const Composite& composite, int widthHint) const
{
    // Hidden children count too, so the size does not depend on which one is on top.
    return LargestOf(composite.getChildren(), widthHint);
}

void StackLayout::layout(Composite& composite)
{
    // The loop holds its own list, which stays valid if showing or hiding a child changes the
    // composite's. A null topControl hides them all.
    for (const auto& child : Composite::Children(composite.getChildren())) {
        child->setBounds(composite.getClientArea());
        child->setVisible(child == topControl);
    }
}

os::Size TrimLayout::computeSize(const Composite&, int widthHint) const
{
    os::Size total;
    for (const auto& control : {topControl, centerControl, bottomControl}) {
        const os::Size size = SizeIfVisible(control, widthHint);
        total = {std::max(total.width, size.width), total.height + size.height};
    }
    return total;
}

void TrimLayout::layout(Composite& composite)
{
    const os::Rect area = composite.getClientArea();
    const int top = area.top + SizeIfVisible(topControl, area.Width()).height;
    // When both bars do not fit, the top one keeps its height. In an area of 50 with two bars of
    // 30, the centre gets nothing and the bottom bar gets 30 to 50.
    const int bottom = std::max(top, area.bottom - SizeIfVisible(bottomControl, area.Width()).height);
    if (topControl)
        topControl->setBounds({area.left, area.top, area.right, top});
    if (centerControl)
        centerControl->setBounds({area.left, top, area.right, bottom});
    if (bottomControl)
        bottomControl->setBounds({area.left, bottom, area.right, std::max(bottom, area.bottom)});
}

os::Size RowLayout::computeSize(const Composite& composite, int) const
{
    // Starting at minus one spacing cancels the one added before the first child: with spacing 3,
    // widths of 20 and 30 make 53. Without children the width stays negative, hence the max below.
    os::Size row{-spacing, 0};
    for (const auto& child : VisibleChildren(composite)) {
        const os::Size size = SizeInRow(*child);
        row = {row.width + spacing + size.width, std::max(row.height, size.height)};
    }
    return {marginLeft + std::max(row.width, 0) + marginRight, marginTop + row.height + marginBottom};
}

void RowLayout::layout(Composite& composite)
{
    os::Point place = composite.getClientArea().TopLeft() + os::Point{marginLeft, marginTop};
    for (const auto& child : VisibleChildren(composite)) {
        const os::Size size = SizeInRow(*child);
        child->setBounds(os::Rect::At(place, size));
        place.x += size.width + spacing;
    }
}

os::Size FormLayout::computeSize(const Composite& composite, int) const
{
    os::Size form;
    for (const auto& child : VisibleChildren(composite)) {
        const FormData data = FormDataOf(*child);
        const os::Size size = child->computeSize();
        form = {std::max(form.width, FormAxis{data.left, data.right}.ExtentFor(size.width)),
                std::max(form.height, FormAxis{data.top, data.bottom}.ExtentFor(size.height))};
    }
    return form;
}

void FormLayout::layout(Composite& composite)
{
    const os::Rect area = composite.getClientArea();
    // Hidden children are placed as well, so each has its bounds when it is shown later.
    for (const auto& child : Composite::Children(composite.getChildren())) {
        const FormData data = FormDataOf(*child);
        const os::Size size = child->computeSize();
        const auto [left, right] = FormAxis{data.left, data.right}.Place(area.Width(), size.width);
        const auto [top, bottom] = FormAxis{data.top, data.bottom}.Place(area.Height(), size.height);
        child->setBounds(os::Rect{left, top, right, bottom}.Moved(area.left, area.top));
    }
}

} // namespace rcp::swt::layout
