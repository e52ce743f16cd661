/*
 * Looks up quota rows by code or by name, library by library, and stops at the first library whose
 * matcher accepts the text. SearchByCode and SearchByName clear the rows and hand a matcher to
 * SearchLibraries, which moves the caller's current library to the accepted one. A list of library
 * names and code letters, read from an XML file at construction, decides where a name or a
 * lettered code is looked for. CompleteCodeFromPrevious stands apart and needs no search object.
 */
#include "exchange/resource_lib_search.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/paths.h"
#include "platform/foundation/xml/xml_document.h"
#include "platform/libraries/resource_manager.h"

#include <algorithm>
#include <functional>

using namespace CommonResManager;
using namespace trelvo::commkit;

namespace {

using Library = CResourceLibSearch::Library;

constexpr char16_t kConfigFile[] = u"PluginsConfig/KqResourceInput/资源库检索配置.xml";

bool BeginsWithNonZeroNumber(const CString& text) { return CStringToolkit::StrToInt(text) != 0; }

bool IsPrefixLetter(char16_t c) { return c >= u'B' && c <= u'Y'; }

// Tries libraries until `endsSearch` accepts one, which becomes the current library. A current library that is not
// `searchable` is passed over.
void SearchLibraries(Library*& current, bool searchable, Library* fallback,
                     const std::function<bool(const Library*)>& endsSearch)
{
    // The fallback is tried whatever its kind, since `searchable` was worked out for the library
    // it stands in for. With neither library the search ends without rows.
    if (!current) {
        current = fallback;
        searchable = true;
    }
    if (!current || (searchable && endsSearch(current)))
        return;

    const auto& others = *ResControler::IResouceDbControler::Shared().GetLibraries(KqResourceDbType::Ration);
    for (int i = 0; i < others.GetCount(); ++i) {
        Library* other = others.GetAt(i)->GetDbObject();
        // The current library was tried or passed over above. If no other library accepts,
        // `current` keeps the one it had, or the fallback.
        if (other != current && endsSearch(other)) {
            current = other;
            return;
        }
    }
}

bool IsOfType(const Library* library, KqResourceDbType type) { return library && library->GetDbType() == type; }

} // namespace

CResourceLibSearch::CResourceLibSearch() { LoadConfig(); }

void CResourceLibSearch::LoadConfig()
{
    trelvo::access::CXmlDocument document;
    const CString path = CLibToolkit::GetAppModulePath() + kConfigFile;
    if (!document.LoadFile(path))
        configError_ = CString::Format(u"无法读取资源库检索配置“%s”：%s", path, document.GetLastError());
    for (const auto& library : document.GetElementRoot()->GetChildElements())
        configured_.push_back({library->GetAttrValue(u"名称"), library->GetAttrValue(u"代码")});
}

bool CResourceLibSearch::SearchByCode(Library*& current, Library* fallback, const CString& typed,
                                      const CString& completed, Rows& results, int prefixLength)
{
    // Kept in the object because MayHoldCode reads it while the libraries are matched.
    prefixLength_ = std::max(prefixLength, 0);
    results.clear();
    if (typed.IsEmpty())
        return false;
    const CString& text = completed.IsEmpty() ? typed : completed;
    const bool holdsQuotas =
        IsOfType(current, KqResourceDbType::Ration) || IsOfType(current, KqResourceDbType::CommissioningRation);
    // A matcher that refuses a library has added no rows, so whatever `results` holds at the end
    // comes from one library.
    SearchLibraries(current, holdsQuotas, fallback,
                    [&](const Library* library) { return MatchCodeInLibrary(library, text, results); });
    return !results.empty();
}

bool CResourceLibSearch::SearchByName(Library*& current, Library* fallback, const CString& typed, Rows& results) const
{
    results.clear();
    if (typed.IsEmpty())
        return false;
    SearchLibraries(current, IsOfType(current, KqResourceDbType::Ration), fallback,
                    [&](const Library* library) { return MatchNameInLibrary(library, typed, results); });
    return !results.empty();
}

bool CResourceLibSearch::MatchCodeInLibrary(const Library* library, const CString& text, Rows& results) const
{
    const CString capitals = text.Upper();
    if (!library || !MayHoldCode(*library, capitals))
        return false;
    for (int row = 0; row < library->GetItemCount(); ++row)
        if (library->GetItem(row)->code.Contains(capitals))
            results.push_back(row);
    // A number can end the search with no rows found, which is why SearchByCode answers from the
    // rows and not from the library accepted.
    return BeginsWithNonZeroNumber(text) || !results.empty();
}

bool CResourceLibSearch::MatchNameInLibrary(const Library* library, const CString& text, Rows& results) const
{
    if (!library || !FindConfigured(*library))
        return false;
    const std::vector<CString> words = text.Split(u' ');
    for (int row = 0; row < library->GetItemCount(); ++row) {
        const CString& name = library->GetItem(row)->name;
        // The words may stand in any order and anywhere in the name.
        if (std::all_of(words.begin(), words.end(), [&](const CString& word) { return name.Contains(word); }))
            results.push_back(row);
    }
    return !results.empty();
}

const CResourceLibSearch::ConfiguredLibrary* CResourceLibSearch::FindConfigured(const Library& library) const
{
    const auto found = std::find_if(configured_.begin(), configured_.end(),
                                    [&](const ConfiguredLibrary& entry) { return entry.name == library.GetName(); });
    return found == configured_.end() ? nullptr : &*found;
}

bool CResourceLibSearch::MayHoldCode(const Library& library, const CString& capitals) const
{
    // With a length of 2, "YX1-5" gives "YX" and needs a library configured with those letters.
    // "A1-5" gives "A1", which is not made of prefix letters, so any library may hold it.
    const CString prefix = capitals.Left(prefixLength_);
    if (prefix.GetLength() < prefixLength_ || !std::all_of(prefix.begin(), prefix.end(), IsPrefixLetter))
        return true;
    const ConfiguredLibrary* entry = FindConfigured(library);
    return entry && entry->code.Contains(prefix);
}

CString UnreadableSearchConfiguration(const CResourceLibSearch& search)
{
    const CString& error = search.GetConfigError();
    return error.IsEmpty() ? error : error + u"\n\n按名称或以字母开头的编码检索资源时，将找不到资源库中的资源。";
}

bool EndsWithDigitOrDash(const CString& text)
{
    // The text must not be empty, as its last character is read directly.
    const char16_t last = text[text.GetLength() - 1];
    return (last >= u'0' && last <= u'9') || last == u'-';
}

CString CompleteCodeFromPrevious(const CString& previous, const CString& typed, int count)
{
    // For "3-12" the digits are tested joined, as "312". A count of 2 then takes "YX" from "YX1-5"
    // and gives "YX3-12". A previous code without a dash goes on to the last line.
    if (const int dash = typed.Find(u'-'); dash > 0) {
        if (!BeginsWithNonZeroNumber(typed.Left(dash) + typed.Mid(dash + 1)))
            return {};
        if (previous.Contains(u'-'))
            return previous.Left(count) + typed;
    }
    // After "YX1-5", "12" keeps "YX1-", the part up to and including the dash.
    return BeginsWithNonZeroNumber(typed) ? previous.Left(previous.Find(u'-') + 1) + typed : CString();
}
