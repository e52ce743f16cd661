// The stock widgets: buttons, labels, text boxes, combo boxes, group boxes and progress bars.
// Setters send no selection event; only what the user does is a selection.
#pragma once

#include "platform/os/controls.h"
#include "platform/toolkit/widgets/composite.h"

namespace rcp::swt::widgets {

// A stock control with a text. In captions '&' marks the mnemonic.
class TextControl : public Control {
public:
    void setText(const CString& text);
    CString getText() const;

protected:
    using Control::Control;
};

// SWT::CHECK, SWT::RADIO, or else a push button. A radio button that the user chooses clears the others of its
// composite; the one that loses the selection sends a selection event too, and first.
class Button : public TextControl {
public:
    explicit Button(ParentRef parent, int style = SWT::PUSH) : TextControl(parent, style) {}

    // Selecting a radio button clears the others of its group; clearing it leaves none selected.
    void setSelection(bool selected);
    bool getSelection() const;
    void setImage(const os::Image& image);
    // Enter in the dialog presses it.
    void makeDefault();

protected:
    void createHandle() override;

private:
    os::Button* native() const;
    bool isRadio() const { return getStyle() & SWT::RADIO; }
    std::vector<trelvo::share_ptr<Button>> clearOtherRadios();
    void clicked();
};

// A text (SWT::LEFT, CENTER or RIGHT, and WRAP) or a picture; with SWT::SEPARATOR a line.
class Label : public TextControl {
public:
    explicit Label(ParentRef parent, int style = SWT::NONE) : TextControl(parent, style) {}

    void setImage(const os::Image& image);

protected:
    void createHandle() override;
    os::Size computeContentSize(int widthHint) const override;
    bool takesFocus() const override { return false; }
};

// One line, or several with SWT::MULTI, WRAP or V_SCROLL; SWT::READ_ONLY and PASSWORD.
// Every change of its text, also by setText, is a modify event. Enter in one line is a default selection.
class Text : public TextControl {
public:
    explicit Text(ParentRef parent, int style = SWT::BORDER) : TextControl(parent, style) {}

    void addModifyListener(const trelvo::share_ptr<event::ModifyListener>& listener);
    void selectAll();
    void setEditable(bool editable);
    // A grey hint in an empty one-line box.
    void setMessage(const CString& hint);
    // For an input filter to hook into; null unless it is created.
    os::TextBox* getTextBox() const;

protected:
    void createHandle() override;
};

// Takes typed text too, unless SWT::READ_ONLY. setText selects the item with that text.
class Combo : public TextControl {
public:
    explicit Combo(ParentRef parent, int style = SWT::READ_ONLY) : TextControl(parent, style) {}

    void addModifyListener(const trelvo::share_ptr<event::ModifyListener>& listener);
    // Answers the index. Adding items selects none of them.
    int add(const CString& item, const os::Image& image = {});
    void setItems(const std::vector<CString>& items);
    void removeAll();
    int getItemCount() const;
    CString getItem(int index) const;
    // -1 is none, in all three.
    int indexOf(const CString& item) const;
    void select(int index);
    int getSelectionIndex() const;

protected:
    void createHandle() override;

private:
    os::ComboBox* native() const;
};

// A titled frame around its children.
class Group : public Composite {
public:
    using Composite::Composite;

    void setText(const CString& title);
    CString getText() const;
    os::Rect getClientArea() const override;

protected:
    void createHandle() override;
    os::Size computeContentSize(int widthHint) const override;

private:
    os::GroupBox::Insets insets() const;
};

class ProgressBar : public Control {
public:
    explicit ProgressBar(ParentRef parent, int style = SWT::NONE) : Control(parent, style) {}

    // 0 to 100 at first.
    void setRange(int minimum, int maximum);
    void setSelection(int position);
    int getSelection() const;

protected:
    void createHandle() override;
    bool takesFocus() const override { return false; }

private:
    os::ProgressBar* native() const;
};

} // namespace rcp::swt::widgets
