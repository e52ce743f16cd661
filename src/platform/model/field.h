// A field of a record: the one description that drives reading, editing, copying and the file.
#pragma once

#include "platform/model/enum_texts.h"

#include <cstdint>
#include <variant>

namespace VrQdProjectLib {

class IBillNode;

enum class FieldType : std::uint8_t { Text, Number, Integer, Flag, Choice };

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

    // What the field shows, where that is worked out.
    FieldValue (*shown)(const IBillNode&) = nullptr;
    // The key of the field that takes what is typed here, where that is another.
    std::u16string_view editedAs;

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
