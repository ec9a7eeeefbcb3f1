#include "core/history.h"

// Not zeroed: a chunk's pages are touched only as values arrive.
void THistory::grow() { chunks_.emplace_back(new float[kChunkValues]); }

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
  if (at % kChunkValues + count <= kChunkValues) return &(*this)[at];
  for (std::size_t i = 0; i < count; ++i) scratch[i] = (*this)[at + i];
  return scratch;
}

bool operator==(const THistory& a, const THistory& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == b[i])) return false;
  return true;
}
