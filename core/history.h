// THistory: one history of a track's log (band values or VU levels), appended a value at a
// time for as long as the track plays and read in order when it ends. The values stand in
// chunks of a fixed size, so growing never moves what is stored: memory rises a chunk at a
// time and never holds the values twice, as a doubling array does while it moves them
// (which for hours of values would be twice their size at the worst moment). The chunks
// come from the process heap, where a failure is an answer and not an exception. The log
// owns its histories (core/log.h); the analysis appends, the writers read.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/platform.h"

class THistory {
 public:
  static constexpr std::size_t kChunkValues = 16384;  // 64 KiB

  THistory() = default;
  // From plain values, for tests and benchmarks.
  THistory(std::initializer_list<float> values);
  THistory(const std::vector<float>& values);
  THistory(const THistory& other);
  THistory(THistory&&) noexcept = default;
  THistory& operator=(const THistory& other);
  THistory& operator=(THistory&&) noexcept = default;

  // Throws std::bad_alloc when memory refuses a chunk.
  void push_back(float value) {
    if (size_ == capacity()) grow();
    (*this)[size_++] = value;
  }
  // Room for `count` more values, so that pushing them allocates nothing; false when memory
  // refuses it, with the values as they were.
  bool Reserve(std::size_t count) noexcept {
    while (capacity() - size_ < count)
      if (!addChunk()) return false;
    return true;
  }
  float& operator[](std::size_t i) { return chunks_[i / kChunkValues][i % kChunkValues]; }
  const float& operator[](std::size_t i) const { return chunks_[i / kChunkValues][i % kChunkValues]; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::size_t capacity() const { return chunks_.size() * kChunkValues; }
  // Keeps the chunks for the next values; assigning an empty history gives them back.
  void clear() { size_ = 0; }
  void assign(std::size_t count, float value);
  // `count` values from `at` in a row: in place when one chunk holds them all, else
  // copied into `scratch`, which has room for `count`.
  const float* Values(std::size_t at, std::size_t count, float* scratch) const;
  // Every value in order, a chunk at a time.
  template <typename Change>
  void ChangeEach(Change change) {
    for (std::size_t c = 0; c * kChunkValues < size_; ++c) {
      float* values = chunks_[c].get();
      const std::size_t count = std::min(kChunkValues, size_ - c * kChunkValues);
      for (std::size_t i = 0; i < count; ++i) values[i] = change(values[i]);
    }
  }

  template <typename History, typename Value>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = float;
    using difference_type = std::ptrdiff_t;
    using pointer = Value*;
    using reference = Value&;
    Iterator(History* history, std::size_t at) : history_(history), at_(at) {}
    reference operator*() const { return (*history_)[at_]; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }
    bool operator!=(const Iterator& other) const { return at_ != other.at_; }

   private:
    History* history_;
    std::size_t at_;
  };
  using iterator = Iterator<THistory, float>;
  using const_iterator = Iterator<const THistory, const float>;
  iterator begin() { return {this, 0}; }
  iterator end() { return {this, size_}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size_}; }

 private:
  struct FreeChunk {
    void operator()(float* chunk) const { HeapFree(GetProcessHeap(), 0, chunk); }
  };
  bool addChunk() noexcept;
  void grow();

  std::vector<std::unique_ptr<float[], FreeChunk>> chunks_;
  std::size_t size_ = 0;
};

bool operator==(const THistory& a, const THistory& b);
