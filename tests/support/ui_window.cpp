// UiWindow and UiMenu: finding things by what they show, and using them.
#include "platform/os/menu.h"
#include "platform/os/qt/input.h"
#include "platform/os/qt/menu_data.h"
#include "platform/os/qt/peer.h"
#include "platform/os/qt/tool_rows.h"
#include "support/temporary_folder.h"
#include "support/ui_input.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QToolBar>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

using ui_input::Action;
using ui_input::Fail;

namespace {

// A point on the box of a check or radio button, which may be much wider than its caption.
constexpr int kIndicatorCentre = 8;

// Strips blanks and asterisks in front, and blanks, asterisks, colons and ellipses at the end: "*
// 名称：" reads "名称", and "Open..." reads "Open". A single full stop at the end stays.
QString AsItReads(const QString& caption)
{
    static const QRegularExpression trimmings(R"(^[\s*]+|([\s*:：…]|\.\.\.)+$)");
    return os::PlainCaption(caption).remove(trimmings);
}

// Labels are padded with blanks between their characters, to line them up.
bool Reads(const QString& caption, const CString& wanted)
{
    // Both sides are trimmed alike, so a test may write the caption with or without its colon.
    // Captions that differ in nothing but blanks count as the same.
    return AsItReads(caption).remove(u' ') == AsItReads(os::ToQt(wanted)).remove(u' ');
}

// The tooltip counts as well as the text, so a tool is also found by its hint. The first match in
// the holder's order wins, and hidden actions are passed over.
QAction* FindAction(const QWidget& holder, const CString& caption)
{
    for (QAction* action : holder.actions())
        if (action->isVisible() && !action->isSeparator() &&
            (Reads(action->text(), caption) || Reads(action->toolTip(), caption)))
            return action;
    return nullptr;
}

QAction& EntryOf(const QMenu& menu, const CString& caption)
{
    QAction* action = FindAction(menu, caption);
    if (!action)
        Fail(u"the menu has no entry " + caption);
    return *action;
}

void RequireEnabled(bool enabled, const CString& what)
{
    if (!enabled)
        Fail(what + u" is disabled");
}

// Goes straight to the given menu, whichever window has the focus, and acts on the entry that was
// made active before.
void PressInMenu(QMenu& menu, Qt::Key key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&menu, &event);
}

// Hands back the bar along with the action, because the caller needs it to find where the action
// is drawn. Both pointers are null if no bar has the caption.
template <class Bar>
std::pair<QWidget*, QAction*> FindInBars(const UiWindow& window, const CString& caption)
{
    for (const Bar* bar : window.FindAll<Bar>())
        if (QAction* action = FindAction(*os::WidgetOf(*bar), caption))
            return {os::WidgetOf(*bar), action};
    return {};
}

template <class T>
UiWindow Captioned(const std::vector<T*>& windows, const CString& caption, std::size_t index)
{
    // The index counts matches, not windows, as it goes down only after Reads has agreed. With
    // index 1 and the captions OK, Cancel, OK, the first OK lowers it to 0, Cancel leaves it, and
    // the second OK is returned.
    for (const T* window : windows)
        if (Reads(os::ToQt(window->GetText()), caption) && index-- == 0)
            return *window;
    Fail(u"nothing is captioned " + caption);
}

os::Rect OnScreen(const os::Window& window)
{
    return os::Rect::At(window.ClientToScreen({}), window.GetBounds().GetSize());
}

bool IsField(const os::Window* window)
{
    return dynamic_cast<const os::TextBox*>(window) || dynamic_cast<const os::ComboBox*>(window);
}

// How far the eye travels from a label to a field; whatever is on its row comes before whatever is under it.
int DistanceFromLabel(const os::Rect& label, const os::Rect& field)
{
    // Larger than any offset expected on a screen, so that a field on the row beats one
    // underneath. For a label at left 10 and from 20 to 40 in height, a field on its row at left
    // 110 is 100 away, and one below it at top 50 is 100,030 away.
    constexpr int kFar = 100'000;
    if (field.left > label.left && field.top <= label.Center().y && label.Center().y <= field.bottom)
        return field.left - label.left;
    // A field underneath must also overlap the label sideways. One that is neither on the row nor
    // underneath gets INT_MAX, which Field takes for no field at all.
    const bool isUnder = field.top >= label.Center().y && field.left < label.right && label.left < field.right;
    return isUnder ? kFar + field.top - label.top : INT_MAX;
}

void ClickRow(QAbstractItemView& view, int row)
{
    const QModelIndex index = view.model()->index(row, 0);
    // Scrolling comes first, since the rectangle of a row out of view lies outside the viewport.
    // The intersection then keeps the click on the visible part of a row that is wider than the
    // view or cut off.
    view.scrollTo(index);
    ui_input::Click(*view.viewport(), view.visualRect(index).intersected(view.viewport()->rect()).center());
}

} // namespace

// An entry without a place in the menu's layout is left out, a separator becomes "-", and captions
// come trimmed, without their dots.
std::vector<CString> UiMenu::Entries() const
{
    std::vector<CString> entries;
    for (QAction* action : menu_->actions())
        if (!menu_->actionGeometry(action).isEmpty())
            entries.push_back(action->isSeparator() ? u"-" : os::FromQt(AsItReads(action->text())));
    return entries;
}

bool UiMenu::IsEnabled(const CString& entry) const { return EntryOf(*menu_, entry).isEnabled(); }

bool UiMenu::IsChecked(const CString& entry) const { return EntryOf(*menu_, entry).isChecked(); }

// Takes the pixel at (8, 8) of the 16-pixel picture to stand for the whole, and kNoColor if the
// entry has no picture.
os::Color UiMenu::PictureColor(const CString& entry) const
{
    constexpr int kSide = 16;
    const QIcon picture = EntryOf(*menu_, entry).icon();
    return picture.isNull() ? os::kNoColor
                            : os::FromQt(picture.pixmap(kSide).toImage().pixelColor(kSide / 2, kSide / 2));
}
bool UiMenu::HasSubmenu(const CString& entry) const { return EntryOf(*menu_, entry).menu() != nullptr; }

UiMenu UiMenu::Open(const CString& submenu) const
{
    // An action in a menu: a plain one would close the very menu that is to be used.
    const Action action(true);
    QAction& entry = EntryOf(*menu_, submenu);
    RequireEnabled(entry.isEnabled(), submenu);
    if (!entry.menu())
        Fail(submenu + u" is no submenu");
    menu_->setActiveAction(&entry);
    // Making the entry active may already have opened its submenu; the key is for the case that it
    // has not.
    if (!entry.menu()->isVisible())
        PressInMenu(*menu_, Qt::Key_Right);
    return UiMenu(*entry.menu());
}

void UiMenu::Choose(const std::vector<CString>& path) const
{
    // Opens one level and leaves the rest to that submenu: {A, B, C} opens A, then B, and presses
    // Return on C. An empty path throws at path.at(0).
    if (path.size() > 1)
        return Open(path.front()).Choose({path.begin() + 1, path.end()});
    const Action action(true);
    QAction& entry = EntryOf(*menu_, path.at(0));
    RequireEnabled(entry.isEnabled(), path[0]);
    menu_->setActiveAction(&entry);
    PressInMenu(*menu_, Qt::Key_Return);
}

// Reads the pixels back from the screen instead of painting the widget again, so whatever covers
// it is in the picture too. Settling first lets pending repaints arrive.
QImage UiWindow::Shown() const
{
    UiDriver::Settle();
    const QWidget& widget = *os::WidgetOf(Get());
    const QWidget& top = *widget.window();
    const QPoint origin = widget.mapTo(&top, QPoint());
    return QGuiApplication::primaryScreen()
        ->grabWindow(top.winId(), origin.x(), origin.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32)
        .copy();
}

// Compares the screen with a fresh painting of the widget in the same pixel format. They differ if
// a needed repaint never came or if something lies on top. An empty picture never passes.
bool UiWindow::ShowsItsWholePaint() const
{
    const QImage shown = Shown();
    return !shown.isNull() && shown == os::WidgetOf(Get())->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool UiMenu::SaveScreenshot(const CString& path) const { return menu_->grab().save(os::ToQt(path), "PNG"); }

os::Window& UiWindow::Get() const
{
    if (!window_)
        Fail(u"the window is gone");
    return *window_.Get();
}

// Keeps the order of os::AllWindows, which is therefore the order that an index in Field counts
// in.
std::vector<os::Window*> UiWindow::VisibleWindows() const
{
    UiDriver::Settle();
    std::vector<os::Window*> windows = os::AllWindows();
    std::erase_if(windows, [&](const os::Window* window) { return !Get().Contains(window) || !window->IsVisible(); });
    return windows;
}

UiWindow UiWindow::Button(const CString& caption, std::size_t index) const
{
    return Captioned(FindAll<os::Button>(), caption, index);
}

// Whatever is no text or combo box may serve as the label, except top-level windows, whose title
// could read the same. The index picks among equal labels, not among the fields near one label.
UiWindow UiWindow::Field(const CString& label, std::size_t index) const
{
    std::vector<os::Window*> labels, fields;
    std::ranges::partition_copy(VisibleWindows(), std::back_inserter(fields), std::back_inserter(labels), IsField);
    std::erase_if(labels, [](const os::Window* window) { return window == window->GetTopLevel(); });
    const os::Rect place = OnScreen(Captioned(labels, label, index).Get());
    const auto distance = [&](const os::Window* field) { return DistanceFromLabel(place, OnScreen(*field)); };
    const auto nearest = std::ranges::min_element(fields, {}, distance);
    // The test for the end must come first, as nearest points to nothing when there are no fields.
    if (nearest == fields.end() || distance(*nearest) == INT_MAX)
        Fail(u"there is no field beside " + label);
    return **nearest;
}

// Tabs that are hidden are left out, so a position in this list need not be the index in the
// control.
std::vector<CString> UiWindow::Items() const
{
    const auto& control = As<os::ItemControl>();
    const auto* tabs = qobject_cast<QTabBar*>(os::WidgetOf(control));
    std::vector<CString> items;
    for (int index = 0; index < control.GetItemCount(); ++index)
        if (!tabs || tabs->isTabVisible(index))
            items.push_back(control.GetItemText(index));
    return items;
}

bool UiWindow::Shows(const CString& text) const
{
    return std::ranges::any_of(VisibleWindows(), [&](const auto* window) { return window->GetText().Contains(text); });
}

void UiWindow::Click() const
{
    UiDriver::Settle();
    RequireEnabled(IsEnabled(), Text());
    os::Point point = Get().GetClientRect().Center();
    // The centre of a wide check box may lie on empty space beyond the caption, so the click goes
    // to the box itself.
    if (dynamic_cast<os::CheckBox*>(&Get()) || dynamic_cast<os::RadioButton*>(&Get()))
        point.x = kIndicatorCentre;
    // Asks the top-level window which widget lies at the point; it must be this one or one inside
    // it. The overloads that take a point skip this test and the one for being enabled.
    if (os::Window* top = Get().GetTopLevel();
        top != &Get() && !Get().Contains(os::WindowOf(
                             os::WidgetOf(*top)->childAt(os::ToQt(top->ScreenToClient(Get().ClientToScreen(point)))))))
        Fail(Text() + u" is covered, clipped or of size 0");
    Click(point);
}

void UiWindow::Click(os::Point point, os::Modifiers modifiers) const
{
    const Action action;
    ui_input::Click(*os::WidgetOf(Get()), os::ToQt(point), Qt::LeftButton, modifiers);
}

void UiWindow::DoubleClick(os::Point point) const
{
    const Action action;
    ui_input::Click(*os::WidgetOf(Get()), os::ToQt(point), Qt::LeftButton, {}, 2);
}

void UiWindow::RightClick(os::Point point) const
{
    const Action action;
    ui_input::Click(*os::WidgetOf(Get()), os::ToQt(point), Qt::RightButton);
}

void UiWindow::MoveMouse(os::Point point) const
{
    const Action action;
    ui_input::MoveMouse(*os::WidgetOf(Get()), os::ToQt(point));
}

void UiWindow::Wheel(int notches, os::Modifiers modifiers) const
{
    const Action action;
    QWidget* widget = os::WidgetOf(Get());
    const QPoint onScreen = widget->mapToGlobal(widget->rect().center());
    QWindow* window = widget->window()->windowHandle();
    // Addressed to the QWindow, not the widget, so that Qt itself finds the receiver under the
    // point.
    QWheelEvent event(window->mapFromGlobal(onScreen), onScreen, {}, {0, notches * os::kWheelNotch}, Qt::NoButton,
                      os::ToQt(modifiers), Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    // Calls notify directly, because sendEvent would take the spontaneous mark off again.
    qApp->notify(window, &event);
}

void UiWindow::Drag(os::Point from, const std::vector<UiSpot>& path) const
{
    const Action action;
    ui_input::DragMouse({*this, from}, path);
}

void UiWindow::Drag(os::Point from, os::Point to) const { Drag(from, std::vector<UiSpot>{{*this, to}}); }

// A path of a single spot: the target gets an enter, a move and, if it accepts both, the drop. No
// mouse button is involved.
bool UiWindow::Drop(const os::DragData& data, os::Point point) const
{
    const Action action;
    return ui_input::CarryData(data, {{*this, point}});
}

void UiWindow::Check(const CString& caption, bool checked) const
{
    // Clicks only on a difference, so asking for the state that is already there changes nothing.
    if (const UiWindow button = Button(caption); button.IsChecked() != checked)
        button.Click();
}

void UiWindow::Fill(const CString& text) const
{
    RequireEnabled(IsEnabled(), u"the field");
    // Near the left edge, where a combo box has its text and not its arrow.
    Click({kIndicatorCentre, Get().GetClientRect().Center().y});
    if (!Get().HasFocus())
        Fail(u"the field does not take the focus");
    UiDriver::Press(u"Ctrl+A");
    // The old text is selected by now, and typing replaces it. Typing nothing would leave it
    // there, so an empty text needs Backspace.
    text.IsEmpty() ? UiDriver::Press(u"Backspace") : UiDriver::Type(text);
}

void UiWindow::Choose(const CString& item) const
{
    const Action action;
    // The index comes from the control, which also counts hidden tabs, while Items decides whether
    // the user could see the item at all.
    const int index = As<os::ItemControl>().FindItem(item);
    if (std::ranges::count(Items(), item) == 0)
        Fail(u"there is no item " + item);
    RequireEnabled(IsEnabled(), u"the list of " + item);
    QWidget* widget = os::WidgetOf(Get());
    if (auto* tabs = qobject_cast<QTabBar*>(widget))
        return ui_input::Click(*tabs, tabs->tabRect(index).center());
    if (auto* list = qobject_cast<QListWidget*>(widget))
        return ClickRow(*list, index);
    auto& combo = dynamic_cast<QComboBox&>(*widget);
    if (combo.focusPolicy() != Qt::NoFocus)
        Get().SetFocus();
    if (!combo.view()->isVisible())
        combo.showPopup();
    // The list that has just popped up must be laid out before ClickRow asks where its row is.
    UiDriver::Settle();
    ClickRow(*combo.view(), index);
}

void UiWindow::ClickTab(const CString& title) const
{
    for (const os::TabBar* tabs : FindAll<os::TabBar>())
        if (std::ranges::count(UiWindow(*tabs).Items(), title) > 0)
            return UiWindow(*tabs).Choose(title);
    Fail(u"there is no tab " + title);
}

void UiWindow::ClickTool(const CString& caption) const
{
    const Action action;
    const auto [bar, tool] = FindInBars<os::ToolBar>(*this, caption);
    if (!tool)
        Fail(u"there is no tool " + caption);
    RequireEnabled(tool->isEnabled(), caption);
    if (tool->menu())
        Fail(caption + u" drops a menu down: use OpenMenu");
    // A tool that does not fit stands in the bar's overflow menu, where the bar has one.
    const auto* rows = dynamic_cast<const os::ToolRows*>(bar);
    QWidget* button = rows ? rows->WidgetFor(tool) : static_cast<QToolBar*>(bar)->widgetForAction(tool);
    // A tool without a visible button is triggered directly instead of being looked up in the
    // overflow menu.
    button->isVisible() ? ui_input::Click(*button, button->rect().center()) : tool->trigger();
}

// A missing tool gives a default ToolState and no failure, so that a test can check that a tool is
// not offered.
ToolState UiWindow::Tool(const CString& caption) const
{
    const QAction* tool = FindInBars<os::ToolBar>(*this, caption).second;
    return tool ? ToolState{true, tool->isEnabled(), tool->isChecked()} : ToolState{};
}

UiMenu UiWindow::OpenMenu(const CString& title) const
{
    const Action action;
    const auto [menuBar, inMenuBar] = FindInBars<os::MenuBar>(*this, title);
    // An entry of the menu bar goes before a tool of the same name. The first is clicked; the menu
    // of a tool is popped up at the window's corner, and only if the tool is enabled, so a
    // disabled one fails below as not opening.
    QAction* entry = inMenuBar ? inMenuBar : FindInBars<os::ToolBar>(*this, title).second;
    if (!entry || !entry->menu())
        Fail(u"there is no menu " + title);
    if (inMenuBar)
        ui_input::Click(*menuBar, static_cast<QMenuBar*>(menuBar)->actionGeometry(entry).center());
    else if (entry->isEnabled())
        entry->menu()->popup(os::ToQt(Get().ClientToScreen({})));
    if (!entry->menu()->isVisible())
        Fail(title + u" does not open");
    return UiMenu(*entry->menu());
}

// Needs at least two captions, the menu and an entry: with the menu alone, the rest is empty and
// UiMenu::Choose throws.
void UiWindow::ChooseMenu(const std::vector<CString>& path) const
{
    OpenMenu(path.at(0)).Choose({path.begin() + 1, path.end()});
}

void UiWindow::Close() const
{
    const Action action;
    QCloseEvent close;
    // The event by itself hides nothing; the window's own handler decides whether it closes.
    QApplication::sendEvent(os::WidgetOf(*Get().GetTopLevel()), &close);
}

os::Image UiWindow::Screenshot() const
{
    const TemporaryFolder folder;
    const CString path = folder.Path(u"screenshot.png");
    SaveScreenshot(path);
    return os::Image::Load(path);
}

bool UiWindow::SaveScreenshot(const CString& path) const
{
    UiDriver::Settle();
    QWidget* widget = os::WidgetOf(Get());
    const QRect place(widget->mapTo(widget->window(), QPoint()), widget->size());
    // Paints the top-level window clipped to the widget's place, so the background behind the
    // widget and siblings over it are included, but no other top-level window.
    return widget->window()->grab(place).save(os::ToQt(path), "PNG");
}
