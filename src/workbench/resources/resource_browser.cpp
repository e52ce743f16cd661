/*
 * Shows resources by shelf, library and folder, finds them by typed text and hands the picked ones
 * over. A change runs downwards: TurnTo picks the shelf, ShowLibrary fills the folders,
 * ShowEntries the rows, and ShowSelection sets the buttons and the guide. library_ and revision_
 * tell what is in front and in which state it was read. A pick is wrapped as a Delivery, a
 * function given to onPick or onDragStart that looks again, when called, whether its entries still
 * hold. OnCreate must run first, since it makes and connects the controls.
 */
#include "workbench/resources/resource_browser.h"

#include <algorithm>
#include <utility>

using namespace tabrin::listctrl;
using ResControler::IResourceInputObserver;
using ResControler::ResourceInputKind;

namespace workbench {

namespace {

constexpr int kGap = 4;
// The second percentage applies to what the first leaves: folders 32, entries 62 % of the other
// 68, about 42, and the guide about 26.
constexpr int kFoldersPercent = 32;
constexpr int kEntriesPercent = 62;

bool IsDoubleClickOnRow(const CListNotify& notification)
{
    return notification.code == ListNotification::DoubleClick && notification.row != kNone;
}

} // namespace

ResourceBrowser::ResourceBrowser() = default;

// Destroyed here, while the child controls are still alive; the base destructor runs after the
// members are gone.
ResourceBrowser::~ResourceBrowser() { Destroy(); }

void ResourceBrowser::OnCreate()
{
    for (os::Window* control : std::initializer_list<os::Window*>{&tabs_, &libraries_, &search_, &foldersOverEntries_,
                                                                  &count_, &replace_, &input_})
        control->Create(this);
    // A splitter has to be created before the panes inside it, hence this order from the outside
    // in.
    folders_.Create(&foldersOverEntries_);
    entriesOverGuide_.Create(&foldersOverEntries_);
    entries_.Create(&entriesOverGuide_);
    guide_.Create(&entriesOverGuide_);
    foldersOverEntries_.SetSplitterPanes(&folders_, &entriesOverGuide_);
    foldersOverEntries_.SetSplitterPosPct(kFoldersPercent);
    entriesOverGuide_.SetSplitterPanes(&entries_, &guide_);
    entriesOverGuide_.SetSplitterPosPct(kEntriesPercent);
    for (os::Window* control :
         std::initializer_list<os::Window*>{&tabs_, &libraries_, &search_, &folders_, &entries_, &guide_})
        control->AddHook(keys_);

    search_.SetPlaceholder(u"编码、名称或拼音首字母");
    search_.SetToolTip(u"回车录入，↑↓ 选择，Ctrl+Tab 切换资源类型，Esc 返回");
    replace_.SetText(u"替换");
    count_.SetTextColor(os::GetSysColor(os::SystemColor::GrayText));

    tabs_.onSelect = [this] { TurnTo(tabs_.GetSelectedIndex(), nullptr); };
    libraries_.onSelect = [this] {
        ShowLibrary(FrontShelf()->libraries.at(libraries_.GetSelectedIndex()));
        // Remembered as the shelf's start, so that turning away and back opens the library that
        // the user chose.
        shelves_[tabs_.GetSelectedIndex()].start = library_;
        onLibraryChosen(*library_);
    };
    search_.onChange = [this] { Search(); };
    input_.onClick = [this] { Hand(SelectedEntries(kind_)); };
    replace_.onClick = [this] { Hand(SelectedEntries(ResourceInputKind::Replace)); };
    ListenToLists();
}

void ResourceBrowser::ListenToLists()
{
    folders_.onNotify = [this](CListNotify& notification) {
        // A chosen folder replaces the search results; ClearSearch also refills the entries when
        // there was no search.
        if (notification.code == ListNotification::Selected)
            ClearSearch();
        return false;
    };
    entries_.onNotify = [this](CListNotify& notification) {
        if (notification.code == ListNotification::Selected)
            ShowSelection();
        else if (IsDoubleClickOnRow(notification))
            Hand(SelectedEntries(kind_));
        return false;
    };
    entries_.onDragStart = [this] { onDragStart(SelectedEntries(kind_)); };
    guide_.onNotify = [this](CListNotify& notification) {
        // A double click in a check box column belongs to the box and must not hand over the
        // ration as well.
        if (IsDoubleClickOnRow(notification) && guide_.GetColumnFormat(notification.column) != CellFormat::CheckBox)
            Hand(FocusedGuideRation());
        return false;
    };
}

// Lays out the tabs and the search row from the top, the buttons from the bottom, and gives the
// rest to the splitter. With a bottom of 400 and buttons 24 high, these start at 376 and the
// splitter ends at 372. The place of the replace button stays reserved while it is hidden.
void ResourceBrowser::PlaceControls()
{
    const os::Rect area = GetClientRect().Inflated(-kGap, -kGap);
    const int tabsBottom = area.top + tabs_.GetPreferredSize().height;
    tabs_.SetBounds({area.left, area.top, area.right, tabsBottom});

    const int top = tabsBottom + kGap;
    const int bottom = top + std::max(libraries_.GetPreferredSize().height, search_.GetPreferredSize().height);
    libraries_.SetBounds({area.left, top, area.Center().x, bottom});
    search_.SetBounds({area.Center().x + kGap, top, area.right, bottom});

    const os::Size button = input_.GetPreferredSize();
    const os::Rect last = os::Rect::At({area.right - button.width, area.bottom - button.height}, button);
    input_.SetBounds(last);
    replace_.SetBounds(last.Moved(-button.width - kGap, 0));
    count_.SetBounds({area.left, last.top, replace_.GetBounds().left - kGap, last.bottom});
    foldersOverEntries_.SetBounds({area.left, bottom + kGap, area.right, last.top - kGap});
}

bool ResourceBrowser::UseKey(const os::KeyEvent& key)
{
    if (key.key == os::Key::Tab && key.modifiers.control && !shelves_.empty()) {
        const int count = tabs_.GetItemCount();
        // Going back is done by adding count - 1, which keeps the remainder from being negative:
        // of four tabs, 0 goes back to 3, and 3 goes on to 0. The test for shelves above rules out
        // a division by zero.
        TurnTo((tabs_.GetSelectedIndex() + (key.modifiers.shift ? count - 1 : 1)) % count, nullptr);
    } else if (key.key == os::Key::Escape) {
        onLeave();
    } else if (key.key == os::Key::Enter && folders_.HasFocus()) {
        entries_.SetFocus();
    } else if (key.key == os::Key::Enter) {
        Hand(guide_.HasFocus() ? FocusedGuideRation() : SelectedEntries(kind_));
    } else {
        // Lets the user move through the entries while the focus stays in the search box. False
        // leaves the key to the control that has it.
        return search_.HasFocus() && entries_.FollowKey(key);
    }
    return true;
}

void ResourceBrowser::ShowShelves(std::vector<Shelf> shelves, const CString& title, ResourceInputKind kind)
{
    // Read before the shelves are exchanged, since the selected tab index still refers to the old
    // ones.
    const CString former = FrontShelf() ? FrontShelf()->title : CString();
    // Kept to the end, so that no new library can have the address of the one in front.
    const std::vector<Shelf> old = std::exchange(shelves_, std::move(shelves));
    kind_ = kind;
    input_.SetText(kind == ResourceInputKind::Replace ? u"替换" : u"录入");
    tabs_.RemoveAllItems();
    for (const Shelf& shelf : shelves_)
        tabs_.AddItem(shelf.title);

    // An empty title means the shelf that was in front before. A title that is not found gives a
    // negative index, which becomes the first tab.
    const int front = std::max(tabs_.FindItem(title.IsEmpty() ? former : title), 0);
    const bool staysInFront = !shelves_.empty() && shelves_[front].title == former &&
                              std::ranges::count(shelves_[front].libraries, library_) > 0;
    // When the caller names the shelf that is already in front and it still offers the same
    // library, search, folder and selection are kept. Otherwise the shelf is opened afresh.
    if (staysInFront && !title.IsEmpty())
        tabs_.SetSelectedIndex(front);
    else
        TurnTo(front, nullptr);
    // Matters when the shelf stayed: its library may have changed since it was read. After TurnTo
    // the revision is already the current one and nothing happens.
    FollowLibrary();
    PlaceControls();
}

const Shelf* ResourceBrowser::FrontShelf() const
{
    const int index = tabs_.GetSelectedIndex();
    // None while there are no shelves. The pointer leads into shelves_ and is good until
    // ShowShelves replaces them.
    return index >= 0 && index < std::ssize(shelves_) ? &shelves_[index] : nullptr;
}

// Without a library, the shelf opens in its own and the search is dropped.
void ResourceBrowser::TurnTo(int index, Library* library)
{
    tabs_.SetSelectedIndex(index);
    const Shelf* shelf = FrontShelf();
    const Shelf::Use use = shelf ? shelf->use : Shelf::Use::Plain;
    // Filled in the order of the shelf's libraries, because onSelect uses the selected index to
    // find the library there.
    libraries_.RemoveAllItems();
    for (const Library* offered : shelf ? shelf->libraries : std::vector<Library*>())
        libraries_.AddItem(offered->GetName());
    entriesOverGuide_.SetSinglePaneMode(use == Shelf::Use::Guide ? CSplitterWindow::kNoPane
                                                                 : CSplitterWindow::kFirstPane);
    entries_.SetSingleSelect(use == Shelf::Use::Guide || use == Shelf::Use::Estimate);
    replace_.Show(use == Shelf::Use::Unmatched);
    ShowLibrary(library || !shelf ? library : shelf->start);
    // With a library given, the call comes from Search, and the text has to stay for ShowEntries
    // to list the matches.
    if (!library)
        ClearSearch();
}

void ResourceBrowser::ShowLibrary(Library* library)
{
    // Library and revision are set before the lists are filled, as ShowEntries and ShowSelection
    // read the library from here.
    library_ = library;
    revision_ = library ? library->GetRevision() : 0;
    libraries_.SetText(library ? library->GetName() : CString());
    folders_.ShowFolders(library);
    // A single folder offers no choice, so its pane is hidden and the entries get the room.
    foldersOverEntries_.SetSinglePaneMode(folders_.GetItemCount() > 1 ? CSplitterWindow::kNoPane
                                                                      : CSplitterWindow::kSecondPane);
    ShowEntries();
}

void ResourceBrowser::FollowLibrary()
{
    if (library_ && library_->GetRevision() != revision_)
        ShowLibrary(library_);
}

void ResourceBrowser::ShowEntries()
{
    // Without a selected folder the first row counts. The row is used further down only when there
    // is a library.
    const FolderRow* folder = folders_.GetSelectNode() ? folders_.GetSelectNode() : folders_.GetItem(0);
    if (!library_)
        entries_.ShowEntries(nullptr, {});
    else if (search_.GetText().Trimmed().IsEmpty())
        entries_.ShowEntries(library_, folder->entries);
    else
        entries_.ShowEntries(library_, FindEntries(*library_, search_.GetText()));
    const int count = entries_.GetItemCount();
    count_.SetText(count > 0 ? CString::Format(u"共 %d 条", count) : u"没有符合条件的资源");
    // Selecting a row brings ShowSelection through the list's notification. With no rows, or if
    // the selection did not take, it has to be called directly, or the buttons and the guide would
    // show the former entry.
    if (count == 0 || !entries_.SelectItem(0))
        ShowSelection();
}

void ResourceBrowser::ShowSelection()
{
    const std::vector<int> selected = entries_.GetSelectedEntries();
    input_.Enable(!selected.empty());
    replace_.Enable(!selected.empty());
    // The guide follows the first selected entry, and gets none if that entry is not a bill item.
    guide_.ShowRationsOf(selected.empty() ? nullptr
                                          : dynamic_cast<const KqResLib::IBillItem*>(library_->GetItem(selected[0])));
}

// Emptying the text leads through onChange to Search and from there to ShowEntries. A text that is
// already empty would bring no change, so the entries are shown directly.
void ResourceBrowser::ClearSearch()
{
    if (search_.GetText().IsEmpty())
        ShowEntries();
    else
        search_.SetText({});
}

// The library in front, then the others of its shelf, then those of the other shelves; an entry with that very code
// wins wherever it is.
void ResourceBrowser::Search()
{
    const CString text = search_.GetText().Trimmed();
    if (!library_ || text.IsEmpty())
        return ShowEntries();
    // The matches come from the whole library, so no folder may look selected.
    folders_.ResetSelected();
    std::vector<std::pair<int, Library*>> places{{tabs_.GetSelectedIndex(), library_}};
    for (int step = 0; step < std::ssize(shelves_); ++step) {
        // Starts at the front shelf and wraps round: with three shelves and the second in front,
        // the order is 1, 2, 0. Shelves other than the front one take part only if their use is
        // Plain. A library may be listed twice; the first match decides, so that does no harm.
        const int index = (tabs_.GetSelectedIndex() + step) % tabs_.GetItemCount();
        if (step > 0 && shelves_[index].use != Shelf::Use::Plain)
            continue;
        places.emplace_back(index, shelves_[index].start);
        for (Library* library : shelves_[index].libraries)
            places.emplace_back(index, library);
    }
    // The exact code is tried in all places before any looser match, so a full code in a far
    // library beats a partial hit in the near one.
    auto place = std::ranges::find_if(places, [&text](const auto& at) { return at.second->FindItemByCode(text); });
    if (place == places.end())
        place =
            std::ranges::find_if(places, [&text](const auto& at) { return !FindEntries(*at.second, text).empty(); });
    // No match at all, or one in the library in front, leaves the shelf as it is.
    if (place == places.end() || place == places.begin())
        ShowEntries();
    else
        TurnTo(place->first, place->second);
}

void ResourceBrowser::Locate(const CString& code)
{
    if (!library_ || code.IsEmpty())
        return;
    std::vector<Library*> libraries = FrontShelf()->libraries;
    // The library in front is tried first, then the others of its shelf. A code that none of them
    // has leaves the view unchanged.
    libraries.insert(libraries.begin(), library_);
    for (Library* library : libraries) {
        if (const KqResLib::IResourceItem* item = library->FindItemByCode(code)) {
            ShowLibrary(library);
            // The folder goes before the entry, because selecting a folder fills the entry list
            // anew and would lose the selection.
            folders_.SetSelectNode(folders_.FolderHolding(item->id));
            entries_.SelectEntry(item->id);
            return;
        }
    }
}

void ResourceBrowser::FocusSearch()
{
    search_.SetFocus();
    search_.SelectAll();
}

ResourceBrowser::Delivery ResourceBrowser::SelectedEntries(ResourceInputKind kind) const
{
    // Rows, ticks and kind are copied now, so the delivery does not depend on what is selected
    // later. The library is held by pointer and must still exist when the delivery is called.
    const Pick pick{kind, library_, entries_.GetSelectedEntries(), guide_.GetTicked()};
    if (pick.rows.empty())
        return {};
    return [pick, deliver = FrontShelf()->deliver, revision = revision_](IResourceInputObserver& observer) {
        // In a library that has changed meanwhile, the same rows are other entries.
        return pick.library->GetRevision() == revision && deliver(observer, pick);
    };
}

ResourceBrowser::Delivery ResourceBrowser::FocusedGuideRation() const
{
    if (!guide_.GetFocused())
        return {};
    return [ration = guide_.GetFocused()->ration](IResourceInputObserver& observer) {
        // Looked up again by library name and code at delivery, so no pointer into the library is
        // kept. If the entry is gone by then, the answer is false.
        const CommonResManager::LibraryEntry entry = ResControler::IResouceDbControler::Shared().FindEntry(
            CommonResManager::KqResourceDbType::Ration, ration.libraryName, ration.code);
        return entry && observer.OnInputBill(entry.library, entry.item->id, {ration});
    };
}

// Whoever types codes goes on with the next one, whatever the view has done with the focus.
void ResourceBrowser::Hand(const Delivery& delivery)
{
    if (!delivery)
        return;
    // onPick may destroy this window, so the reference is tested before any member is used again.
    // Whether the user was typing is noted beforehand, as the focus may have moved by then.
    const os::WindowRef alive(this);
    const bool typing = search_.HasFocus();
    onPick(delivery);
    if (alive && typing && IsVisible())
        FocusSearch();
}

} // namespace workbench
