/*
 * Lays out buttons, separator lines and controls in as many rows as the width demands. When an
 * action is added, changed or removed, Qt calls actionEvent, which keeps widgets_ in step with the
 * action list and lays the bar out anew. The action list gives the order of the tools, widgets_
 * the widget for each. Arrange both measures for heightForWidth and places for resizeEvent, so the
 * two follow the same steps.
 */
#include "platform/os/qt/tool_rows.h"

#include <QActionEvent>
#include <QFrame>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace os {

namespace {

constexpr int kMargin = 2;
constexpr int kSpacing = 2;
constexpr int kSeparatorWidth = 8;

} // namespace

ToolRows::ToolRows(QWidget* parent) : QWidget(parent)
{
    const int size = style()->pixelMetric(QStyle::PM_ToolBarIconSize);
    iconSize_ = {size, size};
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ToolRows::SetButtonStyle(Qt::ToolButtonStyle style)
{
    style_ = style;
    for (const auto& [action, widget] : widgets_)
        if (auto* button = qobject_cast<QToolButton*>(widget))
            button->setToolButtonStyle(style);
    // The buttons change size but the bar does not, so Qt would send no resize. The handler
    // ignores its argument.
    resizeEvent(nullptr);
}

void ToolRows::SetIconSize(QSize size)
{
    iconSize_ = size;
    for (const auto& [action, widget] : widgets_)
        if (auto* button = qobject_cast<QToolButton*>(widget))
            button->setIconSize(size);
    resizeEvent(nullptr);
}

QWidget* ToolRows::WidgetFor(QAction* action) const
{
    const auto found = widgets_.find(action);
    return found == widgets_.end() || action->isSeparator() ? nullptr : found->second;
}

QToolButton* ToolRows::ButtonFor(QAction* action) const { return qobject_cast<QToolButton*>(WidgetFor(action)); }

QAction* ToolRows::AddControl(QWidget* control)
{
    auto* slot = new QAction(this);
    control->setParent(this);
    // Registered before addAction, which calls actionEvent at once; without an entry, that would
    // make a button for the slot.
    widgets_[slot] = control;
    addAction(slot);
    return slot;
}

QAction* ToolRows::AddSeparator()
{
    auto* separator = new QAction(this);
    // Set before addAction, since MakeWidget picks a line or a button by it.
    separator->setSeparator(true);
    addAction(separator);
    return separator;
}

QWidget* ToolRows::MakeWidget(QAction* action)
{
    if (action->isSeparator()) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    auto* button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(style_);
    button->setIconSize(iconSize_);
    button->setDefaultAction(action);
    return button;
}

void ToolRows::actionEvent(QActionEvent* event)
{
    QAction* action = event->action();
    switch (event->type()) {
    case QEvent::ActionAdded:
        if (!widgets_.contains(action))
            widgets_[action] = MakeWidget(action);
        break;
    case QEvent::ActionRemoved:
        if (const auto found = widgets_.find(action); found != widgets_.end()) {
            QWidget* widget = found->second;
            // Erased first, so that the layout below no longer finds the widget. It is hidden as
            // well, because deleteLater waits for the event loop.
            widgets_.erase(found);
            widget->hide();
            // A control belongs to its own window, which destroys it.
            if (qobject_cast<QToolButton*>(widget) || qobject_cast<QFrame*>(widget))
                widget->deleteLater();
        }
        break;
    default: break;
    }
    // Buttons follow their action by themselves, but a control has to be switched here. After a
    // removal the lookup gives null.
    if (auto* control = widgets_.contains(action) ? widgets_[action] : nullptr;
        control && !qobject_cast<QToolButton*>(control) && !action->isSeparator())
        control->setEnabled(action->isEnabled());
    const int before = height();
    updateGeometry();
    resizeEvent(nullptr);
    // Arranging moves only the tools, so the bar still has its old height. With a row height of
    // 24, one row takes 28 and two take 54, so a tool that wraps is reported.
    if (onRowsChanged && isVisible() && heightForWidth(width()) != before)
        onRowsChanged();
}

void ToolRows::resizeEvent(QResizeEvent*) { Arrange(width(), true); }

QSize ToolRows::sizeHint() const
{
    int width = kMargin;
    for (QAction* action : actions()) {
        // All in one row: two buttons 24 wide around a separator give 2 + 26 + 10 + 26 + 2 = 66.
        if (action->isVisible() && widgets_.contains(action))
            width += (action->isSeparator() ? kSeparatorWidth : widgets_.at(action)->sizeHint().width()) + kSpacing;
    }
    return {width + kMargin, RowHeight() + 2 * kMargin};
}

int ToolRows::RowHeight() const
{
    int height = iconSize_.height();
    for (const auto& [action, widget] : widgets_)
        if (!action->isSeparator())
            height = std::max(height, widget->sizeHint().height());
    return height;
}

// Picks the tools to show, then walks them with x and top, starting a new row when one is full.
// With `place` false no widget is moved, shown or hidden, so any width can be tried.
int ToolRows::Arrange(int width, bool place) const
{
    // The visible tools in order, without a separator at either end or two together.
    std::vector<QAction*> shown;
    for (QAction* action : actions()) {
        if (!action->isVisible() || !widgets_.contains(action))
            continue;
        if (action->isSeparator() && (shown.empty() || shown.back()->isSeparator()))
            continue;
        shown.push_back(action);
    }
    if (!shown.empty() && shown.back()->isSeparator())
        shown.pop_back();

    const int rowHeight = RowHeight();

    const auto widthOf = [this](QAction* action) {
        return action->isSeparator() ? kSeparatorWidth : widgets_.at(action)->sizeHint().width();
    };
    int x = kMargin;
    int top = kMargin;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        QAction* action = shown[index];
        QWidget* widget = widgets_.at(action);
        // A tool wraps only if its row already holds something; otherwise one wider than the bar
        // would leave an empty row above it.
        const bool rowBegun = x > kMargin;
        if (action->isSeparator()) {
            // A separator at the end of a row would only stand in the way.
            const bool nextFits = index + 1 < shown.size() && x + kSeparatorWidth + widthOf(shown[index + 1]) <= width;
            if (!rowBegun || !nextFits) {
                if (place)
                    widget->hide();
                continue;
            }
        } else if (rowBegun && x + widthOf(action) > width - kMargin) {
            // In a bar 100 wide, a tool of 24 at x = 80 would end at 104, past the limit of 98, so
            // it starts the next row at x = 2.
            x = kMargin;
            top += rowHeight + kSpacing;
        }
        const int itemWidth = widthOf(action);
        const int itemHeight = action->isSeparator() ? rowHeight : widget->sizeHint().height();
        if (place) {
            // Lower items are centred: a control 24 high in a row of 32 sits 4 below its top.
            widget->setGeometry(x, top + (rowHeight - itemHeight) / 2, itemWidth, itemHeight);
            widget->show();
        }
        x += itemWidth + kSpacing;
    }
    if (place) {
        // The loop above saw only the tools in `shown`; this hides the invisible actions' widgets
        // and the separators left out beforehand.
        for (QAction* action : actions())
            if (widgets_.contains(action) && std::ranges::find(shown, action) == shown.end())
                widgets_.at(action)->hide();
    }
    // A bar with no tools to show still takes one row.
    return top + rowHeight + kMargin;
}

} // namespace os
