/*
 * Reads a condition by recursive descent and works out its truth on the way, from "or" through
 * "and" and brackets down to a single comparison. A slip anywhere sets a flag and drops the
 * remaining text, which ends the open levels and makes the answer false.
 */
#include "platform/foundation/formula/analysis_formula.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr int kMaxBrackets = 100;

// Evaluates while it parses. Both sides of "and" and "or" are always read, so that any slip makes the condition false.
class ConditionParser {
public:
    ConditionParser(std::u16string_view text, const CAnalysisFormula::FieldValues& fields)
        : rest_(text), fields_(fields)
    {}

    // Text left over after a complete condition makes it false too.
    bool Evaluate() { return AtEnd() || (AnyOf() && AtEnd() && !malformed_); }

private:
    bool AtEnd()
    {
        // With only blanks left the search gives npos, which the minimum turns into the whole
        // remaining length.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(u" \t\r\n\u3000"), rest_.size()));
        return rest_.empty();
    }

    // `word` is in lower case and matches either case.
    bool Accept(std::u16string_view word)
    {
        const auto matches = [](char16_t wanted, char16_t c) {
            return wanted == (c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c);
        };
        if (AtEnd() || rest_.size() < word.size() || !std::equal(word.begin(), word.end(), rest_.begin(), matches))
            return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    bool Refuse()
    {
        // With no text left every later Accept fails, so the loops above stop; the flag overrules
        // whatever they had worked out.
        malformed_ = true;
        rest_ = {};
        return false;
    }

    bool AnyOf()
    {
        bool holds = AllOf();
        while (Accept(u"or") || Accept(u"||"))
            holds |= AllOf();
        return holds;
    }

    bool AllOf()
    {
        bool holds = Term();
        while (Accept(u"and") || Accept(u"&&"))
            holds &= Term();
        return holds;
    }

    bool Term()
    {
        if (!Accept(u"(") && !Accept(u"（"))
            return Comparison();
        // Bounds the recursion, so that a long run of opening brackets cannot exhaust the stack.
        if (++depth_ > kMaxBrackets)
            return Refuse();
        const bool holds = AnyOf();
        --depth_;
        return Accept(u")") || Accept(u"）") ? holds : Refuse();
    }

    bool Comparison()
    {
        const CString left = Text();
        // "==" is tried first, or the second "=" would be left for Text to refuse.
        if (Accept(u"==") || Accept(u"="))
            return left == Text();
        if (Accept(u"<>") || Accept(u"!="))
            return left != Text();
        return Refuse();
    }

    CString Text()
    {
        if (Accept(u"[")) {
            const CString name = TakeUpTo(u']');
            return fields_ ? fields_(name) : CString();
        }
        if (Accept(u"“") && rest_.find(u'”') != std::u16string_view::npos)
            return TakeUpTo(u'”');
        Refuse();
        return {};
    }

    CString TakeUpTo(char16_t closing)
    {
        // Without a closing character this takes all the rest, and the minimum below keeps the
        // extra step over that character within the text.
        const std::u16string_view text = rest_.substr(0, rest_.find(closing));
        rest_.remove_prefix(std::min(text.size() + 1, rest_.size()));
        return CString(text);
    }

    std::u16string_view rest_;
    const CAnalysisFormula::FieldValues& fields_;
    int depth_ = 0;
    bool malformed_ = false;
};

} // namespace

CAnalysisFormula::CAnalysisFormula(CString condition, FieldValues fields)
    : condition_(std::move(condition)), fields_(std::move(fields))
{}

bool CAnalysisFormula::A_AndOr() const { return ConditionParser(condition_.View(), fields_).Evaluate(); }
