// Keeps all but numbers out of a text box: in a list's cell editor, or in any box it is attached to.
#pragma once

#include "platform/os/window.h"

namespace os {
class TextBox;
}

namespace tabrin::listctrl {

// Combined with |. Without Integer or Decimal every character is taken.
enum class EditFlags : unsigned {
    None = 0,
    Integer = 1, // digits
    Decimal = 2, // digits, one point and a leading minus
    NoMinus = 4,
};

constexpr EditFlags operator|(EditFlags a, EditFlags b) { return EditFlags(unsigned(a) | unsigned(b)); }
constexpr bool Has(EditFlags flags, EditFlags flag) { return (unsigned(flags) & unsigned(flag)) != 0; }

// Full-width digits and signs, as an input method gives them, become the ordinary ones.
class CCustomEdit : public os::WindowEvents {
public:
    // `decimals` limits the digits typed after the point; -1 does not.
    explicit CCustomEdit(EditFlags flags = EditFlags::None, int decimals = -1) : flags_(flags), decimals_(decimals) {}
    ~CCustomEdit() override;
    CCustomEdit(const CCustomEdit&) = delete;
    CCustomEdit& operator=(const CCustomEdit&) = delete;

    // Filters the box, which must have been created, until either of the two is destroyed.
    void SubclassWindow(os::TextBox& box);
    // Null when there is none.
    os::TextBox* GetTextBox() const;

    EditFlags GetEditFlags() const { return flags_; }
    void SetEditFlags(EditFlags flags) { flags_ = flags; }
    int GetDecimals() const { return decimals_; }
    void SetDecimals(int decimals) { decimals_ = decimals; }

    // Whether the character may stand anywhere at all, and whether the whole text is a number or the start of one.
    bool IsValid(char16_t character) const;
    bool IsValidText(const CString& text) const;
    // Whether the text may be all that the box holds after a paste: a whole number, not only the start of one.
    bool IsValidNumber(const CString& text) const;
    // Typed or pasted text as the box takes it.
    CString Normalised(const CString& text) const;

protected:
    bool OnTextInput(const CString& text) override;
    // Pastes the clipboard's text only when the whole of it fits and leaves a number.
    bool OnPaste() override;

private:
    bool IsNumeric() const { return Has(flags_, EditFlags::Integer | EditFlags::Decimal); }
    void Insert(const CString& text, bool leavesNumber);

    os::WindowRef box_;
    EditFlags flags_;
    int decimals_;
};

} // namespace tabrin::listctrl
