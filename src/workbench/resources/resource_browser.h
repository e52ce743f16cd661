// The inside of the resource panel: a tab for each shelf, its libraries, a search box, the folders and the entries.
//
// The search box alone is enough to work with: the arrow keys move in the entries, Enter picks, Ctrl+Tab turns to the
// next shelf, and a text that the library in front lacks is looked for in the others.
#pragma once

#include "platform/os/controls.h"
#include "platform/toolkit/panes/splitter_window.h"
#include "workbench/resources/resource_lists.h"
#include "workbench/resources/resource_shelves.h"

namespace workbench {

class ResourceBrowser final : public os::Window {
public:
    // A pick with the way to hand it over. It stays usable whatever the browser shows afterwards.
    using Delivery = std::function<bool(ResControler::IResourceInputObserver&)>;

    ResourceBrowser();
    ~ResourceBrowser() override;

    std::function<void(const Delivery&)> onPick;
    std::function<void(const Delivery&)> onDragStart;
    std::function<void(const Library&)> onLibraryChosen;
    // Esc.
    std::function<void()> onLeave;

    // Puts the shelf of that title in front; without one, it keeps the shelf that was. While the library stays the
    // same, so do the folder, the search and the selection.
    void ShowShelves(std::vector<Shelf> shelves, const CString& title, ResControler::ResourceInputKind kind);
    // Selects the entry with that code, in whichever library of the shelf in front.
    void Locate(const CString& code);
    // Reads the library anew if it has changed.
    void FollowLibrary();
    void FocusSearch();

private:
    class Keys final : public os::WindowEvents {
    public:
        explicit Keys(ResourceBrowser& browser) : browser_(browser) {}
        bool OnKeyDown(const os::KeyEvent& key) override { return browser_.UseKey(key); }

    private:
        ResourceBrowser& browser_;
    };

    void OnCreate() override;
    void OnSize(os::Size) override { PlaceControls(); }
    void ListenToLists();
    void PlaceControls();
    bool UseKey(const os::KeyEvent& key);

    const Shelf* FrontShelf() const;
    void TurnTo(int shelf, Library* library);
    void ShowLibrary(Library* library);
    void ShowEntries();
    void ShowSelection();
    void Search();
    void ClearSearch();

    Delivery SelectedEntries(ResControler::ResourceInputKind kind) const;
    Delivery FocusedGuideRation() const;
    void Hand(const Delivery& delivery);

    std::vector<Shelf> shelves_;
    ResControler::ResourceInputKind kind_ = ResControler::ResourceInputKind::Insert;
    Library* library_ = nullptr;
    int revision_ = 0;

    Keys keys_{*this};
    os::TabBar tabs_;
    os::ComboBox libraries_;
    os::Edit search_;
    CSplitterWindow foldersOverEntries_{os::Orientation::Horizontal};
    FolderTree folders_;
    CSplitterWindow entriesOverGuide_{os::Orientation::Horizontal};
    DraggableEntryList entries_;
    GuideList guide_;
    os::Label count_;
    os::PushButton replace_;
    os::PushButton input_;
};

} // namespace workbench
