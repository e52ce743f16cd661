// The checksum that a zip file keeps of each entry.
#pragma once

#include <cstdint>
#include <string_view>

namespace trelvo::access {

// As zlib's crc32 of the bytes, in a fraction of its time on processors that multiply without carries.
std::uint32_t EntryChecksum(std::string_view bytes);

} // namespace trelvo::access
