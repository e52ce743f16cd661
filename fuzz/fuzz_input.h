// What the fuzzing programs share: the input as a text, a file to hand it over where a reader takes a path, and the
// packages made of a sample with one entry changed.
#pragma once

#include "platform/foundation/files.h"
#include "platform/foundation/package/file_package.h"
#include "platform/foundation/paths.h"
#include "platform/foundation/string.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string_view>
#include <unistd.h>

inline std::string_view BytesOf(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// The input's first line and the rest, as texts.
inline std::pair<CString, CString> SplitFirstLine(std::string_view bytes)
{
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos)
        return {CString::FromUtf8(bytes), {}};
    return {CString::FromUtf8(bytes.substr(0, end)), CString::FromUtf8(bytes.substr(end + 1))};
}

// A folder of this process's own, below the temporary folder.
inline const CString& ScratchFolder()
{
    static const CString folder = [] {
        const char* base = std::getenv("TMPDIR");
        CString path = CString::FromUtf8(std::string(base ? base : "/tmp") + "/fuzz-" + std::to_string(::getpid()));
        trelvo::commkit::CFileToolkit::CreateDirectoryW(path);
        return path;
    }();
    return folder;
}

// The bytes of a file, as they stand when they are a zip package. Otherwise the input is one entry of the shipped
// package `sample` (below the data folder), its name on the first line, so that the fuzzer gets past the package's
// checksums into the entries themselves. Empty for an input of one line.
inline std::string PackageOfInput(std::string_view bytes, std::u16string_view sample)
{
    using namespace trelvo::access;
    if (bytes.starts_with("PK"))
        return std::string(bytes);
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos)
        return {};
    static std::map<std::u16string, std::vector<std::pair<CString, std::string>>> samples;
    auto [found, isNew] = samples.try_emplace(std::u16string(sample));
    if (isNew) {
        CFilePackage package;
        if (!package.Open(trelvo::commkit::CLibToolkit::GetAppModulePath() + CString(sample)))
            std::abort();
        for (const PackageEntry& entry : package.GetEntries()) {
            CString error;
            found->second.emplace_back(entry.name, *package.OpenEntry(entry)->ReadAll(error));
        }
    }
    const CString name = CString::FromUtf8(bytes.substr(0, end));
    const std::string_view changed = bytes.substr(end + 1);
    CFilePackageWriter package;
    bool replaced = false;
    for (const auto& [entry, original] : found->second) {
        replaced = replaced || entry == name;
        package.AddEntry(entry, entry == name ? std::string(changed) : original);
    }
    if (!replaced)
        package.AddEntry(name, std::string(changed));
    return package.ToBytes().value_or(std::string());
}

// The package of the input written to a file of that name in the scratch folder; empty when there is none.
inline CString WritePackageOfInput(const std::uint8_t* data, std::size_t size, std::u16string_view sample,
                                   std::u16string_view fileName)
{
    const std::string file = PackageOfInput(BytesOf(data, size), sample);
    if (file.empty())
        return {};
    const CString path = ScratchFolder() + u"/" + CString(fileName);
    trelvo::commkit::CFileToolkit::WriteFile(path, file);
    return path;
}
