// A resource library as the text records of its file (see docs/libraries.md).
#pragma once

#include "platform/libraries/resource_db.h"
#include "platform/libraries/text_records.h"

#include <functional>

namespace CommonResManager {

struct LibraryEntry;

// Finds the entry that another one refers to by its code.
using EntryFinder = std::function<LibraryEntry(KqResourceDbType type, const CString& code)>;

// Adds the folders and entries to the library. Throws a trelvo::Exception that names the faulty line.
void ReadLibraryRecords(IResourceDbObject& library, const std::vector<vrqd::TextRecord>& records,
                        const EntryFinder& find);

std::vector<vrqd::TextRecord> LibraryToRecords(const IResourceDbObject& library);

} // namespace CommonResManager
