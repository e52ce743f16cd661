/*
 * Converts, orders and checks Chinese and typed text. The width, pinyin and formula conversions go
 * through Mapped, which replaces one code unit by one, so lengths and positions hold. The ICU
 * collator and transliterator are built on first use, kept in function-local statics and shared by
 * all callers; if ICU cannot create one, Checked throws a trelvo::Exception. The checks of typed
 * text work on ASCII letters and digits, so full-width input must be converted before it can pass
 * them.
 */
#include "platform/foundation/text.h"

#include "platform/foundation/exception.h"

#include <unicode/coll.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace {

constexpr std::u16string_view kDigits = u"0123456789";

bool IsDigit(char16_t character) { return character >= u'0' && character <= u'9'; }

bool IsLetter(char16_t character)
{
    return (character >= u'A' && character <= u'Z') || (character >= u'a' && character <= u'z');
}

template <class Map>
CString Mapped(std::u16string_view text, Map map)
{
    std::u16string mapped(text);
    std::transform(mapped.begin(), mapped.end(), mapped.begin(), map);
    return mapped;
}

// The full-width forms lie at a fixed distance from ! to ~, so one subtraction serves them all: Ａ
// (U+FF21) is 0x20 past ！ and lands 0x20 past !, on A. The wide blank lies outside that range and
// needs its own case.
char16_t HalfWidth(char16_t character)
{
    if (character == u'\u3000')
        return u' ';
    return character >= u'！' && character <= u'～' ? static_cast<char16_t>(character - u'！' + u'!') : character;
}

template <class T>
std::unique_ptr<T> Checked(T* created, UErrorCode status)
{
    // Takes ownership before the status is looked at, so nothing leaks when this throws. ICU
    // warnings are no failure and pass.
    std::unique_ptr<T> owned(created);
    if (U_FAILURE(status))
        throw trelvo::Exception(CString(u"无法加载中文语言数据：") + CString(u_errorName(status)));
    return owned;
}

std::unique_ptr<icu::Collator> NewNaturalCollator()
{
    UErrorCode status = U_ZERO_ERROR;
    // Created in a statement of its own: arguments are evaluated in no set order, so inside the
    // call to Checked the status could be copied before createInstance had set it.
    icu::Collator* created = icu::Collator::createInstance(icu::Locale::getChina(), status);
    auto collator = Checked(created, status);
    collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    // Secondary strength keeps accents apart but ignores case and width, so a result of 0 does not
    // mean that the texts are identical.
    collator->setStrength(icu::Collator::SECONDARY);
    // The Chinese rules put Chinese first; a list of codes and names reads better with Latin letters first.
    collator->setReorderCodes(nullptr, 0, status);
    return collator;
}

// Transliteration is slow, so each character goes through it once.
class PinyinTable {
public:
    PinyinTable()
    {
        UErrorCode status = U_ZERO_ERROR;
        auto* created = icu::Transliterator::createInstance("Han-Latin; Latin-ASCII; Upper", UTRANS_FORWARD, status);
        transliterator_ = Checked(created, status);
    }

    char16_t InitialOf(char16_t character)
    {
        // Guards the map and the transliterator alike, since one table serves all threads.
        const std::lock_guard lock(mutex_);
        // A new entry starts as the character itself, so one without a Latin reading is returned
        // unchanged and remembered as well.
        const auto [entry, isNew] = initials_.try_emplace(character, character);
        if (isNew) {
            // For 混 the transliterator gives HUN, of which only the H is kept.
            icu::UnicodeString pinyin(character);
            transliterator_->transliterate(pinyin);
            if (IsLetter(pinyin.charAt(0)))
                entry->second = pinyin.charAt(0);
        }
        return entry->second;
    }

private:
    std::mutex mutex_;
    std::unique_ptr<icu::Transliterator> transliterator_;
    std::unordered_map<char16_t, char16_t> initials_;
};

} // namespace

namespace trelvo::commkit {

int CompareNatural(std::u16string_view a, std::u16string_view b)
{
    // Initialised once even when threads race for it; if creation throws, the next call tries
    // again.
    static const auto collator = NewNaturalCollator();
    UErrorCode status = U_ZERO_ERROR;
    return collator->compare(a.data(), static_cast<int32_t>(a.size()), b.data(), static_cast<int32_t>(b.size()),
                             status);
}

CString PinyinInitials(std::u16string_view text)
{
    static PinyinTable table;
    return Mapped(text, [](char16_t character) {
        // Halves of a surrogate pair are not ideographic by themselves, so characters beyond the
        // 16-bit range stay as they are.
        return u_hasBinaryProperty(character, UCHAR_IDEOGRAPHIC) ? table.InitialOf(character) : character;
    });
}

CString FromGbk(std::string_view bytes)
{
    const icu::UnicodeString text(bytes.data(), static_cast<int32_t>(bytes.size()), "GBK");
    return std::u16string_view(text.getBuffer(), text.length());
}

} // namespace trelvo::commkit

namespace bill::toolkit {

CString CCommonToolkit::DBCtoSBCEx(std::u16string_view text) { return Mapped(text, HalfWidth); }

bool CCommonToolkit::HasFormulaRight(std::u16string_view code)
{
    const auto isLetterOrDigit = [](char16_t character) { return IsLetter(character) || IsDigit(character); };
    // The empty test comes first because front() needs a character. C30 passes; 30C and C-1 do
    // not.
    return code.empty() || (IsLetter(code.front()) && std::all_of(code.begin(), code.end(), isLetterOrDigit));
}

bool CCommonToolkit::IsOnlyNum(std::u16string_view text, CString& refusal)
{
    // True for the empty text as well; refusal is then left as it was.
    if (std::all_of(text.begin(), text.end(), IsDigit))
        return true;
    refusal = u"只能输入数字，请重新输入。";
    return false;
}

bool CCommonToolkit::CheckIsNumber(std::u16string_view text, bool allowEmpty)
{
    return text.empty() ? allowEmpty : trelvo::commkit::CStringToolkit::ParseNumber(text).has_value();
}

bool CCommonToolkit::CheckValidate(std::u16string_view text, std::u16string_view forbidden,
                                   void (*report)(const CString& message))
{
    if (text.find_first_of(forbidden) == text.npos)
        return true;
    report(CString::Format(u"输入内容不能包含以下字符：%s", forbidden));
    return false;
}

int CCommonToolkit::GetFirstNumPosition(const CString& text) { return text.FindOneOf(kDigits); }

} // namespace bill::toolkit

CString VrCommonLib::ReplaceFomulaSymbol(std::u16string_view text)
{
    // The two strings run in parallel: a character's index here picks its replacement there, so ×
    // and ＊ both give *. They must keep equal length and order when one is extended.
    constexpr std::u16string_view kWritten = u"＋－＊×／÷（）．";
    constexpr std::u16string_view kMeant = u"+-**//().";
    return Mapped(text, [=](char16_t character) {
        const size_t index = kWritten.find(character);
        return index == kWritten.npos ? character : kMeant[index];
    });
}
