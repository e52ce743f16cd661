// The splitter of the consumption view: the list above, and below it the attribute pane that suits the focused row.
#pragma once

#include "consumption_view/attribute_pane.h"
#include "controls/panes/button_splitter.h"

class AttributePanes {
public:
    explicit AttributePanes(rcp::swt::widgets::ParentRef parent);

    // The parent of the list.
    rcp::swt::widgets::Composite* GetSplitter() const { return splitter_.get(); }
    void SetList(os::Window& list);
    void Add(AttributePane& pane);

    // Null gives the list the whole height.
    void ShowAttributeView(VrQdProjectLib::IBillNode* node);
    AttributePane* GetShownPane() const { return shown_; }
    void Dispose();

private:
    bool HoldsKeyboard(const AttributePane* pane) const;

    struct Slot {
        AttributePane* pane;
        trelvo::share_ptr<rcp::swt::widgets::Composite> parent;
    };

    trelvo::share_ptr<RcpButtonSplitterImpl<false>> splitter_;
    std::vector<Slot> slots_;
    AttributePane* shown_ = nullptr;
    os::Window* list_ = nullptr;
};
