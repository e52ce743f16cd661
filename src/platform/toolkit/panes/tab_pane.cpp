/*
 * Shows one of several pages under a strip that holds tabs, or a caption, and a bar of buttons.
 * Clicks on a tab and SetSelIndex meet in select, which takes the focus off the old page, records
 * the item, lays out, focuses the new page and then sends the event. items_ and the tab bar share
 * their indexes and must change together. Items and buttons point back to the container, and these
 * pointers are cleared when they leave it, because callers may hold them longer.
 */
#include "platform/toolkit/panes/tab_pane.h"

#include "platform/os/device_context.h"
#include "platform/toolkit/graphics/theme.h"

#include <algorithm>

namespace rcp::swt::widgets {
namespace {

constexpr int kStripPadding = 5;
constexpr int kCaptionIndent = 8;

} // namespace

void CTabPaneItem::setTitle(const CString& title)
{
    title_ = title;
    if (container_)
        container_->itemChanged(*this);
}

void CTabPaneItem::setShow(bool show)
{
    // An unchanged state must not reach itemChanged, which lays out and may select another page.
    if (std::exchange(shown_, show) != show && container_)
        container_->itemChanged(*this);
}

CTabPaneButton::CTabPaneButton(CTabPaneContainer& container, bool isSeparator)
    : Widget(SWT::NONE), container_(&container), isSeparator_(isSeparator)
{
    // A button reports through its container, with its id as the event's detail. Once it has been
    // released, running it does nothing.
    item_.onRun = [this] {
        event::Event event{.detail = id_};
        if (container_)
            container_->sendEvent(SWT::Selection, event);
    };
}

void CTabPaneButton::setVisible(bool visible)
{
    if (visible == getVisible())
        return;
    item_.SetVisible(visible);
    // The bar holds just the visible buttons, so a change means filling it again.
    if (container_)
        container_->refillButtonBar();
}

void CTabPaneButton::releaseWidget()
{
    Widget::releaseWidget();
    // The pointer is cleared first, so a second release does nothing here. The erasure must
    // precede the refill, which would otherwise put this button back on the bar.
    if (CTabPaneContainer* container = std::exchange(container_, nullptr)) {
        std::erase(container->buttons_, this);
        container->refillButtonBar();
    }
}

CTabPaneContainer::CTabPaneContainer(ParentRef parent, int style) : Composite(parent, style) {}

CTabPaneContainer::~CTabPaneContainer()
{
    markDisposed();
    // After an earlier releaseWidget both lists are already empty; without one, this is what
    // clears the pointers back to this container.
    forgetItemsAndButtons();
}

void CTabPaneContainer::createHandle()
{
    Composite::createHandle();
    tabBar_.Create(getHandle());
    // A click asks for the focus to go to the page, which select grants if allowFocusClient_
    // permits it.
    tabBar_.onSelect = [this] { select(getTabItem(tabBar_.GetSelectedIndex()), true); };
    relayMouseOf(tabBar_);
    buttonBar_.Create(getHandle());
}

void CTabPaneContainer::releaseWidget()
{
    forgetItemsAndButtons();
    Composite::releaseWidget();
}

void CTabPaneContainer::forgetItemsAndButtons()
{
    RemoveAll();
    // Ends because disposing of a button takes it off the list in its releaseWidget.
    while (!buttons_.empty())
        RemoveButton(0);
}

trelvo::share_ptr<CTabPaneItem> CTabPaneContainer::InsertItem(int index, const CString& title,
                                                              const trelvo::share_ptr<Control>& page,
                                                              const os::Image& icon, int data)
{
    checkWidget();
    // Measuring and selecting use an item's page without a check, so a null one is refused here.
    if (!page)
        error(SWT::ERROR_NULL_ARGUMENT);
    if (index < 0 || index > GetItemCount())
        index = GetItemCount();

    auto item = trelvo::make_share<CTabPaneItem>();
    item->container_ = this;
    item->title_ = title;
    item->control_ = page;
    item->data_ = data;
    // No item is selected here. The first shown one appears through itemOnShow, while GetSelIndex
    // stays -1 until select has run.
    items_.insert(items_.begin() + index, item);
    tabBar_.InsertItem(index, title);
    tabBar_.SetItemImage(index, icon);
    scheduleLayout();
    return item;
}

void CTabPaneContainer::RemoveAll()
{
    // The pages remain children of the container, and the next layout hides those that no new item
    // has taken up.
    for (const ItemPtr& item : std::exchange(items_, {}))
        item->container_ = nullptr;
    selected_ = nullptr;
    tabBar_.RemoveAllItems();
    scheduleLayout();
}

trelvo::share_ptr<CTabPaneItem> CTabPaneContainer::getTabItem(int index) const
{
    return index >= 0 && index < GetItemCount() ? items_[index] : nullptr;
}

int CTabPaneContainer::indexOf(const CTabPaneItem* item) const
{
    const auto found = std::ranges::find(items_, item, &ItemPtr::get);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

CTabPaneContainer::ItemPtr CTabPaneContainer::itemOnShow() const
{
    // A fallback for the time before a selection: the first shown item, or null if there is none.
    // It does not change selected_.
    if (selected_ && selected_->shown_)
        return selected_;
    const auto first = std::ranges::find_if(items_, [](const ItemPtr& item) { return item->shown_; });
    return first == items_.end() ? nullptr : *first;
}

void CTabPaneContainer::itemChanged(CTabPaneItem& item)
{
    const int index = indexOf(&item);
    tabBar_.SetItemText(index, item.title_);
    tabBar_.SetItemVisible(index, item.shown_);
    scheduleLayout();
    redraw();
    if (selected_ != &item || item.shown_)
        return;
    // Cleared first, because select returns at once when no shown item is left, and the hidden one
    // would stay selected.
    selected_ = nullptr;
    select(itemOnShow(), false);
}

int CTabPaneContainer::GetSelIndex() const { return indexOf(selected_.get()); }

void CTabPaneContainer::SetSelIndex(int index, bool focusPage) { select(getTabItem(index), focusPage); }

void CTabPaneContainer::select(ItemPtr item, bool focusPage)
{
    if (!item || !item->shown_)
        return;
    // Moving the focus and sending the event run foreign code, which may let go of this container.
    const auto alive = keepAlive();
    focusPage = focusPage && allowFocusClient_;
    const bool aPageHasFocus = containsFocus() && !isFocusControl();
    // The focus must not stay in a page that is about to be hidden, so it is taken off now and
    // given to the new page afterwards, even if the caller did not ask. If the new page already
    // has it and no focus was requested, it stays there.
    if (item != selected_ && aPageHasFocus && (focusPage || !item->control_->containsFocus())) {
        focusPage = true;
        item = leavePage(item);
    }
    if (!item)
        return layout();

    // Compared after leavePage, during which selected_ may have changed. The layout comes next, as
    // a page has to be visible to take the focus, and the event last, so that listeners find the
    // new page in place.
    const bool changed = std::exchange(selected_, item) != item;
    layout();
    if (focusPage)
        item->control_->setFocus();
    if (changed)
        sendEvent(SWT::Selection);
}

CTabPaneContainer::ItemPtr CTabPaneContainer::leavePage(const ItemPtr& wanted)
{
    getHandle()->SetFocus();
    // What the page has just committed may have made its owner build the tabs anew.
    const auto found = std::ranges::find_if(items_, [&](const ItemPtr& item) {
        // An item that is still in the container is matched by identity, one that was removed
        // meanwhile by its title. A null answer makes select lay out and leave the selection
        // alone.
        return item->shown_ && (wanted->container_ ? item == wanted : item->title_ == wanted->title_);
    });
    return found == items_.end() ? nullptr : *found;
}

trelvo::share_ptr<CTabPaneButton> CTabPaneContainer::appendButton(bool isSeparator)
{
    checkWidget();
    // Does not refill the bar: the callers do that once the text and icon are set, since the text
    // decides the button's style.
    return buttons_.emplace_back(new CTabPaneButton(*this, isSeparator));
}

trelvo::share_ptr<CTabPaneButton> CTabPaneContainer::AddButton(const CString& text, int id, const os::Image& icon)
{
    auto button = appendButton(false);
    // Text of blanks alone becomes empty, and the button then shows just its image.
    button->item_.SetText(text.Trimmed());
    button->setId(id);
    button->setIcon(icon);
    refillButtonBar();
    return button;
}

trelvo::share_ptr<CTabPaneButton> CTabPaneContainer::AddButtonSeparator()
{
    auto separator = appendButton(true);
    refillButtonBar();
    return separator;
}

void CTabPaneContainer::RemoveButton(int index)
{
    if (index >= 0 && index < GetButtonCount())
        buttons_[index]->dispose();
}

void CTabPaneContainer::refillButtonBar()
{
    buttonBar_.Clear();
    for (const auto& button : buttons_) {
        if (!button->getVisible())
            continue;
        if (button->isSeparator_)
            buttonBar_.AddSeparator();
        else
            buttonBar_.Add(button->item_, button->item_.GetText().IsEmpty() ? os::ToolBarStyle::ImageOnly
                                                                            : os::ToolBarStyle::TextBesideImage);
    }
    scheduleLayout();
}

void CTabPaneContainer::SetUseStaticEdge(bool use)
{
    staticEdge_ = use;
    scheduleLayout();
}

int CTabPaneContainer::stripHeight() const
{
    // The highest of caption, tabs and buttons decides, so switching between tabs and caption does
    // not move the page.
    return std::max({getFont().GetLineHeight() + 2 * kStripPadding, tabBar_.GetPreferredSize().height,
                     buttons_.empty() ? 0 : buttonBar_.GetPreferredSize().height});
}

os::Rect CTabPaneContainer::getClientArea() const
{
    const int edge = staticEdge_ ? 1 : 0;
    const int top = stripHeight() + edge;
    const os::Size size = getSize();
    // With a strip of 25 and the edge, a size of 200 by 100 leaves 1, 26, 199, 99. The max calls
    // keep the rectangle from turning over when there is too little room.
    return {edge, top, std::max(edge, size.width - edge), std::max(top, size.height - edge)};
}

os::Size CTabPaneContainer::computeContentSize(int widthHint) const
{
    os::Size size{tabBar_.GetPreferredSize().width, 0};
    // Pages behind other tabs count too, so changing the tab does not change the preferred size.
    for (const ItemPtr& item : items_) {
        const os::Size page = item->control_->computeSize(widthHint);
        size = {std::max(size.width, page.width), std::max(size.height, page.height)};
    }
    const int edges = staticEdge_ ? 2 : 0;
    return {size.width + edges, size.height + edges + stripHeight()};
}

void CTabPaneContainer::layoutChildren()
{
    const ItemPtr onShow = itemOnShow();
    const int width = getSize().width;
    const int height = stripHeight();
    const int barLeft = buttons_.empty() ? width : std::max(0, width - buttonBar_.GetPreferredSize().width);
    buttonBar_.Show(!buttons_.empty());
    buttonBar_.SetBounds({barLeft, 0, width, height});
    tabBar_.Show(!showsCaption());
    // The line under the tabs, which is the last row of their bar but one, falls on the edge around the page.
    const os::Rect area = getClientArea();
    // With area.top at 26 and tabs 24 high, the bar covers rows 3 to 26. Its line is then in row
    // 25, where the paint method draws the top of the frame.
    const int foot = area.top + 1;
    tabBar_.SetBounds({0, foot - tabBar_.GetPreferredSize().height, barLeft, foot});
    if (onShow)
        tabBar_.SetSelectedIndex(indexOf(onShow.get()));

    for (const auto& page : Children(getChildren())) {
        page->setBounds(area);
        // A child that is not the page on show is hidden, even if no item holds it.
        page->setVisible(onShow && page == onShow->control_);
    }
    if (getHandle())
        getHandle()->Invalidate({0, 0, width, area.top});
}

bool CTabPaneContainer::this_WM_PAINT(os::DeviceContext& dc)
{
    const IUxGuiStyleReader& theme = graphics::currentTheme();
    dc.FillRect(os::Rect::At({}, getSize()), os::GetSysColor(os::SystemColor::ButtonFace));
    // Inflating by 1 puts the frame on the pixels that getClientArea left free around the page.
    if (staticEdge_)
        dc.FrameRect(getClientArea().Inflated(1, 1), {theme.GetColor(u"border")});
    if (const ItemPtr onShow = itemOnShow(); onShow && showsCaption()) {
        dc.SetFont(getFont().WithWeight(os::kBoldWeight));
        dc.SetTextColor(theme.GetColor(u"text"));
        // The caption ends where the buttons begin; without buttons, layoutChildren has put that
        // bar's left at the full width.
        dc.DrawText(onShow->title_, {kCaptionIndent, 0, buttonBar_.GetBounds().left, stripHeight()},
                    os::TextFormat::SingleLine | os::TextFormat::VCenter | os::TextFormat::EndEllipsis);
    }
    return true;
}

} // namespace rcp::swt::widgets
