// Short runs of characters moved in whole words, never one byte past their end: digit
// characters held in registers (first character in the lowest byte) and copies of up to
// 32 bytes. The general form builds its layout from them with stores alone, since
// loading back characters just stored two at a time stalls the processor, and a variable
// memcpy would be a library call per number.
#pragma once

#include <cstdint>
#include <cstring>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "characters packed lowest byte first");

// Sixteen characters in two words.
struct TCharWords {
  std::uint64_t Low;
  std::uint64_t High;
};

// The eight digits of value, below 10^8, with leading zeros: two lanes of four digits,
// then four lanes of two, then eight of one, each split by a multiplication.
inline std::uint64_t EightDigitChars(std::uint32_t value) {
  const std::uint64_t fours = value / 10000 | std::uint64_t{value % 10000} << 32;
  const std::uint64_t pairTens = ((fours * 10486) >> 20) & 0x0000007F0000007Full;
  const std::uint64_t pairs = pairTens | (fours - pairTens * 100) << 16;
  const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000Full;
  return (tens | (pairs - tens * 10) << 8) | 0x3030303030303030ull;
}

// The characters from `first` (0 to 16) on.
inline TCharWords CharsFrom(TCharWords chars, int first) {
  if (first >= 8) return {first == 16 ? 0 : chars.High >> (8 * (first - 8)), 0};
  if (first == 0) return chars;
  return {chars.Low >> (8 * first) | chars.High << (64 - 8 * first), chars.High >> (8 * first)};
}

template <int Bytes>
void StoreWord(std::uint64_t word, char* out) {
  std::memcpy(out, &word, Bytes);
}

// The first count (0 to 16) characters, in at most two overlapping stores.
inline char* StoreChars(TCharWords chars, int count, char* out) {
  if (count >= 8) {
    StoreWord<8>(chars.Low, out);
    StoreWord<8>(CharsFrom(chars, count - 8).Low, out + count - 8);
  } else if (count >= 4) {
    StoreWord<4>(chars.Low, out);
    StoreWord<4>(chars.Low >> (8 * (count - 4)), out + count - 4);
  } else if (count >= 2) {
    StoreWord<2>(chars.Low, out);
    StoreWord<2>(chars.Low >> (8 * (count - 2)), out + count - 2);
  } else if (count == 1) {
    *out = static_cast<char>(chars.Low);
  }
  return out + count;
}

// How many characters come before the trailing zero digits; the first must be nonzero.
inline int CountBeforeTrailingZeros(TCharWords chars) {
  const std::uint64_t zeros = 0x3030303030303030ull;
  if (chars.High != zeros) return 16 - __builtin_clzll(chars.High - zeros) / 8;
  return 8 - __builtin_clzll(chars.Low - zeros) / 8;
}

// Copies count bytes, 0 to 32, in at most two overlapping moves.
inline char* CopyShort(const char* text, int count, char* out) {
  if (count >= 16) {
    std::memcpy(out, text, 16);
    std::memcpy(out + count - 16, text + count - 16, 16);
  } else if (count >= 8) {
    std::memcpy(out, text, 8);
    std::memcpy(out + count - 8, text + count - 8, 8);
  } else if (count >= 4) {
    std::memcpy(out, text, 4);
    std::memcpy(out + count - 4, text + count - 4, 4);
  } else if (count >= 2) {
    std::memcpy(out, text, 2);
    std::memcpy(out + count - 2, text + count - 2, 2);
  } else if (count == 1) {
    *out = *text;
  }
  return out + count;
}
