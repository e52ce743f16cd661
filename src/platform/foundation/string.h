// CString: the UTF-16 text of the whole system.
#pragma once

#include <compare>
#include <concepts>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

class CString;

// One argument of CString::Format. It knows its own type, so a wrong conversion letter cannot misread it.
class FormatArgument {
public:
    FormatArgument(const CString& text);
    FormatArgument(std::u16string_view text) : kind_(Kind::Text), text_(text) {}
    FormatArgument(const char16_t* text) : FormatArgument(std::u16string_view(text ? text : u"")) {}
    FormatArgument(char16_t character) : kind_(Kind::Character), integer_(character) {}
    FormatArgument(double real) : kind_(Kind::Real), real_(real) {}
    template <std::integral T>
    FormatArgument(T integer) : kind_(Kind::Integer), integer_(static_cast<long long>(integer))
    {}

    // The text for a conversion letter and a precision (-1: none given).
    CString ToText(char16_t conversion, int precision) const;

private:
    enum class Kind { Text, Character, Integer, Real };

    Kind kind_;
    std::u16string_view text_;
    long long integer_ = 0;
    double real_ = 0;
};

// Positions and counts are code units. They are clamped to the text, and a search that finds nothing answers -1.
class CString {
public:
    CString() = default;
    CString(const char16_t* text) : text_(text ? text : u"") {}
    CString(std::u16string_view text) : text_(text) {}
    CString(std::u16string text) : text_(std::move(text)) {}
    // From UTF-8. Prefer u"…" wherever it runs often.
    CString(const char* utf8);
    explicit CString(char16_t character, int count = 1);

    // Ill-formed input becomes U+FFFD, in both directions.
    static CString FromUtf8(std::string_view utf8);
    std::string ToUtf8() const;

    // Takes %s %c %d %i %u %x %X %f and %% with the flags - and 0, a width and a precision. %f rounds decimally.
    template <class... Arguments>
    static CString Format(std::u16string_view format, const Arguments&... arguments)
    {
        return FormatList(format, {FormatArgument(arguments)...});
    }
    static CString FormatList(std::u16string_view format, std::initializer_list<FormatArgument> arguments);

    std::u16string_view View() const { return text_; }
    operator std::u16string_view() const { return text_; }
    const char16_t* GetString() const { return text_.c_str(); }
    int GetLength() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    // 0 outside the text.
    char16_t operator[](int index) const { return index >= 0 && index < GetLength() ? text_[index] : u'\0'; }
    auto begin() const { return text_.begin(); }
    auto end() const { return text_.end(); }

    int Find(std::u16string_view part, int from = 0) const;
    int Find(char16_t character, int from = 0) const;
    int FindOneOf(std::u16string_view characters) const;
    int ReverseFind(char16_t character) const;
    bool Contains(std::u16string_view part) const { return Find(part) >= 0; }
    bool Contains(char16_t character) const { return Find(character) >= 0; }
    bool StartsWith(std::u16string_view prefix) const { return text_.starts_with(prefix); }
    bool EndsWith(std::u16string_view suffix) const { return text_.ends_with(suffix); }
    int CompareNoCase(std::u16string_view other) const;

    [[nodiscard]] CString Left(int count) const;
    [[nodiscard]] CString Right(int count) const;
    [[nodiscard]] CString Mid(int first) const;
    [[nodiscard]] CString Mid(int first, int count) const;
    // Trimming takes off white space, the full-width blank included.
    [[nodiscard]] CString Trimmed() const;
    [[nodiscard]] CString TrimmedLeft() const;
    [[nodiscard]] CString TrimmedRight() const;
    [[nodiscard]] CString Upper() const;
    [[nodiscard]] CString Lower() const;
    [[nodiscard]] CString Replaced(std::u16string_view from, std::u16string_view to) const;
    // Every part, empty ones too; the empty text has none.
    [[nodiscard]] std::vector<CString> Split(char16_t separator) const;
    static CString Join(const std::vector<CString>& parts, std::u16string_view separator);

    void Empty() { text_.clear(); }
    CString& operator+=(std::u16string_view tail);
    CString& operator+=(char16_t character);

    friend CString operator+(CString head, std::u16string_view tail) { return std::move(head += tail); }
    friend CString operator+(CString head, char16_t tail) { return std::move(head += tail); }

    // Code unit by code unit, case included.
    bool operator==(const CString&) const = default;
    std::strong_ordering operator<=>(const CString&) const = default; // NOLINT(modernize-use-nullptr)
    bool operator==(const char16_t* other) const { return text_ == (other ? other : u""); }
    bool operator==(std::u16string_view other) const { return text_ == other; }

private:
    std::u16string text_;
};

inline FormatArgument::FormatArgument(const CString& text) : FormatArgument(text.View()) {}

// Writes UTF-8.
std::ostream& operator<<(std::ostream& stream, const CString& text);
void PrintTo(const CString& text, std::ostream* stream);

template <>
struct std::hash<CString> {
    size_t operator()(const CString& text) const { return hash<u16string_view>()(text.View()); }
};
