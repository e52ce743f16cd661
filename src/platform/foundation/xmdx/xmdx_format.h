// What the xmdx reader and writer agree on; see docs/xmdx.md.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

namespace trelvo::access::xmdx {

static_assert(std::endian::native == std::endian::little, "doubles and UTF-16 are copied as they lie in memory");

inline constexpr std::string_view kSignature = "XMDX";
inline constexpr char kVersion = 1;

inline constexpr char kBeginElement = 1;
inline constexpr char kEndElement = 0;

// An attribute begins with one number: its name, and its type in the low bits.
inline constexpr int kTypeBits = 3;
inline constexpr std::uint32_t kTypeMask = (1U << kTypeBits) - 1;

// The low bit of a wide text's length: two bytes for each character, not one.
inline constexpr std::uint32_t kTwoByteText = 1;

// Numbers take seven bits of each byte, the lowest first; the top bit says that more follow.
inline constexpr int kNumberBitsPerByte = 7;
inline constexpr std::uint32_t kMoreBytes = 0x80;
inline constexpr std::size_t kMaxNumberSize = 5;

// For bytes that have been checked.
inline std::uint32_t TakeNumber(const char*& in)
{
    std::uint32_t number = 0;
    for (int shift = 0;; shift += kNumberBitsPerByte) {
        const std::uint32_t byte = static_cast<std::uint8_t>(*in++);
        number |= (byte & ~kMoreBytes) << shift;
        if (byte < kMoreBytes)
            return number;
    }
}

// Callers walk trees by recursion, in either form of document.
inline constexpr std::size_t kMaxDepth = 256;
inline constexpr std::size_t kMaxDocumentSize = std::size_t{1} << 30;

} // namespace trelvo::access::xmdx
