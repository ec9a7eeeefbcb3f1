// The index of core/ini_file.h: line numbers of one text, found by a hash that the caller
// computes from a name and an equality test that the caller gives, so that no name is
// copied out of the text. Twelve bytes a slot, the table at most half full and grown by
// doubling: a few bytes for each name, whatever the text holds. Owned by one IniFile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class LineIndex {
 public:
  static constexpr std::uint32_t kNone = 0xFFFFFFFF;

  // The line stored under an equal name of the same owner (a section's line for its keys,
  // 0 for the sections themselves), or kNone.
  template <class Equal>
  std::uint32_t Find(std::uint32_t hash, std::uint32_t owner, Equal equal) const {
    return slots_.empty() ? kNone : slots_[place(hash, owner, equal)].line;
  }

  // Stores the line under its name; one stored under an equal name gives way to it, as a
  // later occurrence hides an earlier one.
  template <class Equal>
  void Put(std::uint32_t hash, std::uint32_t owner, std::uint32_t line, Equal equal) {
    if ((size_ + 1) * 2 > slots_.size()) grow();
    Slot& slot = slots_[place(hash, owner, equal)];
    if (slot.line == kNone) ++size_;
    slot = {hash, owner, line};
  }

  std::size_t Size() const { return size_; }
  std::size_t SlotCount() const { return slots_.size(); }

 private:
  struct Slot {
    std::uint32_t hash;
    std::uint32_t owner;
    std::uint32_t line;
  };

  // The slot of an equal name, or the free slot where it would go.
  template <class Equal>
  std::size_t place(std::uint32_t hash, std::uint32_t owner, Equal equal) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = start(hash, owner) & mask;; at = (at + 1) & mask) {
      const Slot& slot = slots_[at];
      if (slot.line == kNone || (slot.hash == hash && slot.owner == owner && equal(slot.line))) return at;
    }
  }

  // Spreads the bits, so that names alike in their last bits do not crowd together.
  static std::size_t start(std::uint32_t hash, std::uint32_t owner) {
    std::uint64_t mixed = (static_cast<std::uint64_t>(owner) << 32 | hash) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(mixed >> 32);
  }

  void grow() {
    const std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{0, 0, kNone});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
      if (slot.line == kNone) continue;
      std::size_t at = start(slot.hash, slot.owner) & mask;
      while (slots_[at].line != kNone) at = (at + 1) & mask;
      slots_[at] = slot;
    }
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
};
