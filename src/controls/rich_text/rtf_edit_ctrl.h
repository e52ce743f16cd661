// The rich-text viewer: one page of fixed width, centred in a scrolling window.
#pragma once

#include "controls/rich_text/rtf_edit_view.h"
#include "platform/os/scroll_window.h"

class CRtfEditCtrl : public tabrin::report::CScrollWindow {
public:
    ~CRtfEditCtrl() override { Destroy(); }

    CRtfEditView& GetView() { return view_; }
    // A negative width is ignored.
    void SetPageWidth(int width);
    // In place of the grey around the page.
    void SetWhiteBackground() { SetBackground(os::kWhite); }

    os::Rect GetDocumentRect() const override;
    int GetLineSkip() const override;
    // Where the page stands in the window.
    os::Rect GetPageRect() const;

protected:
    void OnCreate() override;
    void OnSize(os::Size) override { LayoutView(); }
    void OnScrolled() override { view_.SetBounds(GetPageRect()); }

private:
    static constexpr int kUsualPageWidth = 900;

    void LayoutView();
    void ScrollToCaret();

    CRtfEditView view_;
    int pageWidth_ = kUsualPageWidth;
};
