// A text box that shows a grey hint while it is empty, and starts the user off with a default text in its place.
#pragma once

#include "platform/toolkit/widgets/basic_controls.h"

class CDefaultTextEdit final : public rcp::swt::widgets::Text {
public:
    using Text::Text;

    // The hint shows at once.
    void SetTexts(const CString& hint, const CString& defaultText);
    // Trimmed; empty while the hint shows.
    CString GetTypedText() const;

private:
    void createHandle() override;
    bool ShowsHint() const { return getText().Trimmed() == hint_; }

    CString hint_;
    CString defaultText_;
};
