/*
 * Splits the view between the list and at most one attribute pane, chosen for the node given.
 * SetList and Add prepare the parts, and ShowAttributeView then swaps the panes and carries the
 * selected tab over. The panes are not owned and must live until Dispose.
 */
#include "consumption_view/attribute_panes.h"

#include "platform/toolkit/layout/layouts.h"

#include <algorithm>

using namespace rcp::swt::widgets;

namespace {

constexpr int kListHeightPercent = 65;

} // namespace

AttributePanes::AttributePanes(ParentRef parent) : splitter_(createChild<RcpButtonSplitterImpl<false>>(parent))
{
    splitter_->SetCollapseSecondPane();
    splitter_->SetSplitterPosPct(kListHeightPercent);
}

void AttributePanes::SetList(os::Window& list)
{
    list_ = &list;
    splitter_->SetSplitterPanes(&list, nullptr);
    splitter_->SetSinglePaneMode(CSplitterWindow::kFirstPane);
}

void AttributePanes::Add(AttributePane& pane)
{
    const auto parent = createChild<Composite>(splitter_);
    parent->useLayout<rcp::swt::layout::FillLayout>();
    // Hidden until ShowAttributeView hands it to the splitter.
    parent->setVisible(false);
    slots_.push_back({&pane, parent});
    pane.BuildPane(parent);
}

void AttributePanes::ShowAttributeView(VrQdProjectLib::IBillNode* node)
{
    const CString tab = shown_ ? shown_->GetSelectedTabTitle() : CString();
    // The first pane added that suits the node wins; without a node none does.
    const auto slot = std::ranges::find_if(slots_, [node](const Slot& s) { return node && s.pane->Suits(*node); });
    AttributePane* const pane = slot == slots_.end() ? nullptr : slot->pane;
    // Asked before the swap, which can hide the window that has the keyboard.
    const bool keyboardWasInPane = HoldsKeyboard(shown_);
    AttributePane* const before = std::exchange(shown_, pane);
    // A pane that stays is not told to forget; it only gets the new node.
    if (before && before != pane)
        before->OnPaneHidden();
    if (pane) {
        pane->ShowNode(*node);
        if (!tab.IsEmpty())
            pane->SelectTab(tab);
    }
    if (before != pane) {
        splitter_->SetSplitterPane(CSplitterWindow::kSecondPane, pane ? slot->parent->getHandle() : nullptr);
        splitter_->SetSinglePaneMode(pane ? CSplitterWindow::kNoPane : CSplitterWindow::kFirstPane);
        // A pane that goes, after an undo say, leaves the keyboard to the list rather than to no window, so that the
        // arrows and the editing keys act on the rows again.
        if (keyboardWasInPane && list_)
            list_->SetFocus();
    }
}

bool AttributePanes::HoldsKeyboard(const AttributePane* pane) const
{
    const auto slot = std::ranges::find(slots_, pane, &Slot::pane);
    return pane && slot != slots_.end() && slot->parent->containsFocus();
}

void AttributePanes::Dispose()
{
    // With no slots and nothing shown, a later ShowAttributeView finds no change and leaves the
    // disposed splitter alone.
    shown_ = nullptr;
    slots_.clear();
    splitter_->dispose();
}
