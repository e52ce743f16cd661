// What the fuzzing programs share: the input as a text, and a file to hand it over where a reader takes a path.
#pragma once

#include "platform/foundation/files.h"
#include "platform/foundation/string.h"

#include <cstdint>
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
