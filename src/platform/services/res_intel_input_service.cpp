#include "platform/services/res_intel_input_service.h"

#include "platform/editing/library_entry_list.h"
#include "platform/foundation/service_ids.h"
#include "platform/interfaces/resource_input.h"
#include "platform/os/top_level.h"
#include "platform/services/service_groups.h"

#include <algorithm>

using namespace tabrin::listctrl;
using CommonResManager::IResourceDbObject;

namespace {

constexpr int kPopupWidth = 520;
constexpr int kMostRowsShown = 10;
constexpr int kFrame = 1;

class IntelInputPopup final : public IResIntelInputPopup, private IEditorKeyHook {
public:
    explicit IntelInputPopup(IResIntelInputListener& listener) : listener_(listener)
    {
        matches_.SetSingleSelect(true);
        matches_.SetBorder(false);
        matches_.onNotify = [this](CListNotify& notification) {
            if (notification.code == ListNotification::DoubleClick && notification.row != kNone)
                Confirm();
            return false;
        };
    }

    IEditorKeyHook& GetKeyHook() override { return *this; }
    bool IsEditorShown() const override { return Owner() && Owner()->IsEditing(); }
    CString GetEditorText() const override { return IsEditorShown() ? Owner()->GetEditorText() : CString(); }

    // Only the very code that was typed is picked beforehand: Enter must not swap a quota for one that merely
    // resembles the engineer's own code or name.
    void ShowMatches(const std::vector<int>& rows, IResourceDbObject& library, VrQdProjectLib::IWastNode* record,
                     const CString& text, const os::Rect& cell, IntelInputMode mode) override
    {
        if (!window_.IsWindow()) {
            window_.Create(Owner());
            window_.SetBackground(os::GetSysColor(os::SystemColor::Link));
            matches_.Create(&window_);
            matches_.SetFocusable(false);
        }
        library_ = &library;
        record_ = record;
        matches_.ShowEntries(&library, rows);
        const int shownRows = std::min(matches_.GetItemCount(), kMostRowsShown);
        const os::Size size{kPopupWidth,
                            matches_.CalcHeaderHeight() + shownRows * matches_.GetItemHeight() + 2 * kFrame};
        matches_.SetBounds(os::Rect::At({}, size).Inflated(-kFrame, -kFrame));
        window_.ShowBelow(cell, size);
        if (mode == IntelInputMode::Code) {
            if (const auto* typed = library.FindItemByCode(text.IsEmpty() ? GetEditorText().Trimmed() : text))
                matches_.SelectEntry(typed->id);
        }
    }

    void HideMatches() override { window_.Show(false); }

private:
    CListImpl* Owner() const { return static_cast<CListImpl*>(owner_.Get()); }

    bool OnEditorKey(CListImpl& list, const os::KeyEvent& key) override
    {
        owner_ = &list;
        if (key == os::KeyEvent{os::Key::Enter})
            return Confirm();
        if (!window_.IsShown())
            return false;
        if (key.key == os::Key::Escape) {
            HideMatches();
            return true;
        }
        return matches_.FollowKey(key);
    }

    void OnEditorTextChanged(CListImpl& list) override
    {
        owner_ = &list;
        if (!listener_.OnInputKey(IResIntelInputListener::kTextChanged))
            HideMatches();
    }

    // Tab or a click elsewhere leaves the text to the list, which commits it as that of any other cell.
    void OnEditorClosed(CListImpl&) override
    {
        HideMatches();
        listener_.OnInputReset();
    }

    // The listener that takes the text closes the editor.
    bool Confirm()
    {
        const std::vector<int> picked = window_.IsShown() ? matches_.GetSelectedEntries() : std::vector<int>();
        return picked.empty() ? listener_.OnInputConfirm(nullptr, nullptr, GetEditorText(), kNone)
                              : listener_.OnInputConfirm(library_, record_, GetEditorText(), picked.front());
    }

    IResIntelInputListener& listener_;
    os::WindowRef owner_;
    os::PopupWindow window_;
    LibraryEntryList matches_;
    IResourceDbObject* library_ = nullptr;
    VrQdProjectLib::IWastNode* record_ = nullptr;
};

class ResIntelInputService final : public IResIntelInputService {
public:
    std::unique_ptr<IResIntelInputPopup> CreatePopup(IResIntelInputListener& listener) override
    {
        return std::make_unique<IntelInputPopup>(listener);
    }
};

} // namespace

void RegisterResIntelInputService(orvane::framework::IBundleContext& context)
{
    context.registerService(kResIntelInputServiceId, trelvo::make_share<ResIntelInputService>());
}
