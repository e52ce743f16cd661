// The box of the quantity search: a line of text with a grey hint and a button that clears it.
#pragma once

#include "controls/atl_control_proxy_impl.h"
#include "platform/os/controls.h"

class CSearchText : public os::Window {
public:
    // The values are the detail of the widget's selection events.
    enum Notice { kCleared = 0, kEntered = 1, kFocused = 2 };

    ~CSearchText() override;

    // Shown while the box is empty; it is never the text.
    void SetHint(const CString& hint) { edit_.SetPlaceholder(hint); }
    CString GetSearchText() const { return edit_.GetText(); }
    // Gives it the keyboard, ready to be typed over.
    void BeginTyping();
    os::Size GetPreferredSize() const override;

protected:
    virtual void Notify(Notice notice) = 0;

private:
    class CEnterEdit final : public os::Edit {
    public:
        explicit CEnterEdit(CSearchText& box) : box_(box) {}

    private:
        bool OnKeyDown(const os::KeyEvent& key) override;
        void OnSetFocus(os::Window* previous) override;

        CSearchText& box_;
    };

    void OnCreate() override;
    void OnSize(os::Size size) override;
    bool OnPaint(os::DeviceContext& dc) override;
    void Clear();

    CEnterEdit edit_{*this};
    os::PushButton clearButton_;
};

class CATLSearchText final : public rcp::swt::widgets::CAtlControlProxyImpl<CSearchText> {
public:
    using CAtlControlProxyImpl::CAtlControlProxyImpl;

private:
    void Notify(Notice notice) override;
};
