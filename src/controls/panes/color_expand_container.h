// A scrolling stack of titled panels that can be selected and folded.
#pragma once

#include "controls/panes/sub_container.h"
#include "platform/os/timer.h"

#include <functional>

class CColorExpandContainer : public os::Window {
public:
    enum class Command { SelectionChanged = 1, RightClick = 111 };

    struct Options {
        int margin = 0;
        const os::ImageList* images = nullptr; // of 32-pixel pictures; not owned
        bool focusOnClick = true;
        bool collapsible = true;
        bool animated = false; // panels slide in place of jumping
    };

    CColorExpandContainer();
    explicit CColorExpandContainer(Options options);
    ~CColorExpandContainer() override;

    // Arrives once the program is back in its event loop. A new selection comes without a panel for each of the two
    // that changed, and then with the selected one; a right click beside the panels comes without one.
    std::function<void(Command, CSubContainerBase*)> onCommand;
    // Arrives at once.
    std::function<void(CSubContainerBase&)> onExpandChanged;

    // After Create. The panel adopts the window, and destroys it with itself.
    CSubContainerBase* AddItem(const CString& title, os::Window* hosted);
    CSubContainerBase* AddItem(std::unique_ptr<CSubContainerBase> panel);
    // Commands that are still on their way are dropped.
    void RemoveAll();

    void SelectItem(CSubContainerBase* panel);
    CSubContainerBase* GetSelectedItem() const { return selected_; }
    // Scrolls to the selected panel unless its title is in view.
    void EnsureSelectedVisible();
    CSubContainerBase* HitTest(os::Point point) const;
    int GetContentHeight() const;
    void Layout();

    bool IsAnimated() const { return options_.animated; }
    void PostToParent(Command command, CSubContainerBase* panel);

protected:
    void OnCreate() override;
    void OnDestroy() override { animation_.Stop(); }
    bool OnPaint(os::DeviceContext& dc) override;
    void OnSize(os::Size) override { Layout(); }
    void OnScroll(os::Orientation, int) override { Layout(); }
    bool OnMouseDown(const os::MouseEvent& event) override;
    bool OnMouseMove(const os::MouseEvent& event) override;
    bool OnMouseWheel(const os::WheelEvent& event) override;

private:
    class ClickWatch;

    void RouteButtonDown(os::MouseButton button, os::Point point);
    // Has a click in the window, or in one inside it, select the panel that it is in.
    void WatchClicks(os::Window& window);
    void ScrollTo(int position);

    Options options_;
    std::vector<std::unique_ptr<CSubContainerBase>> panels_;
    CSubContainerBase* selected_ = nullptr;
    std::vector<std::unique_ptr<ClickWatch>> watches_;
    std::shared_ptr<void> panelsLifetime_;
    os::Timer animation_;
};
