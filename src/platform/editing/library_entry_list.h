// A list of entries of one library, as the resource panel and the popup of suggestions show them.
#pragma once

#include "platform/grid/list_impl.h"
#include "platform/libraries/resource_db.h"

// It keeps row numbers only, so a library that has changed since shows wrong or empty rows but is safe to paint.
class LibraryEntryList : public tabrin::listctrl::CListImpl {
public:
    using Library = CommonResManager::IResourceDbObject;

    LibraryEntryList();

    // Leaves nothing selected. The library may be null.
    void ShowEntries(const Library* library, std::vector<int> ids);
    // False when the entry is not listed.
    bool SelectEntry(int id);
    std::vector<int> GetSelectedEntries() const;
    // For the arrow and page keys of a text box that steers the list; answers whether the key was one of those.
    bool FollowKey(const os::KeyEvent& key);

    int GetItemCount() const override { return static_cast<int>(ids_.size()); }
    CString GetItemText(int row, int column) const override;

protected:
    void OnSize(os::Size size) override;

private:
    void FitColumns();

    const Library* library_ = nullptr;
    std::vector<int> ids_;
};
