// Two panes with a bar between them that the user can drag.
#pragma once

#include "platform/os/window.h"

#include <optional>

// The position is that of the bar, from the left or the top. It keeps its proportion when the window is resized.
class CSplitterWindow : public os::Window {
public:
    static constexpr int kNoPane = -1;
    static constexpr int kFirstPane = 0; // left or top
    static constexpr int kSecondPane = 1;
    static constexpr int kBarThickness = 6;
    static constexpr int kWholeProportion = 10000;

    // A vertical bar has the panes side by side.
    explicit CSplitterWindow(os::Orientation bar) : bar_(bar) {}

    // A pane is a child of the splitter, or null. The splitter shows and hides it, and hides the one that it replaces.
    void SetSplitterPane(int pane, os::Window* window);
    void SetSplitterPanes(os::Window* first, os::Window* second);
    os::Window* GetSplitterPane(int pane) const;
    // Gives that pane all the room, without a bar; kNoPane brings both back.
    void SetSinglePaneMode(int pane = kNoPane);
    int GetSinglePaneMode() const { return singlePane_; }

    // May be set before the window has a size; 50 at first.
    void SetSplitterPosPct(int percent);
    int GetProportionalPos() const { return proportion_; }
    // Until the bar is moved, the first pane is given at least this much of the room, but never more than half of it.
    void SetLeastFirstPane(int extent);
    // In pixels, kept inside the window.
    void SetSplitterPos(int position);
    int GetSplitterPos() const { return position_; }
    // Empty in single-pane mode.
    os::Rect GetSplitterBarRect() const;
    bool IsOverSplitterBar(os::Point point) const { return GetSplitterBarRect().Contains(point); }

    // Off: the mouse does nothing here.
    void SetInteractive(bool interactive) { interactive_ = interactive; }
    bool IsInteractive() const { return interactive_; }

protected:
    bool HasVerticalBar() const { return bar_ == os::Orientation::Vertical; }
    // Where the bar stands at the right or at the bottom.
    int GetFarPosition() const;
    virtual void DrawSplitterBar(os::DeviceContext& dc);

    bool OnPaint(os::DeviceContext& dc) override;
    void OnSize(os::Size size) override;
    bool OnMouseDown(const os::MouseEvent& event) override;
    bool OnMouseMove(const os::MouseEvent& event) override;
    bool OnMouseUp(const os::MouseEvent& event) override;
    // Centres the bar.
    bool OnMouseDoubleClick(const os::MouseEvent& event) override;

private:
    int Along(os::Point point) const { return HasVerticalBar() ? point.x : point.y; }
    // The part of the client area between two positions.
    os::Rect Band(int from, int to) const;
    os::Rect GetPaneRect(int pane) const;
    void FollowProportion();
    void UpdateSplitterLayout();

    const os::Orientation bar_;
    os::WindowRef panes_[2];
    int singlePane_ = kNoPane;
    int proportion_ = kWholeProportion / 2;
    int position_ = 0;
    int leastFirstPane_ = 0;
    bool interactive_ = true;
    std::optional<int> dragOffset_; // of the mouse within the bar
};

// 1: the panes side by side; 0: one above the other.
template <bool kVerticalBar>
class CSplitterWindowT : public CSplitterWindow {
public:
    CSplitterWindowT() : CSplitterWindow(kVerticalBar ? os::Orientation::Vertical : os::Orientation::Horizontal) {}
};
