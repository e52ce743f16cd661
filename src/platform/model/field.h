// A field of a record: the one description that drives reading, editing, copying and the file.
#pragma once

#include "platform/model/enum_texts.h"
#include "platform/model/shared_text.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <variant>

namespace VrQdProjectLib {

class IBillNode;

enum class FieldType : std::uint8_t { Text, Number, Integer, Flag, Choice };

// A text member that most records leave empty, such as a row's library: it takes one pointer until it holds something.
class RareText {
public:
    const CString& Get() const
    {
        static const CString kNone;
        return text_ ? *text_ : kNone;
    }
    operator const CString&() const { return Get(); }

    RareText& operator=(CString text)
    {
        if (text.IsEmpty())
            text_.reset();
        else if (text_)
            *text_ = std::move(text);
        else
            text_ = std::make_unique<CString>(std::move(text));
        return *this;
    }

private:
    std::unique_ptr<CString> text_;
};

// Numbers that most records leave at 0, kept apart until one of them is set to another.
template <class Values>
class RareValues {
public:
    const Values& Get() const
    {
        static const Values kInitial;
        return values_ ? *values_ : kInitial;
    }

    void Set(double Values::*member, double value)
    {
        if (!values_) {
            const double initial = Values{}.*member;
            if (value == initial && std::signbit(value) == std::signbit(initial))
                return;
            values_ = std::make_unique<Values>();
        }
        values_.get()->*member = value;
    }

private:
    std::unique_ptr<Values> values_;
};

// A value exactly as it is stored. Flags (0 or 1) and choices are integers.
using FieldValue = std::variant<CString, double, std::int64_t>;

enum class FieldRole : std::uint8_t {
    Content,
    Key, // others refer to the record by it: a clone has it too, but contents are copied without it
    Id,  // every node, a clone too, has its own
};

struct Field {
    std::u16string_view key;
    FieldType type = FieldType::Text;
    FieldRole role = FieldRole::Content;
    // What a choice can be, for a drop-down list too.
    EnumTexts choices;

    // A stored field has a name in the file and is either a member or, if it is a rare text, a property of the node.
    std::string_view tag;
    FieldValue (*read)(const IBillNode&) = nullptr;
    void (*write)(IBillNode&, FieldValue&&) = nullptr;
    std::u16string_view property;
    FieldValue initial;
    // Of a field that is a plain text or number member, which a reader may fill and a writer read in place.
    CString& (*text)(IBillNode&) = nullptr;
    double& (*number)(IBillNode&) = nullptr;
    SharedText& (*shared)(IBillNode&) = nullptr;

    // What the field shows, where that is worked out.
    FieldValue (*shown)(const IBillNode&) = nullptr;
    // The key of the field that takes what is typed here, where that is another.
    std::u16string_view editedAs;
    // Whether the calculation reads it, directly or through what it derives. A change of one that feeds no figure, such
    // as a colour mark, modifies the project but leaves its figures as they were, with nothing to work out again.
    bool feedsFigures = true;

    bool IsStored() const { return !tag.empty(); }
};

// The value that a typed text stands for. A number is the text's leading number, a flag is set by "1", "是" and "计取",
// and a choice is its text or its number; an unknown choice gives the field's initial value.
FieldValue ParseFieldValue(const Field& field, const CString& text);
// Numbers without trailing zeros, flags as "1" and "0", choices by their text.
CString FieldValueToText(const Field& field, const FieldValue& value);

// A value to be exchanged into a stored field.
struct FieldChange {
    FieldChange(const Field* field, FieldValue value) : field(field), value(std::move(value)) {}

    const Field* field;
    FieldValue value;
};

} // namespace VrQdProjectLib
