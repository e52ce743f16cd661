// DamagedData: the shipped data with one file damaged, which the program reads for as long as this lives. Everything
// else links to the shipped files, so that it costs little to make.
#pragma once

#include "support/temporary_folder.h"

#include <optional>
#include <string>

class DamagedData {
public:
    // The file is named as in the data folder, as "rules/a.xml"; without bytes a folder stands in its place.
    DamagedData(const CString& file, const std::optional<std::string>& bytes);
    DamagedData(const DamagedData&) = delete;
    DamagedData& operator=(const DamagedData&) = delete;
    ~DamagedData();

    CString Path(const CString& file) const { return folder_.Path(file); }

private:
    CString shipped_;
    TemporaryFolder folder_;
};
