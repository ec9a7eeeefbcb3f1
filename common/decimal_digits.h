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

inline void WritePair(std::uint32_t value, char* out) { std::memcpy(out, kPairs.Text + 2 * value, 2); }

// Four digits with leading zeros; the two pairs do not wait for each other.
inline void WriteFour(std::uint32_t value, char* out) {
  WritePair(value / 100, out);
  WritePair(value % 100, out + 2);
}

// One to four digits without leading zeros, value below 10^4.
inline char* WriteUpToFour(std::uint32_t value, char* out) {
  if (value >= 1000) {
    WriteFour(value, out);
    return out + 4;
  }
  if (value >= 100) {
    *out = static_cast<char>('0' + value / 100);
    WritePair(value % 100, out + 1);
    return out + 3;
  }
  if (value >= 10) {
    WritePair(value, out);
    return out + 2;
  }
  *out = static_cast<char>('0' + value);
  return out + 1;
}

}  // namespace decimal_digits

// Exactly three digits of value, below 1000, with leading zeros.
inline void WriteThreeDigits(std::uint32_t value, char* out) {
  *out = static_cast<char>('0' + value / 100);
  decimal_digits::WritePair(value % 100, out + 1);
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
  const std::uint32_t kTenPow8 = 100000000;
  const std::uint64_t high = value / kTenPow8;
  const std::uint32_t low = static_cast<std::uint32_t>(value - high * kTenPow8);
  out = WriteUnsigned(high, out);
  decimal_digits::WriteFour(low / 10000, out);
  decimal_digits::WriteFour(low % 10000, out + 4);
  return out + 8;
}
