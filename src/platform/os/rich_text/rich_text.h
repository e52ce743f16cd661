// Formatted text: paragraphs of styled runs, and simple tables. Lengths are twips, a twentieth of a point.
#pragma once

#include "platform/os/controls.h"

#include <variant>

namespace os {

struct RunFormat {
    CString face;       // empty: the control's
    int halfPoints = 0; // 0: the control's
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Color color = kNoColor;

    friend bool operator==(const RunFormat&, const RunFormat&) = default;
};

struct TextRun {
    CString text; // "\n" breaks the line inside the paragraph
    RunFormat format;
};

struct ParagraphFormat {
    Alignment alignment = Alignment::Left;
    int leftIndent = 0;
    int firstLineIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
};

struct Paragraph {
    std::vector<TextRun> runs;
    ParagraphFormat format;
};

struct TextTable {
    using Cell = std::vector<Paragraph>;

    std::vector<std::vector<Cell>> rows;
    // Where each column ends.
    std::vector<int> columnEdges;
};

using RichText = std::vector<std::variant<Paragraph, TextTable>>;

} // namespace os
