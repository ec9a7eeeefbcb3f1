// The exact leading digits of a 32-bit float, by integer arithmetic alone: 32 x 32 -> 64
// bit products and shifts, so that the 32-bit build runs it as fast and as exactly as the
// 64-bit one. A float is m x 2^e with m below 2^24; its sixteen leading digits are
// floor(m x 2^e / 10^k) for the k that leaves sixteen or seventeen of them.
#include <cstring>

#include "common/leading_digits.h"

namespace {

constexpr int kMaxPow5 = 60;  // 10^-60 scales the smallest subnormal to sixteen digits
constexpr int kPow5Limbs = 5;  // 5^60 < 2^140

struct TPow5Table {
  std::uint32_t Limbs[kMaxPow5 + 1][kPow5Limbs];
  int Count[kMaxPow5 + 1];  // limbs in use
};

constexpr TPow5Table MakePow5Table() {
  TPow5Table table{};
  table.Limbs[0][0] = 1;
  table.Count[0] = 1;
  for (int j = 1; j <= kMaxPow5; ++j) {
    std::uint64_t carry = 0;
    for (int i = 0; i < kPow5Limbs; ++i) {
      const std::uint64_t product = std::uint64_t{table.Limbs[j - 1][i]} * 5 + carry;
      table.Limbs[j][i] = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    int count = kPow5Limbs;
    while (table.Limbs[j][count - 1] == 0) --count;
    table.Count[j] = count;
  }
  return table;
}

constexpr TPow5Table kPow5 = MakePow5Table();

// floor(n x log10(2)) for |n| < 1000.
int FloorLog10Pow2(int n) {
  const int scaled = n * 78913;
  return scaled >= 0 ? scaled >> 18 : -((-scaled + (1 << 18) - 1) >> 18);
}

int BitLength(std::uint32_t value) { return 32 - __builtin_clz(value); }

// Bits from `shift` up of a little-endian number of 32-bit limbs, as far as 64 bits hold.
std::uint64_t BitsFrom(const std::uint32_t* limbs, int shift) {
  const int word = shift / 32;
  const int bit = shift % 32;
  const std::uint64_t low = (std::uint64_t{limbs[word + 1]} << 32) | limbs[word];
  if (bit == 0) return low;
  return (low >> bit) | (std::uint64_t{limbs[word + 2]} << (64 - bit));
}

// 5^j for j up to 17, where m x 5^j still fits 64 bits: values from about 0.01 up.
constexpr int kMaxPow5In64 = 17;

// floor(m x 5^j x 2^shift) for j >= 0: the value scaled up by 10^j.
std::uint64_t ScaleUp(std::uint32_t m, int j, int shift) {
  if (j <= kMaxPow5In64) {
    const std::uint64_t power = (std::uint64_t{kPow5.Limbs[j][1]} << 32) | kPow5.Limbs[j][0];
    const std::uint64_t product = m * power;
    return shift >= 0 ? product << shift : product >> -shift;
  }
  std::uint32_t product[kPow5Limbs + 3] = {};
  std::uint64_t carry = 0;
  const std::uint32_t* power = kPow5.Limbs[j];
  const int count = kPow5.Count[j];
  for (int i = 0; i < count; ++i) {
    const std::uint64_t part = std::uint64_t{m} * power[i] + carry;
    product[i] = static_cast<std::uint32_t>(part);
    carry = part >> 32;
  }
  product[count] = static_cast<std::uint32_t>(carry);
  if (shift >= 0) return ((std::uint64_t{product[1]} << 32) | product[0]) << shift;
  return BitsFrom(product, -shift);
}

// n /= divisor over little-endian limbs.
void DivideLimbs(std::uint32_t* limbs, int count, std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (int i = count - 1; i >= 0; --i) {
    const std::uint64_t current = (remainder << 32) | limbs[i];
    limbs[i] = static_cast<std::uint32_t>(current / divisor);
    remainder = current % divisor;
  }
}

// floor(m x 2^shift / 5^k) for 0 < k <= 23 and 0 <= shift <= 81: values of 10^16 and up.
std::uint64_t ScaleDown(std::uint32_t m, int k, int shift) {
  std::uint32_t limbs[5] = {};
  const std::uint64_t low = std::uint64_t{m} << (shift % 32);
  limbs[shift / 32] = static_cast<std::uint32_t>(low);
  limbs[shift / 32 + 1] = static_cast<std::uint32_t>(low >> 32);
  constexpr int kPow5Word = 13;  // 5^13 is the largest power of 5 below 2^32
  for (; k > kPow5Word; k -= kPow5Word) DivideLimbs(limbs, 4, kPow5.Limbs[kPow5Word][0]);
  DivideLimbs(limbs, 4, kPow5.Limbs[k][0]);
  return (std::uint64_t{limbs[1]} << 32) | limbs[0];
}

}  // namespace

TLeadingDigits FloatLeadingDigits(float magnitude) {
  std::uint32_t bits;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biased = static_cast<int>(bits >> 23);
  std::uint32_t m = bits & 0x7FFFFF;
  int e = -149;
  if (biased != 0) {
    m |= 0x800000;
    e = biased - 150;
  }
  // The true power of ten of the leading digit is this estimate or one more.
  int exponent = FloorLog10Pow2(e + BitLength(m) - 1);
  const int k = exponent - 15;
  std::uint64_t digits = k <= 0 ? ScaleUp(m, -k, e - k) : ScaleDown(m, k, e - k);
  if (digits >= 10 * kSixteenDigits) {
    digits /= 10;
    ++exponent;
  }
  return {digits, exponent};
}
