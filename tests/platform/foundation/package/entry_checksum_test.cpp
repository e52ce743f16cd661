/*
 * Holds EntryChecksum to zlib's CRC-32, which serves as the reference for many lengths, alignments
 * and byte patterns, and to one fixed value.
 */
#include "platform/foundation/package/entry_checksum.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>

using namespace trelvo::access;

namespace {

std::uint32_t ZlibChecksum(std::string_view bytes)
{
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

// Every length around the sizes where the folding changes its steps, from every alignment, of bytes that are random,
// all ones or all zeros.
TEST(EntryChecksum, IsZlibsChecksumForAnyLengthAndAlignment)
{
    // The fixed seed repeats the same bytes on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::string bytes(4096 + 64, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    const std::string ones(300, '\xFF'), zeros(300, '\0');
    for (std::size_t size = 0; size <= 300; ++size) {
        // Sixteen consecutive offsets meet each alignment modulo 16, wherever the buffer starts.
        // The furthest read ends at 15 + 300, well inside the buffer.
        for (std::size_t offset = 0; offset < 16; ++offset) {
            const std::string_view part(bytes.data() + offset, size);
            ASSERT_EQ(EntryChecksum(part), ZlibChecksum(part)) << size << " bytes from " << offset;
        }
        ASSERT_EQ(EntryChecksum(std::string_view(ones).substr(0, size)), ZlibChecksum(ones.substr(0, size))) << size;
        ASSERT_EQ(EntryChecksum(std::string_view(zeros).substr(0, size)), ZlibChecksum(zeros.substr(0, size))) << size;
    }
    EXPECT_EQ(EntryChecksum(bytes), ZlibChecksum(bytes));
    // The well-known CRC-32 check value for these nine digits, independent of the zlib in use.
    EXPECT_EQ(EntryChecksum("123456789"), 0xCBF43926U);
}

} // namespace
