// Decimal digits of unsigned integers written straight into a caller's buffer, two at a
// time from a table and in 32-bit arithmetic wherever the value allows, so that the
// 32-bit build avoids its slow 64-bit divisions. Inline: the number texts call them once
// per value of a log.
#pragma once

#include <cstdint>
#include <cstring>

namespace decimal_digits {

struct TDigitPairs {
  char Text[200];
};

constexpr TDigitPairs MakeDigitPairs() {
  TDigitPairs pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs.Text[2 * i] = static_cast<char>('0' + i / 10);
    pairs.Text[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}

inline constexpr TDigitPairs kPairs = MakeDigitPairs();

inline constexpr std::uint32_t kPowersOfTen[10] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

}  // namespace decimal_digits

// Exactly `count` digits (0 to 9) of value, below 10^count, with leading zeros.
inline void WriteFixedDigits(std::uint32_t value, int count, char* out) {
  char* end = out + count;
  while (end - out >= 2) {
    end -= 2;
    std::memcpy(end, decimal_digits::kPairs.Text + 2 * (value % 100), 2);
    value /= 100;
  }
  if (end != out) *out = static_cast<char>('0' + value);
}

namespace decimal_digits {

inline void WritePair(std::uint32_t value, char* out) { std::memcpy(out, kPairs.Text + 2 * value, 2); }

// Four digits with leading zeros; the two pairs do not wait for each other.
inline void WriteFour(std::uint32_t value, char* out) {
  WritePair(value / 100, out);
  WritePair(value % 100, out + 2);
}

// One to four digits without leading zeros, value below 10^4.
inline char* WriteUpToFour(std::uint32_t value, char* out) {
  if (value < 100) {
    if (value < 10) {
      *out = static_cast<char>('0' + value);
      return out + 1;
    }
    WritePair(value, out);
    return out + 2;
  }
  if (value < 1000) {
    *out = static_cast<char>('0' + value / 100);
    WritePair(value % 100, out + 1);
    return out + 3;
  }
  WriteFour(value, out);
  return out + 4;
}

}  // namespace decimal_digits

// Exactly eight digits of value, below 10^8, with leading zeros.
inline void WriteEightDigits(std::uint32_t value, char* out) {
  decimal_digits::WriteFour(value / 10000, out);
  decimal_digits::WriteFour(value % 10000, out + 4);
}

// Exactly seven digits of value, below 10^7, with leading zeros.
inline void WriteSevenDigits(std::uint32_t value, char* out) {
  const std::uint32_t top = value / 10000;
  *out = static_cast<char>('0' + top / 100);
  decimal_digits::WritePair(top % 100, out + 1);
  decimal_digits::WriteFour(value % 10000, out + 3);
}

// Decimal zeros at the end of value, 1 to 99999999, without a loop.
inline int TrailingDecimalZeros(std::uint32_t value) {
  int zeros = 0;
  const bool four = value % 10000 == 0;
  value = four ? value / 10000 : value;
  zeros += four ? 4 : 0;
  const bool two = value % 100 == 0;
  value = two ? value / 100 : value;
  zeros += two ? 2 : 0;
  return zeros + (value % 10 == 0 ? 1 : 0);
}

// Copies count bytes, 0 to 32, in at most two overlapping moves and not one byte more.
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

// The digits of value without leading zeros ("0" for 0); returns the end. Split in
// groups of four so that the divisions run side by side.
inline char* WriteUnsigned32(std::uint32_t value, char* out) {
  using namespace decimal_digits;
  if (value < 10000) return WriteUpToFour(value, out);
  if (value < 100000000) {
    out = WriteUpToFour(value / 10000, out);
    WriteFour(value % 10000, out);
    return out + 4;
  }
  out = WriteUpToFour(value / 100000000, out);
  const std::uint32_t low = value % 100000000;
  WriteFour(low / 10000, out);
  WriteFour(low % 10000, out + 4);
  return out + 8;
}

inline char* WriteUnsigned(std::uint64_t value, char* out) {
  if (value <= 0xFFFFFFFFu) return WriteUnsigned32(static_cast<std::uint32_t>(value), out);
  const std::uint32_t kTenPow8 = decimal_digits::kPowersOfTen[8];
  const std::uint64_t high = value / kTenPow8;
  out = WriteUnsigned(high, out);
  WriteFixedDigits(static_cast<std::uint32_t>(value - high * kTenPow8), 8, out);
  return out + 8;
}
