// KeptFocus: gives the keyboard back, at the end of a scope, to the window that had it at the beginning.
#pragma once

#include "platform/os/window.h"

class KeptFocus {
public:
    KeptFocus() : window_(os::Window::GetFocused()) {}
    KeptFocus(const KeptFocus&) = delete;
    KeptFocus& operator=(const KeptFocus&) = delete;
    ~KeptFocus()
    {
        if (os::Window* window = window_.Get(); window && window->IsVisible())
            window->SetFocus();
    }

private:
    os::WindowRef window_;
};
