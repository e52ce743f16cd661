// The readable text in which libraries, configuration tables and sample sources are kept (see docs/libraries.md).
#pragma once

#include "platform/foundation/string.h"

#include <memory>
#include <utility>
#include <vector>

namespace vrqd {

// One line, `tag | cell | cell | name=value`, with the lines indented under it.
struct TextRecord {
    CString tag;
    std::vector<CString> cells;
    std::vector<std::pair<CString, CString>> attributes;
    std::vector<TextRecord> children;
    int line = 0;
    // Where it was read from, which a refusal names; none for a text that was parsed as it stands.
    std::shared_ptr<const CString> file;

    // What is absent reads as the empty text, or as 0. A text that is no number is refused.
    const CString& Cell(size_t index) const;
    double NumberCell(size_t index) const;
    const CString& Attribute(const CString& name) const;
    double NumberAttribute(const CString& name) const;
    bool FlagAttribute(const CString& name) const; // "是"

    // Throws a trelvo::Exception that names this line and its file.
    [[noreturn]] void Refuse(const CString& reason) const;
};

// These throw a trelvo::Exception with a message for the user. A file that is no text is refused as a whole, so that
// no message shows its bytes.
std::vector<TextRecord> ParseTextRecords(const CString& text);
std::vector<TextRecord> ReadTextRecords(const CString& path);
// Replaces the file as a whole and makes its folder when needed.
void WriteTextRecords(const CString& path, const std::vector<TextRecord>& records);

CString FormatTextRecords(const std::vector<TextRecord>& records);

} // namespace vrqd
