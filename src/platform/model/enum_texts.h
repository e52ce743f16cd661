// The texts of the model's enumerations, in both directions.
#pragma once

#include "platform/foundation/string.h"

#include <span>

namespace VrQdProjectLib {

struct EnumText {
    template <class E>
    constexpr EnumText(E enumerator, std::u16string_view name) : value(static_cast<int>(enumerator)), text(name)
    {}

    int value;
    std::u16string_view text;
};

// A value that stands twice has two spellings: both are read, the first is written.
using EnumTexts = std::span<const EnumText>;

// Empty for a value without a text.
std::u16string_view TextOfValue(EnumTexts texts, int value);
// Null for an unknown text.
const EnumText* FindEnumText(EnumTexts texts, std::u16string_view text);

template <class E>
concept NamedEnum = requires(E value)
{
    TextsOf(value);
};

template <NamedEnum E>
std::u16string_view KeyOf(E value)
{
    return TextOfValue(TextsOf(value), static_cast<int>(value));
}

template <NamedEnum E>
E EnumOfText(std::u16string_view text, E fallback)
{
    const EnumText* found = FindEnumText(TextsOf(fallback), text);
    return found ? static_cast<E>(found->value) : fallback;
}

} // namespace VrQdProjectLib

// Declares the table of an enumeration and its two converters. An unknown text gives `unknown`.
#define QD_ENUM_TEXTS(Enum, ToText, FromText, unknown)                                                                 \
    EnumTexts TextsOf(Enum);                                                                                           \
    inline CString ToText(Enum value) { return KeyOf(value); }                                                         \
    inline Enum FromText(std::u16string_view text, Enum fallback = Enum::unknown) { return EnumOfText(text, fallback); }
