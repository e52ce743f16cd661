// A text member that many records repeat, such as the code, name and unit of a quota's resource lines: each distinct
// text is kept once, and a record holds a pointer to it.
#pragma once

#include "platform/foundation/string.h"

namespace VrQdProjectLib {

class SharedText {
public:
    SharedText() = default;
    SharedText(std::u16string_view text) : text_(Find(text)) {}

    const CString& Get() const { return text_ ? *text_ : None(); }
    operator const CString&() const { return Get(); }

    SharedText& operator=(std::u16string_view text)
    {
        text_ = Find(text);
        return *this;
    }

private:
    // The text's one copy. Copies live as long as the process: a project meets few distinct ones, and a pointer to a
    // copy stays valid in every record, clipboard and undo step without being counted.
    static const CString* Find(std::u16string_view text);
    static const CString& None();

    // Null for the empty text.
    const CString* text_ = nullptr;
};

} // namespace VrQdProjectLib
