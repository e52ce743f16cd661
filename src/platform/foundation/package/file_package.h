// Zip packages of named entries: project files and workbooks. An entry's name is only a key, never a path on disk.
#pragma once

#include "platform/foundation/string.h"
#include "platform/foundation/xmdx/data_stream.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace trelvo::access {

struct PackageEntry {
    CString name;
    std::uint64_t size = 0; // when inflated
};

// An open package holds the file's bytes, so it stays readable when the file is replaced or deleted. Several threads
// may read entries at once.
class CFilePackage {
public:
    CFilePackage();
    ~CFilePackage();

    // False for what is no zip file, is damaged, repeats a name or would inflate out of all proportion.
    bool Open(const CString& path);
    bool OpenBytes(c_buffer_ptr bytes);
    // Entries and their streams end here.
    void Close();
    const CString& GetLastError() const { return error_; }

    const std::vector<PackageEntry>& GetEntries() const { return entries_; }
    // In constant time; null when absent.
    const PackageEntry* FindEntry(const CString& name) const;
    // The stream fails when the entry turns out damaged.
    std::unique_ptr<IDataReadStream> OpenEntry(const PackageEntry& entry) const;

private:
    class Archive;
    class EntryStream;

    bool Fail(CString error);

    std::unique_ptr<Archive> archive_;
    std::vector<PackageEntry> entries_;
    CString error_;
};

// The same entries in the same order always give the same bytes.
class CFilePackageWriter {
public:
    // A name that is added twice makes the writing fail.
    void AddEntry(const CString& name, std::string bytes);

    std::optional<std::string> ToBytes();
    // Replaces the file atomically; after a failure the old file is as it was.
    [[nodiscard]] bool SaveFile(const CString& path);

    const CString& GetLastError() const { return error_; }

private:
    struct Entry {
        std::string name;
        std::string bytes;
    };

    std::vector<Entry> entries_;
    CString error_;
};

} // namespace trelvo::access
