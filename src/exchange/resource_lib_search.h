// Finds quotas by a typed code or name: in the current library first, then in the other quota libraries.
#pragma once

#include "platform/foundation/string.h"

#include <vector>

namespace CommonResManager {
class IResourceDbObject;
}

class CResourceLibSearch {
public:
    using Library = CommonResManager::IResourceDbObject;
    // Rows of one library's record table.
    using Rows = std::vector<int>;

    struct ConfiguredLibrary {
        CString name;
        CString code; // the capitals that the library's codes begin with
    };

    // Reads the configuration. Without it no library is searched by name or by a lettered code.
    CResourceLibSearch();

    const std::vector<ConfiguredLibrary>& GetConfiguredLibraries() const { return configured_; }
    // Why the configuration could not be read, with its path; empty when it was read.
    const CString& GetConfigError() const { return configError_; }

    // `current` is tried first, or `fallback` when it is null, and is left naming the library that the results belong
    // to. `completed` is searched for in place of `typed` unless it is empty. A text that begins with `prefixLength`
    // capitals from B to Y is looked for only in the libraries configured with them, and one that begins with a number
    // other than 0 only in the first library tried.
    bool SearchByCode(Library*& current, Library* fallback, const CString& typed, const CString& completed,
                      Rows& results, int prefixLength);
    // Finds the names that contain each of the blank-separated words.
    bool SearchByName(Library*& current, Library* fallback, const CString& typed, Rows& results) const;

    // These append the matches in one library, and answer whether a search ends there.
    bool MatchCodeInLibrary(const Library* library, const CString& text, Rows& results) const;
    bool MatchNameInLibrary(const Library* library, const CString& text, Rows& results) const;

private:
    void LoadConfig();
    const ConfiguredLibrary* FindConfigured(const Library& library) const;
    bool MayHoldCode(const Library& library, const CString& capitals) const;

    std::vector<ConfiguredLibrary> configured_;
    CString configError_;
    int prefixLength_ = 2;
};

// What the user is told of a configuration that could not be read; empty when it was read.
CString UnreadableSearchConfiguration(const CResourceLibSearch& search);

// Whether the text ends as a code does.
bool EndsWithDigitOrDash(const CString& text);

// Completes a short code from the one above it: after "YX1-5", "12" is "YX1-12", and "3-12" with a `count` of 2 is
// "YX3-12". Empty when the typed text does not begin with a number other than 0.
CString CompleteCodeFromPrevious(const CString& previous, const CString& typed, int count);
