// A label that paints its own background, plain or shaded, and a shaded line along one edge.
#pragma once

#include "platform/toolkit/widgets/basic_controls.h"

namespace tabrin {

struct GradientLook {
    enum class Shading { Background = 0, TopLine = 1, BottomLine = 2, None = 3 };

    int textMargin = 2;
    os::Color gradientStart = os::GetSysColor(os::SystemColor::ActiveCaption);
    os::Color gradientEnd = os::GetSysColor(os::SystemColor::ButtonHighlight);
    os::Color textColor = os::GetSysColor(os::SystemColor::ButtonText);
    os::Color background = os::GetSysColor(os::SystemColor::Window);
    bool drawsBackground = true;
    os::Alignment alignment = os::Alignment::Left;
    Shading shading = Shading::BottomLine;
};

class CGradientStatic : public rcp::swt::widgets::TextControl {
public:
    explicit CGradientStatic(rcp::swt::widgets::ParentRef parent, const GradientLook& look = {});

protected:
    void createHandle() override { createNative<os::Window>(); }
    bool takesFocus() const override { return false; }
    os::Size computeContentSize(int widthHint) const override;
    bool this_WM_PAINT(os::DeviceContext& dc) override;

private:
    GradientLook look_;
};

} // namespace tabrin

// Puts the red "*" of a required field into a template's Mark.
void CreateRequiredMark(rcp::swt::widgets::ParentRef mark);
