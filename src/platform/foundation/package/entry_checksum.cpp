#include "platform/foundation/package/entry_checksum.h"

#include <zlib.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace trelvo::access {

namespace {

std::uint32_t ByZlib(std::uint32_t crc, const char* data, std::size_t size)
{
    return static_cast<std::uint32_t>(crc32_z(crc, reinterpret_cast<const Bytef*>(data), size));
}

// The fewest bytes that are worth folding: four blocks of sixteen.
constexpr std::size_t kFoldedAtLeast = 64;

#if defined(__x86_64__)
#define FOLDING [[gnu::target("pclmul,sse4.1")]]

FOLDING __m128i At(const char* data, std::size_t offset)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + offset));
}

// A lane of 128 bits moved on by the distance of which `powers` holds the two powers of x.
FOLDING __m128i Fold(__m128i lane, __m128i powers)
{
    return _mm_xor_si128(_mm_clmulepi64_si128(lane, powers, 0x00), _mm_clmulepi64_si128(lane, powers, 0x11));
}

// The checksum, neither taken nor given inverted, of `size` bytes, a multiple of 16 and at least kFoldedAtLeast. Four
// lanes of 128 bits fold the input 64 bytes at a time by carry-less multiplication, are folded into one, and that is
// reduced to 32 bits by Barrett's method. The constants are powers of x modulo the polynomial, bit-reflected.
FOLDING std::uint32_t Folded(std::uint32_t crc, const char* data, std::size_t size)
{
    const __m128i acrossFour = _mm_set_epi64x(0x1c6e41596, 0x154442bd4);
    const __m128i acrossOne = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
    const __m128i toThirtyTwo = _mm_set_epi64x(0, 0x163cd6124);
    const __m128i polynomial = _mm_set_epi64x(0x1f7011641, 0x1db710641);
    const __m128i low32 = _mm_set_epi32(0, 0, 0, -1);

    __m128i lane1 = _mm_xor_si128(At(data, 0), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i lane2 = At(data, 16), lane3 = At(data, 32), lane4 = At(data, 48);
    std::size_t offset = kFoldedAtLeast;
    for (; size - offset >= kFoldedAtLeast; offset += kFoldedAtLeast) {
        lane1 = _mm_xor_si128(Fold(lane1, acrossFour), At(data, offset));
        lane2 = _mm_xor_si128(Fold(lane2, acrossFour), At(data, offset + 16));
        lane3 = _mm_xor_si128(Fold(lane3, acrossFour), At(data, offset + 32));
        lane4 = _mm_xor_si128(Fold(lane4, acrossFour), At(data, offset + 48));
    }
    __m128i folded = _mm_xor_si128(Fold(lane1, acrossOne), lane2);
    folded = _mm_xor_si128(Fold(folded, acrossOne), lane3);
    folded = _mm_xor_si128(Fold(folded, acrossOne), lane4);
    for (; size - offset >= 16; offset += 16)
        folded = _mm_xor_si128(Fold(folded, acrossOne), At(data, offset));

    folded = _mm_xor_si128(_mm_clmulepi64_si128(acrossOne, folded, 0x01), _mm_srli_si128(folded, 8));
    folded =
        _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(folded, low32), toThirtyTwo, 0x00), _mm_srli_si128(folded, 4));
    __m128i quotient = _mm_clmulepi64_si128(_mm_and_si128(folded, low32), polynomial, 0x10);
    quotient = _mm_clmulepi64_si128(_mm_and_si128(quotient, low32), polynomial, 0x00);
    return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(folded, quotient), 1));
}

bool CanFold()
{
    static const bool can = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return can;
}
#undef FOLDING
#endif

} // namespace

std::uint32_t EntryChecksum(std::string_view bytes)
{
#if defined(__x86_64__)
    if (bytes.size() >= kFoldedAtLeast && CanFold()) {
        const std::size_t folded = bytes.size() & ~std::size_t{15};
        const std::uint32_t crc = ~Folded(~std::uint32_t{0}, bytes.data(), folded);
        return ByZlib(crc, bytes.data() + folded, bytes.size() - folded);
    }
#endif
    return ByZlib(0, bytes.data(), bytes.size());
}

} // namespace trelvo::access
