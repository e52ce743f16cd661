/*
 * Puts the stock widgets on top of native controls: createHandle picks the native class from the
 * style bits and turns its callbacks into toolkit events. Until the handle exists, setters store
 * nothing and getters answer an empty string, 0, false or -1. Radio groups are worked out here by
 * walking the tree of composites, both for clicks and for setSelection. Labels and groups also
 * compute their own wanted size, from which a layout can work.
 */
#include "platform/toolkit/widgets/basic_controls.h"

#include <algorithm>

namespace rcp::swt::widgets {
namespace {

// Gathers the radio buttons of one group in child order. It goes down only into composites marked
// NO_RADIO_GROUP; the others are groups of their own.
void CollectRadios(const Composite& group, std::vector<trelvo::share_ptr<Button>>& radios)
{
    for (const auto& child : group.getChildren()) {
        const auto button = trelvo::dynamic_pointer_cast<Button>(child);
        const auto* inner = dynamic_cast<Composite*>(child.get());
        if (button && (button->getStyle() & SWT::RADIO))
            radios.push_back(button);
        else if (inner && (inner->getStyle() & SWT::NO_RADIO_GROUP))
            CollectRadios(*inner, radios);
    }
}

os::Alignment AlignmentOf(int style)
{
    // CENTER wins over RIGHT, and with neither the text goes left.
    if (style & SWT::CENTER)
        return os::Alignment::Center;
    return style & SWT::RIGHT ? os::Alignment::Right : os::Alignment::Left;
}

} // namespace

void TextControl::setText(const CString& text)
{
    requestLayout();
    if (getHandle())
        getHandle()->SetText(text);
}

CString TextControl::getText() const { return getHandle() ? getHandle()->GetText() : CString(); }

void Button::createHandle()
{
    // RADIO wins over CHECK, and a style with neither gives a push button even if PUSH is not set.
    if (isRadio())
        createNative<os::RadioButton>();
    else if (getStyle() & SWT::CHECK)
        createNative<os::CheckBox>();
    else
        createNative<os::PushButton>().SetFlat(getStyle() & SWT::FLAT);
    native()->onClick = [this] { clicked(); };
}

os::Button* Button::native() const { return static_cast<os::Button*>(getHandle()); }

void Button::clicked()
{
    // A listener may dispose this button, so the reference keeps it valid up to the last
    // sendEvent. All clearing is done before the first event: if A was on and B is clicked, A is
    // already off when its event goes out, and B's event follows.
    const auto alive = keepAlive();
    for (const auto& cleared : clearOtherRadios())
        cleared->sendEvent(SWT::Selection);
    sendEvent(SWT::Selection);
}

// Answers the radio buttons that were on, this one excepted, so that clicked can notify just
// those.
std::vector<trelvo::share_ptr<Button>> Button::clearOtherRadios()
{
    std::vector<trelvo::share_ptr<Button>> radios;
    const Composite* group = getParent();
    if (!isRadio() || !group)
        return radios;
    // Climbs out of composites that only arrange, up to the owner of the group. CollectRadios then
    // comes down again, and so finds radio buttons in neighbouring arranging composites too.
    while ((group->getStyle() & SWT::NO_RADIO_GROUP) && group->getParent())
        group = group->getParent();
    CollectRadios(*group, radios);
    // Filtering has to come before clearing, as getSelection no longer tells afterwards which ones
    // were on.
    std::erase_if(radios, [this](const auto& radio) { return radio == this || !radio->getSelection(); });
    // Passing false does not lead back into clearOtherRadios, so there is no recursion.
    for (const auto& radio : radios)
        radio->setSelection(false);
    return radios;
}

void Button::setSelection(bool selected)
{
    if (!native())
        return;
    native()->SetChecked(selected);
    // The answered list is dropped, so the cleared buttons send no selection event here.
    if (selected)
        clearOtherRadios();
}

bool Button::getSelection() const { return native() && native()->IsChecked(); }

void Button::setImage(const os::Image& image)
{
    if (native())
        native()->SetImage(image);
    requestLayout();
}

void Button::makeDefault()
{
    if (auto* push = dynamic_cast<os::PushButton*>(getHandle()))
        push->SetDefault();
}

void Label::createHandle()
{
    if (getStyle() & SWT::SEPARATOR) {
        createNative<os::Separator>();
        return;
    }
    auto& label = createNative<os::Label>();
    label.SetAlignment(AlignmentOf(getStyle()));
    label.SetWordWrap(getStyle() & SWT::WRAP);
}

void Label::setImage(const os::Image& image)
{
    // The handle may be an os::Separator, hence the checked cast.
    if (auto* label = dynamic_cast<os::Label*>(getHandle()))
        label->SetImage(image);
    requestLayout();
}

os::Size Label::computeContentSize(int widthHint) const
{
    constexpr int kLineThickness = 2;
    // This test must come first, because the static_cast below relies on the handle being an
    // os::Label.
    if (getStyle() & SWT::SEPARATOR)
        return {kLineThickness, kLineThickness};
    // With a hint of 200 the answer is 200 wide, even for a shorter text, and as high as the text
    // needs at that width.
    if (getHandle() && (getStyle() & SWT::WRAP) && widthHint != SWT::DEFAULT)
        return {widthHint, static_cast<os::Label*>(getHandle())->GetHeightForWidth(widthHint)};
    return Control::computeContentSize(widthHint);
}

void Text::createHandle()
{
    // Any one of the three bits gives the multi-line box, where alignment, PASSWORD and the
    // default selection on Enter do not apply.
    if (getStyle() & (SWT::MULTI | SWT::WRAP | SWT::V_SCROLL)) {
        auto& area = createNative<os::MultiLineEdit>();
        area.SetWordWrap(getStyle() & SWT::WRAP);
        area.SetBorder(getStyle() & SWT::BORDER);
    } else {
        auto& line = createNative<os::Edit>();
        line.SetAlignment(AlignmentOf(getStyle()));
        line.SetBorder(getStyle() & SWT::BORDER);
        line.SetPassword(getStyle() & SWT::PASSWORD);
        addListener(SWT::KeyDown, [this](event::Event& event) {
            if (event.key == os::Key::Enter)
                sendEvent(SWT::DefaultSelection);
        });
    }
    // Both kinds of box are reached through os::TextBox, so this part is shared; it needs the
    // handle made above.
    setEditable(!(getStyle() & SWT::READ_ONLY));
    getTextBox()->onChange = [this] { sendEvent(SWT::Modify); };
}

os::TextBox* Text::getTextBox() const { return static_cast<os::TextBox*>(getHandle()); }

void Text::addModifyListener(const trelvo::share_ptr<event::ModifyListener>& listener)
{
    addSwtListener(SWT::Modify, listener);
}

void Text::selectAll()
{
    if (getTextBox())
        getTextBox()->SelectAll();
}

void Text::setEditable(bool editable)
{
    if (getTextBox())
        getTextBox()->SetReadOnly(!editable);
}

void Text::setMessage(const CString& hint)
{
    if (auto* line = dynamic_cast<os::Edit*>(getHandle()))
        line->SetPlaceholder(hint);
}

void Combo::createHandle()
{
    auto& box = createNative<os::ComboBox>();
    box.SetEditable(!(getStyle() & SWT::READ_ONLY));
    box.onSelect = [this] { sendEvent(SWT::Selection); };
    box.onChange = [this] { sendEvent(SWT::Modify); };
}

os::ComboBox* Combo::native() const { return static_cast<os::ComboBox*>(getHandle()); }

void Combo::addModifyListener(const trelvo::share_ptr<event::ModifyListener>& listener)
{
    addSwtListener(SWT::Modify, listener);
}

int Combo::add(const CString& item, const os::Image& image)
{
    if (!native())
        return -1;
    // The index comes from the native box and is needed to attach the image to the right item.
    const int index = native()->AddItem(item);
    if (!image.IsNull())
        native()->SetItemImage(index, image);
    requestLayout();
    return index;
}

void Combo::setItems(const std::vector<CString>& items)
{
    // The new items replace the old ones, and they get no images.
    removeAll();
    for (const CString& item : items)
        add(item);
}

void Combo::removeAll()
{
    if (native())
        native()->RemoveAllItems();
}

int Combo::getItemCount() const { return native() ? native()->GetItemCount() : 0; }

CString Combo::getItem(int index) const { return native() ? native()->GetItemText(index) : CString(); }

int Combo::indexOf(const CString& item) const { return native() ? native()->FindItem(item) : -1; }

void Combo::select(int index)
{
    if (native())
        native()->SetSelectedIndex(index);
}

int Combo::getSelectionIndex() const { return native() ? native()->GetSelectedIndex() : -1; }

void Group::createHandle() { createNative<os::GroupBox>(); }

void Group::setText(const CString& title)
{
    if (getHandle())
        getHandle()->SetText(title);
    // The title counts towards the wanted width, so this group and its ancestors are laid out
    // again.
    scheduleLayout();
}

CString Group::getText() const { return getHandle() ? getHandle()->GetText() : CString(); }

os::GroupBox::Insets Group::insets() const
{
    return getHandle() ? static_cast<os::GroupBox*>(getHandle())->GetInsets() : os::GroupBox::Insets{};
}

os::Rect Group::getClientArea() const
{
    // With insets of 8, 20, 8 and 8, a group of 100 by 60 leaves its children the area from (8,
    // 20) to (92, 52). In a group smaller than its frame, std::max makes the area empty rather
    // than inverted.
    const auto [left, top, right, bottom] = insets();
    const os::Size size = getSize();
    return {left, top, std::max(left, size.width - right), std::max(top, size.height - bottom)};
}

os::Size Group::computeContentSize(int widthHint) const
{
    // The hint covers the whole frame, so the insets come off before the layout sees it and are
    // added again to the result: 200 with 8 on either side passes on 184. The floor of 0 also
    // matters for small hints, since 15 would otherwise become -1, which means DEFAULT.
    const auto [left, top, right, bottom] = insets();
    const os::Size inner =
        Composite::computeContentSize(widthHint == SWT::DEFAULT ? widthHint : std::max(0, widthHint - left - right));
    // The title alone, measured as a plain control.
    const int titleWidth = Control::computeContentSize(SWT::DEFAULT).width; // NOLINT(bugprone-parent-virtual-call)
    return {std::max(inner.width + left + right, titleWidth), inner.height + top + bottom};
}

void ProgressBar::createHandle() { createNative<os::ProgressBar>(); }

os::ProgressBar* ProgressBar::native() const { return static_cast<os::ProgressBar*>(getHandle()); }

void ProgressBar::setRange(int minimum, int maximum)
{
    if (native())
        native()->SetRange(minimum, maximum);
}

void ProgressBar::setSelection(int position)
{
    // The position is in the units of setRange: 50 in a range of 0 to 200 is a quarter.
    if (native())
        native()->SetPosition(position);
}

int ProgressBar::getSelection() const { return native() ? native()->GetPosition() : 0; }

} // namespace rcp::swt::widgets
