// The splitter of the views: a button on its bar folds one pane away and brings it back.
#pragma once

#include "controls/atl_control_proxy_impl.h"
#include "platform/toolkit/panes/splitter_window.h"

class CButtonSplitter : public CSplitterWindow {
public:
    // Where the bar goes on the next click.
    enum class Arrow { Left = 1, Down = 2, Right = 3, Up = 4 };

    explicit CButtonSplitter(os::Orientation bar) : CSplitterWindow(bar) {}

    // The button folds the right or the bottom pane in place of the other.
    void SetCollapseSecondPane();
    bool IsCollapsed() const { return savedPosition_.has_value(); }
    Arrow GetArrow() const;
    // In the middle of the bar.
    os::Rect GetButtonRect() const;
    bool IsOverButton(os::Point point) const { return GetButtonRect().Contains(point); }

protected:
    void DrawSplitterBar(os::DeviceContext& dc) override;
    void OnSize(os::Size size) override;
    bool OnMouseDown(const os::MouseEvent& event) override;
    bool OnMouseMove(const os::MouseEvent& event) override;
    bool OnMouseUp(const os::MouseEvent& event) override;
    bool OnMouseDoubleClick(const os::MouseEvent&) override { return true; }

private:
    static constexpr int kFullButtonLength = 75;

    int GetBarLength() const;
    void Collapse();
    void Restore();

    int buttonLength_ = kFullButtonLength;
    bool collapsesFirstPane_ = true;
    std::optional<int> savedPosition_;
    std::optional<int> positionBeforeResize_;
};

// 1: the panes side by side; 0: one above the other.
template <bool kVerticalBar>
class CCustomSplitter : public CButtonSplitter {
public:
    CCustomSplitter() : CButtonSplitter(kVerticalBar ? os::Orientation::Vertical : os::Orientation::Horizontal) {}
};

// Make the panes in it, then SetSplitterPanes(first->getHandle(), second->getHandle()).
template <bool kVerticalBar>
class RcpButtonSplitterImpl : public rcp::swt::widgets::CAtlControlProxyImpl<CCustomSplitter<kVerticalBar>> {
public:
    using rcp::swt::widgets::CAtlControlProxyImpl<CCustomSplitter<kVerticalBar>>::CAtlControlProxyImpl;
};
