/*
 * Replaces the program's global operator new and delete with ones over malloc and free that count
 * bytes and can refuse large blocks. new stores the size in front of the block, and delete reads
 * it back to lower the count that the counted_heap functions report.
 */
#include "tests/unit/core/counted_heap.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

std::size_t refusedFrom = SIZE_MAX;
std::size_t inUse = 0;
std::size_t peak = 0;

// Each block carries its size in front, so that an unsized delete knows it.
constexpr std::size_t kHeader = alignof(std::max_align_t);

}  // namespace

namespace counted_heap {

void RefuseBlocksFrom(std::size_t bytes) { refusedFrom = bytes; }

void Reset() {
  refusedFrom = SIZE_MAX;
  peak = inUse;
}

std::size_t PeakBytes() { return peak; }
std::size_t BytesInUse() { return inUse; }

}  // namespace counted_heap

void* operator new(std::size_t size) {
  // The second test keeps size + kHeader from wrapping round to a tiny block.
  if (size >= refusedFrom || size > SIZE_MAX - kHeader) throw std::bad_alloc();
  auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
  if (!block) throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(block) = size;
  inUse += size;
  if (inUse > peak) peak = inUse;
  // The header is as long as the strictest fundamental alignment, so the caller's part stays
  // aligned.
  return block + kHeader;
}

void operator delete(void* memory) noexcept {
  if (!memory) return;
  unsigned char* block = static_cast<unsigned char*>(memory) - kHeader;
  inUse -= *reinterpret_cast<std::size_t*>(block);
  std::free(block);
}

void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }
