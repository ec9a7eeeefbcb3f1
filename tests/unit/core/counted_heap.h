// The memory of the core's unit tests, counted and, when a test asks, short: the global
// operator new of the test program (tests/unit/core/counted_heap.cpp) tracks the bytes in
// use and their peak, and refuses blocks from a given size on, as a 32-bit process's heap
// refuses the blocks that a huge settings file asks for.
#pragma once

#include <cstddef>

namespace counted_heap {

// Blocks of `bytes` or more are refused with std::bad_alloc until Reset.
void RefuseBlocksFrom(std::size_t bytes);
// Refuses nothing again, and starts a new peak from the bytes now in use.
void Reset();
// The most bytes in use at once since the last Reset.
std::size_t PeakBytes();
std::size_t BytesInUse();

}  // namespace counted_heap
