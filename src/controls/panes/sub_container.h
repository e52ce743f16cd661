// The panels of a CColorExpandContainer: a title board over a body that shows a window of the caller's.
#pragma once

#include "platform/os/image.h"
#include "platform/os/window.h"

class CColorExpandContainer;

// Points are relative to the panel's top left corner.
class CSubContainerBase {
public:
    virtual ~CSubContainerBase() = default;

    const CString& GetTitle() const { return title_; }
    os::Window* GetHostedWindow() const { return hosted_.Get(); }
    // In the container's client area.
    const os::Rect& GetRect() const { return rect_; }
    void SetRect(const os::Rect& rect) { rect_ = rect; }

    virtual int GetHeight(bool withBody) const = 0;
    // What the container gives the panel now.
    virtual int GetTotalHeight() const = 0;
    virtual int GetTitleHeight() const = 0;
    virtual void LayoutBody() = 0;
    virtual void Draw(os::DeviceContext& dc, os::Size size) const = 0;

    virtual void OnLButtonDown(os::Point point) = 0;
    // Folds or unfolds by the title instead of the button, for an owner that wants that.
    virtual void OnTitleClick(os::Point point) = 0;
    virtual void OnRButtonDown(os::Point point) = 0;
    virtual void OnMouseMove(os::Point point) = 0;
    // One tick of folding or unfolding.
    virtual void AnimateStep() = 0;

    virtual void SetSelected(bool selected) = 0;
    virtual bool IsSelected() const = 0;
    // The body follows on the next ticks.
    virtual void SetExpanded(bool expand) = 0;
    virtual bool IsExpanded() const = 0;

protected:
    CSubContainerBase(CString title, os::Window* hosted) : title_(std::move(title)), hosted_(hosted) {}

private:
    CString title_;
    os::WindowRef hosted_;
    os::Rect rect_;
};

// A panel's body: it adopts the hosted window, stretches it to its own width and destroys it with itself.
class CWindowsContainer : public os::Window {
public:
    explicit CWindowsContainer(os::Window* hosted) : hosted_(hosted) {}

protected:
    void OnCreate() override;
    void OnSize(os::Size size) override;

private:
    os::WindowRef hosted_;
};

// The panel with an outline, two lines under its title and a button that folds it.
class CTextBoardContainer : public CSubContainerBase {
public:
    // The pictures may be null.
    CTextBoardContainer(os::Window* hosted, CColorExpandContainer& owner, CString title, const os::ImageList* images);

    // Off: it has no button and the mouse does not fold it.
    void SetCollapsible(bool collapsible) { collapsible_ = collapsible; }

    int GetHeight(bool withBody) const override;
    int GetTotalHeight() const override { return titleHeight_ + bodyHeight_; }
    int GetTitleHeight() const override { return titleHeight_; }
    void LayoutBody() override { body_.SetBounds(GetBodyRect()); }
    void Draw(os::DeviceContext& dc, os::Size size) const override;

    void OnLButtonDown(os::Point point) override;
    void OnTitleClick(os::Point point) override;
    void OnRButtonDown(os::Point point) override;
    void OnMouseMove(os::Point point) override;
    void AnimateStep() override;

    void SetSelected(bool selected) override;
    bool IsSelected() const override { return selected_; }
    void SetExpanded(bool expand) override;
    bool IsExpanded() const override { return state_ == State::Expanding || state_ == State::Expanded; }

protected:
    virtual os::Rect GetBodyRect() const;
    int GetBodyHeight() const { return bodyHeight_; }
    // Draws the ground and the picture of the title, and answers the room that is left for its text.
    os::Rect DrawTitleBand(os::DeviceContext& dc, int width) const;
    void DrawTitle(os::DeviceContext& dc, const os::Rect& room) const;

private:
    enum class State { Expanding, Expanded, Collapsing, Collapsed };
    static constexpr int kInitialBodyHeight = 100;

    os::Size GetHostedSize() const;
    bool IsInButtonZone(os::Point point) const;
    void FocusAndToggle();

    CColorExpandContainer& owner_;
    const os::ImageList* images_;
    os::Font font_;
    int titleHeight_;
    int bodyHeight_ = kInitialBodyHeight;
    State state_ = State::Expanding;
    bool collapsible_ = true;
    bool selected_ = false;
    CWindowsContainer body_;
};

// A lighter panel: no outline, button or lines, and a height that jumps instead of sliding.
class CCtrlContainerEx : public CTextBoardContainer {
public:
    using CTextBoardContainer::CTextBoardContainer;

    int GetHeight(bool withBody) const override;
    int GetTotalHeight() const override { return GetHeight(IsExpanded()); }
    void Draw(os::DeviceContext& dc, os::Size size) const override;

protected:
    os::Rect GetBodyRect() const override;
};
