/*
 * Stores values in fixed chunks, where an index divided by the chunk size gives the chunk and the
 * remainder the place in it. Copies and assign go through push_back, so addChunk is the one source
 * of room.
 */
#include "core/history.h"

#include <new>

// Not zeroed: a chunk's pages are touched only as values arrive.
bool THistory::addChunk() noexcept {
  void* memory = HeapAlloc(GetProcessHeap(), 0, kChunkValues * sizeof(float));
  std::unique_ptr<float[], FreeChunk> chunk(static_cast<float*>(memory));
  if (!chunk) return false;
  try {
    // A list that cannot grow leaves the chunk with its owner here.
    chunks_.push_back(std::move(chunk));
  } catch (...) {
    return false;
  }
  return true;
}

void THistory::grow() {
  if (!addChunk()) throw std::bad_alloc();
}

THistory::THistory(std::initializer_list<float> values) {
  for (float v : values) push_back(v);
}

THistory::THistory(const std::vector<float>& values) {
  for (float v : values) push_back(v);
}

THistory::THistory(const THistory& other) {
  for (float v : other) push_back(v);
}

THistory& THistory::operator=(const THistory& other) {
  if (this != &other) {
    // The chunks stay, so the copy refills them before it asks for new ones.
    clear();
    for (float v : other) push_back(v);
  }
  return *this;
}

void THistory::assign(std::size_t count, float value) {
  clear();
  for (std::size_t i = 0; i < count; ++i) push_back(value);
}

const float* THistory::Values(std::size_t at, std::size_t count, float* scratch) const {
  // Ten values from 16,380 would end at 16,390, past the chunk's 16,384, and are copied; 16,384
  // values from 16,384 fill the second chunk exactly and are not.
  if (at % kChunkValues + count <= kChunkValues) return &(*this)[at];
  for (std::size_t i = 0; i < count; ++i) scratch[i] = (*this)[at + i];
  return scratch;
}

// A NaN makes a history unequal even to itself.
bool operator==(const THistory& a, const THistory& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == b[i])) return false;
  return true;
}
