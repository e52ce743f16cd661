// A coloured title band over one child window.
#pragma once

#include "platform/os/window.h"

namespace tabrin {

class CColorPaneContainer : public os::Window {
public:
    void SetTitle(const CString& title);
    CString GetText() const override { return title_; }
    // A child of the pane, which fills the room under the title from now on.
    void SetClient(os::Window* client);
    os::Window* GetClient() const { return client_.Get(); }

protected:
    bool OnPaint(os::DeviceContext& dc) override;
    void OnSize(os::Size) override { UpdateLayout(); }

private:
    os::Rect GetTitleRect() const;
    void UpdateLayout();

    CString title_;
    os::WindowRef client_;
};

} // namespace tabrin
