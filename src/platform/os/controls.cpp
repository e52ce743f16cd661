/*
 * Gives each control its Qt widget and translates between the two. A CreateWidget builds the
 * widget under the peer's parent, connects its signals to the control's callbacks where it has
 * some, and stores it in peer.widget; the other methods reach it through WidgetOf. While there is
 * no widget, setters do nothing and getters give a neutral answer such as empty text, 0 or -1.
 * onSelect is kept for the user's own choices: combo boxes use a signal that Qt sends only for
 * those, while lists and tab bars are changed by the program under a QSignalBlocker.
 */
#include "platform/os/controls.h"

#include "platform/os/qt/peer.h"
#include "platform/os/qt/text_boxes.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QTabBar>

namespace os {
namespace {

constexpr int kDropDownRows = 16;
constexpr int kDropDownPadding = 12;
constexpr QMargins kStatusBarMargins(8, 3, 8, 3);

// Qt reads '&' as a mnemonic only in a label with a buddy, and what follows the label may not exist yet.
class MnemonicLabel : public QLabel {
public:
    explicit MnemonicLabel(QWidget* parent) : QLabel(parent)
    {
        // Otherwise Qt would guess the format, and a text with tags in it could be shown as rich
        // text.
        setTextFormat(Qt::PlainText);
        setBuddy(new QWidget(this));
        buddy()->hide();
    }

private:
    bool event(QEvent* event) override
    {
        // QLabel would give the focus to its buddy, which here is only a hidden stand-by. The
        // target is looked up when the key is pressed, so controls added after the label are
        // found.
        Window* label = event->type() == QEvent::Shortcut ? WindowOf(this) : nullptr;
        if (label)
            label->FocusNext();
        return label || QLabel::event(event);
    }
};

class EtchedLine : public QFrame {
public:
    explicit EtchedLine(QWidget* parent) : QFrame(parent) { setFrameStyle(int{HLine} | Sunken); }

private:
    QSize sizeHint() const override { return {2, 2}; }
    // The line follows its longer side: 200 by 2 gives a horizontal line, 2 by 80 a vertical one,
    // and a square a horizontal one.
    void resizeEvent(QResizeEvent*) override { setFrameShape(height() > width() ? VLine : HLine); }
};

// Without Qt's own exclusion, a click on a checked radio button would clear it.
class SteadyRadioButton : public QRadioButton {
public:
    // This also stops Qt from clearing the neighbours when a button is checked; that now takes
    // SetChecked(false) on them.
    explicit SteadyRadioButton(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }

private:
    // Called by Qt for a click. It only ever checks, so clicking a checked button leaves it
    // checked.
    void nextCheckState() override { setChecked(true); }
};

// The list is as wide as its texts, however narrow the box.
class WideComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        // Worked out at each opening, since the items may have changed. With a widest text of 180
        // and a scroll bar of 16 the list is at least 180 + 16 + 12 = 208 wide.
        view()->setMinimumWidth(view()->sizeHintForColumn(0) + Window::GetScrollBarThickness() + kDropDownPadding);
        QComboBox::showPopup();
    }
};

template <class Widget>
void CreateButton(Peer& peer)
{
    // The clicked signal comes from the user's clicks and from Button::Click, but not from
    // SetChecked, so setting a state by program does not run onClick.
    auto* button = new Widget(peer.ParentWidget());
    QObject::connect(button, &QAbstractButton::clicked, CallbackSlot(peer, &Button::onClick));
    peer.widget = button;
}

// Qt's lists select and rewrite things as items come and go; this keeps a combo box as the user left it.
template <class Change>
void ChangeItems(QComboBox& combo, bool keepsSelection, Change change)
{
    // Qt may report a new text or index halfway through the change, so the combo box stays silent
    // until the function returns.
    const QSignalBlocker silence(combo);
    const QString text = combo.currentText();
    change();
    // Qt selects the first item put into an empty box, and a neighbour when the selected item is
    // removed. Without this a choice would appear that nobody made.
    if (!keepsSelection)
        combo.setCurrentIndex(-1);
    // Compared first, because setting the text moves the caret and drops the selection even when
    // the text is the same.
    if (combo.isEditable() && combo.currentText() != text)
        combo.setEditText(text);
}

// Tab titles are the user's words, not captions.
QString WithoutMnemonic(const CString& text) { return ToQt(text).replace("&", "&&"); }

} // namespace

void Label::CreateWidget(Peer& peer) { peer.widget = new MnemonicLabel(peer.ParentWidget()); }

void Label::SetText(const CString& text)
{
    if (auto* label = WidgetOf<QLabel>(*this))
        label->setText(ToQt(text));
}

CString Label::GetText() const { return IsWindow() ? FromQt(WidgetOf<QLabel>(*this)->text()) : CString(); }

void Label::SetImage(const Image& image)
{
    // The image is rendered for the pixel density of the label's screen, so it stays sharp when
    // the desktop is scaled. QLabel shows either a pixmap or a text, so this replaces the text.
    if (auto* label = WidgetOf<QLabel>(*this))
        label->setPixmap(QPixmap::fromImage(Render(image, image.GetSize(), label->devicePixelRatio())));
}

void Label::SetAlignment(Alignment alignment)
{
    if (auto* label = WidgetOf<QLabel>(*this))
        label->setAlignment(ToQt(alignment) | Qt::AlignVCenter);
}

void Label::SetWordWrap(bool wrap)
{
    if (auto* label = WidgetOf<QLabel>(*this))
        label->setWordWrap(wrap);
}

int Label::GetHeightForWidth(int width) const
{
    // Qt answers -1 when the height does not depend on the width; callers get 0 for that, as they
    // do without a widget.
    return IsWindow() ? std::max(0, WidgetOf(*this)->heightForWidth(width)) : 0;
}

void Separator::CreateWidget(Peer& peer) { peer.widget = new EtchedLine(peer.ParentWidget()); }

void Button::SetText(const CString& text)
{
    if (auto* button = WidgetOf<QAbstractButton>(*this))
        button->setText(ToQt(text));
}

CString Button::GetText() const { return IsWindow() ? FromQt(WidgetOf<QAbstractButton>(*this)->text()) : CString(); }

void Button::SetImage(const Image& image)
{
    if (auto* button = WidgetOf<QAbstractButton>(*this)) {
        button->setIcon(ToIcon(image));
        // Qt would otherwise scale a larger image down to the style's usual icon size.
        button->setIconSize(ToQt(image.GetSize()));
    }
}

void Button::SetChecked(bool checked)
{
    if (auto* button = WidgetOf<QAbstractButton>(*this))
        button->setChecked(checked);
}

bool Button::IsChecked() const { return IsWindow() && WidgetOf<QAbstractButton>(*this)->isChecked(); }

void Button::Click()
{
    // onClick may bury objects, even the window this button belongs to. The scope puts their
    // deletion off until click() has returned.
    const BusyScope busy;
    if (auto* button = WidgetOf<QAbstractButton>(*this))
        button->click();
}

void PushButton::CreateWidget(Peer& peer) { CreateButton<QPushButton>(peer); }

void PushButton::SetDefault(bool isDefault)
{
    auto* button = WidgetOf<QPushButton>(*this);
    if (!button)
        return;
    // Leaves this as the only default button of its window. findChildren also goes into dialogs
    // that are children of the window, and their default buttons must stay, hence the comparison
    // of windows. With false, only this button changes.
    for (QPushButton* other : button->window()->findChildren<QPushButton*>())
        if (isDefault && other->window() == button->window())
            other->setDefault(false);
    button->setDefault(isDefault);
}

void PushButton::SetFlat(bool flat)
{
    if (auto* button = WidgetOf<QPushButton>(*this))
        button->setFlat(flat);
}

void CheckBox::CreateWidget(Peer& peer) { CreateButton<QCheckBox>(peer); }

void RadioButton::CreateWidget(Peer& peer) { CreateButton<SteadyRadioButton>(peer); }

void GroupBox::CreateWidget(Peer& peer) { peer.widget = new QGroupBox(peer.ParentWidget()); }

void GroupBox::SetText(const CString& text)
{
    if (auto* box = WidgetOf<QGroupBox>(*this))
        box->setTitle(ToQt(text));
}

CString GroupBox::GetText() const { return IsWindow() ? FromQt(WidgetOf<QGroupBox>(*this)->title()) : CString(); }

// The room that the frame and the title take from the content. With a line height of 16 the second
// value is 16 + 6 + 3 = 25; without a title it is 3 like the others.
GroupBox::Insets GroupBox::GetInsets() const
{
    constexpr int kFrame = 3;
    constexpr int kUnderTitle = 6;
    const int title = GetText().IsEmpty() ? 0 : GetFont().GetLineHeight() + kUnderTitle;
    return {kFrame, title + kFrame, kFrame, kFrame};
}

void ItemControl::RemoveAllItems()
{
    // From the end, so that the indexes still to come stay valid: three items go as 2, 1, 0.
    for (int index = GetItemCount(); index-- > 0;)
        RemoveItem(index);
}

// Compares whole texts exactly. Of several equal items the first is found; ComboBox::SetText
// relies on -1 to clear the selection when there is none.
int ItemControl::FindItem(const CString& text) const
{
    for (int index = 0; index < GetItemCount(); ++index)
        if (GetItemText(index) == text)
            return index;
    return -1;
}

void ComboBox::CreateWidget(Peer& peer)
{
    auto* combo = new WideComboBox(peer.ParentWidget());
    combo->setMaxVisibleItems(kDropDownRows);
    // Otherwise Enter in an editable box would add the typed text to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Unlike Qt's default for combo boxes, this does not let the mouse wheel take the focus.
    combo->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(combo, &QComboBox::activated, CallbackSlot(peer, &ComboBox::onSelect));
    QObject::connect(combo, &QComboBox::editTextChanged, CallbackSlot(peer, &ComboBox::onChange));
    peer.widget = combo;
}

int ComboBox::InsertItem(int index, const CString& text)
{
    auto* combo = WidgetOf<QComboBox>(*this);
    if (!combo)
        return -1;
    // A negative index appends and one too large is cut back: with 3 items, -1 and 9 both give 3,
    // while 1 stays 1. The place really used is returned.
    const int place = index < 0 ? combo->count() : std::min(index, combo->count());
    ChangeItems(*combo, combo->currentIndex() >= 0, [&] { combo->insertItem(place, ToQt(text)); });
    return place;
}

void ComboBox::RemoveItem(int index)
{
    if (auto* combo = WidgetOf<QComboBox>(*this))
        ChangeItems(*combo, combo->currentIndex() >= 0 && combo->currentIndex() != index,
                    [&] { combo->removeItem(index); });
}

int ComboBox::GetItemCount() const { return IsWindow() ? WidgetOf<QComboBox>(*this)->count() : 0; }

CString ComboBox::GetItemText(int index) const
{
    return IsWindow() ? FromQt(WidgetOf<QComboBox>(*this)->itemText(index)) : CString();
}

void ComboBox::SetItemImage(int index, const Image& image)
{
    if (auto* combo = WidgetOf<QComboBox>(*this)) {
        // The box has one icon size for all items, so it only grows; a smaller image set later
        // does not shrink the earlier ones.
        combo->setIconSize(combo->iconSize().expandedTo(ToQt(image.GetSize())));
        combo->setItemIcon(index, ToIcon(image));
    }
}

void ComboBox::SetSelectedIndex(int index)
{
    if (auto* combo = WidgetOf<QComboBox>(*this))
        combo->setCurrentIndex(index);
}

int ComboBox::GetSelectedIndex() const
{
    const auto* combo = WidgetOf<QComboBox>(*this);
    // What is typed over a choice is no longer that choice.
    return combo && combo->currentText() == combo->itemText(combo->currentIndex()) ? combo->currentIndex() : -1;
}

void ComboBox::SetText(const CString& text)
{
    auto* combo = WidgetOf<QComboBox>(*this);
    if (!combo)
        return;
    // Selects the matching item, or none, without a signal; ChangeItems then puts the old text
    // back into an editable box. So the line below is the one that changes the text, and onChange
    // hears of it once, and only if it differs. A box that is not editable ignores that line and
    // shows the item found.
    ChangeItems(*combo, true, [&] { combo->setCurrentIndex(FindItem(text)); });
    combo->setEditText(ToQt(text));
}

CString ComboBox::GetText() const { return IsWindow() ? FromQt(WidgetOf<QComboBox>(*this)->currentText()) : CString(); }

void ComboBox::SetEditable(bool editable)
{
    auto* combo = WidgetOf<QComboBox>(*this);
    if (!combo)
        return;
    combo->setEditable(editable);
    if (!editable)
        return;
    // Qt makes a new line edit with a completer of its own whenever a box becomes editable, so
    // these settings are repeated each time. They need that line edit, which is why the function
    // returns early for a box that is not editable.
    combo->setCompleter(nullptr);
    // Qt's own menu and drops would put text in past OnPaste.
    combo->setContextMenuPolicy(Qt::PreventContextMenu);
    combo->lineEdit()->setAcceptDrops(false);
}

bool ComboBox::IsEditable() const { return IsWindow() && WidgetOf<QComboBox>(*this)->isEditable(); }

void ComboBox::SetEditSelection(int anchor, int caret)
{
    if (IsEditable())
        Select(*WidgetOf<QComboBox>(*this)->lineEdit(), anchor, caret);
}

void ComboBox::ShowDropDown(bool show)
{
    if (auto* combo = WidgetOf<QComboBox>(*this))
        show ? combo->showPopup() : combo->hidePopup();
}

bool ComboBox::IsDroppedDown() const { return IsWindow() && WidgetOf<QComboBox>(*this)->view()->isVisible(); }

void ListBox::CreateWidget(Peer& peer)
{
    auto* list = new QListWidget(peer.ParentWidget());
    // Lets the list measure one row and use its size for all, which fits because InsertItem gives
    // the rows their height.
    list->setUniformItemSizes(true);
    QObject::connect(list, &QListWidget::itemSelectionChanged, CallbackSlot(peer, &ListBox::onSelect));
    QObject::connect(list, &QListWidget::itemDoubleClicked, CallbackSlot(peer, &ListBox::onDoubleClick));
    peer.widget = list;
}

int ListBox::InsertItem(int index, const CString& text)
{
    constexpr int kRowPadding = 8;
    auto* list = WidgetOf<QListWidget>(*this);
    if (!list)
        return -1;
    const int place = index < 0 ? list->count() : std::min(index, list->count());
    const QSignalBlocker silence(list);
    list->insertItem(place, ToQt(text));
    // The height is taken from the font at this moment, so the font should be set before the
    // items: a line height of 16 gives rows of 24.
    list->item(place)->setSizeHint({0, GetFont().GetLineHeight() + kRowPadding});
    return place;
}

void ListBox::RemoveItem(int index)
{
    auto* list = WidgetOf<QListWidget>(*this);
    if (!list)
        return;
    // Deselected beforehand, because Qt would otherwise move the selection to a neighbouring row.
    if (index == GetSelectedIndex())
        SetSelectedIndex(-1);
    const QSignalBlocker silence(list);
    // takeItem hands the item over to the caller. For an index out of range it gives null, and
    // deleting that does nothing.
    delete list->takeItem(index);
}

int ListBox::GetItemCount() const { return IsWindow() ? WidgetOf<QListWidget>(*this)->count() : 0; }

CString ListBox::GetItemText(int index) const
{
    const QListWidgetItem* item = IsWindow() ? WidgetOf<QListWidget>(*this)->item(index) : nullptr;
    return item ? FromQt(item->text()) : CString();
}

void ListBox::SetItemImage(int index, const Image& image)
{
    if (QListWidgetItem* item = IsWindow() ? WidgetOf<QListWidget>(*this)->item(index) : nullptr)
        item->setIcon(ToIcon(image));
}

void ListBox::SetSelectedIndex(int index)
{
    if (auto* list = WidgetOf<QListWidget>(*this)) {
        const QSignalBlocker silence(list);
        list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
}

int ListBox::GetSelectedIndex() const
{
    const auto* list = WidgetOf<QListWidget>(*this);
    // Reads the selection rather than the current row, as a row can be current without being
    // selected. With nothing selected, value(0) is an invalid index, whose row is -1.
    return list ? list->selectionModel()->selectedRows().value(0).row() : -1;
}

void TabBar::CreateWidget(Peer& peer)
{
    auto* tabs = new QTabBar(peer.ParentWidget());
    tabs->setExpanding(false);
    QObject::connect(tabs, &QTabBar::currentChanged, CallbackSlot(peer, &TabBar::onSelect));
    peer.widget = tabs;
}

// Clicking a tab does not by itself take the focus from a text or combo box, so it is moved here,
// and the box loses it before the page changes. With nothing focused both casts give null and
// nothing happens.
bool TabBar::OnMouseDown(const MouseEvent&)
{
    const Window* holder = GetFocused();
    if (dynamic_cast<const TextBox*>(holder) || dynamic_cast<const ComboBox*>(holder)) {
        // A cell editor hands the focus back to its list.
        Window* parent = holder->GetParent();
        (parent && WidgetOf(*parent)->focusPolicy() != Qt::NoFocus ? parent : this)->SetFocus();
    }
    return false;
}

int TabBar::InsertItem(int index, const CString& text)
{
    auto* tabs = WidgetOf<QTabBar>(*this);
    // The first tab added becomes the current one, which Qt would report as a choice. The blocker
    // accepts null, so it may stand before the check.
    const QSignalBlocker silence(tabs);
    // Qt appends when the index is out of range, so -1 adds at the end as in the other item
    // controls.
    return tabs ? tabs->insertTab(index, WithoutMnemonic(text)) : -1;
}

void TabBar::RemoveItem(int index)
{
    if (auto* tabs = WidgetOf<QTabBar>(*this)) {
        // If the current tab goes, Qt picks another without onSelect being told; the caller has to
        // ask GetSelectedIndex and show that page. The same holds for hiding a tab in
        // SetItemVisible.
        const QSignalBlocker silence(tabs);
        tabs->removeTab(index);
    }
}

int TabBar::GetItemCount() const { return IsWindow() ? WidgetOf<QTabBar>(*this)->count() : 0; }

CString TabBar::GetItemText(int index) const
{
    return IsWindow() ? FromQt(WidgetOf<QTabBar>(*this)->tabText(index).replace("&&", "&")) : CString();
}

void TabBar::SetItemText(int index, const CString& text)
{
    if (auto* tabs = WidgetOf<QTabBar>(*this))
        tabs->setTabText(index, WithoutMnemonic(text));
}

void TabBar::SetItemImage(int index, const Image& image)
{
    if (auto* tabs = WidgetOf<QTabBar>(*this))
        tabs->setTabIcon(index, ToIcon(image));
}

void TabBar::SetItemVisible(int index, bool visible)
{
    if (auto* tabs = WidgetOf<QTabBar>(*this); tabs && tabs->isTabVisible(index) != visible) {
        const QSignalBlocker silence(tabs);
        tabs->setTabVisible(index, visible);
    }
}

void TabBar::SetSelectedIndex(int index)
{
    if (auto* tabs = WidgetOf<QTabBar>(*this)) {
        const QSignalBlocker silence(tabs);
        tabs->setCurrentIndex(index);
    }
}

int TabBar::GetSelectedIndex() const { return IsWindow() ? WidgetOf<QTabBar>(*this)->currentIndex() : -1; }

void TabBar::SetBelowPages(bool below)
{
    if (auto* tabs = WidgetOf<QTabBar>(*this))
        tabs->setShape(below ? QTabBar::RoundedSouth : QTabBar::RoundedNorth);
}

void ProgressBar::CreateWidget(Peer& peer)
{
    auto* bar = new QProgressBar(peer.ParentWidget());
    // A new QProgressBar stands below its minimum, at -1, which GetPosition would otherwise
    // return.
    bar->setValue(0);
    peer.widget = bar;
}

void ProgressBar::SetRange(int minimum, int maximum)
{
    if (auto* bar = WidgetOf<QProgressBar>(*this))
        bar->setRange(minimum, maximum);
}

void ProgressBar::SetPosition(int position)
{
    if (auto* bar = WidgetOf<QProgressBar>(*this))
        bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
}

int ProgressBar::GetPosition() const { return IsWindow() ? WidgetOf<QProgressBar>(*this)->value() : 0; }

void StatusBar::CreateWidget(Peer& peer)
{
    // A bare QLabel has no buddy, so an '&' in a message, for example in a file name, is shown as
    // it is.
    auto* label = new QLabel(peer.ParentWidget());
    label->setTextFormat(Qt::PlainText);
    label->setContentsMargins(kStatusBarMargins);
    peer.widget = label;
}

void StatusBar::SetText(const CString& text)
{
    if (auto* label = WidgetOf<QLabel>(*this))
        label->setText(ToQt(text));
}

CString StatusBar::GetText() const { return IsWindow() ? FromQt(WidgetOf<QLabel>(*this)->text()) : CString(); }

} // namespace os
