// ToolRows: a bar of tools that goes on in a further row where the window is too narrow for one, so that no tool
// hides behind an overflow button. Its tools are its actions, as in a QToolBar: a button for each, a line for each
// separator, or the control that was put in an action's place.
#pragma once

#include <QWidget>

#include <functional>
#include <map>

class QToolButton;

namespace os {

class ToolRows final : public QWidget {
public:
    explicit ToolRows(QWidget* parent);

    void SetButtonStyle(Qt::ToolButtonStyle style);
    void SetIconSize(QSize size);
    // The button of an action, or the control in its place; null for a separator or an action not in the bar.
    QWidget* WidgetFor(QAction* action) const;
    QToolButton* ButtonFor(QAction* action) const;
    // The action that stands for the control; it shows, hides and enables it.
    QAction* AddControl(QWidget* control);
    QAction* AddSeparator();

    // Called when the tools that are shown take more or fewer rows at the present width.
    std::function<void()> onRowsChanged;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return Arrange(width, false); }
    QSize sizeHint() const override;

protected:
    void actionEvent(QActionEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Returns the height that the tools take at the width, and places them there when asked to.
    int Arrange(int width, bool place) const;
    // Of every tool, shown or not, so that a row keeps its height when its tools come and go.
    int RowHeight() const;
    QWidget* MakeWidget(QAction* action);

    std::map<QAction*, QWidget*> widgets_;
    Qt::ToolButtonStyle style_ = Qt::ToolButtonTextBesideIcon;
    QSize iconSize_;
};

} // namespace os
