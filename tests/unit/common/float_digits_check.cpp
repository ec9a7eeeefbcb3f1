// The float digits checked in the 32-bit build, where no 128-bit arithmetic exists: every
// float of [2048, 4096), ties included, and a million random finite floats (the long
// products of tiny values, the divisions of huge ones), against the standard library's
// exact digits. Prints "N passed, M failed"; the end-to-end tests run it under Wine.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>

#include "tests/unit/common/reference_digits.h"

namespace {

unsigned passed = 0;
unsigned failed = 0;

void Check(std::uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  if (SameDigits(FloatLeadingDigits(value), ReferenceDigits(value))) {
    ++passed;
  } else if (failed++ < 5) {
    std::printf("float bits 0x%08x differs\n", static_cast<unsigned>(bits));
  }
}

}  // namespace

int main() {
  for (std::uint32_t bits = 0x45000000; bits < 0x45800000; ++bits) Check(bits);  // [2048, 4096)
  std::mt19937 random(20270101);
  for (int i = 0; i < 1000000;) {
    const std::uint32_t bits = random() & 0x7FFFFFFFu;
    if (bits == 0 || bits >= 0x7F800000u) continue;
    Check(bits);
    ++i;
  }
  std::printf("%u passed, %u failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
