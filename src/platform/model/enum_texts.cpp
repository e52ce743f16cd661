/*
 * Searches a table of enumeration texts from front to back in either direction; the first match
 * decides, so the order of entries matters.
 */
#include "platform/model/enum_texts.h"

namespace VrQdProjectLib {

std::u16string_view TextOfValue(EnumTexts texts, int value)
{
    for (const EnumText& entry : texts) {
        if (entry.value == value)
            return entry.text;
    }
    return {};
}

const EnumText* FindEnumText(EnumTexts texts, std::u16string_view text)
{
    for (const EnumText& entry : texts) {
        if (entry.text == text)
            return &entry;
    }
    return nullptr;
}

} // namespace VrQdProjectLib
