// The in-memory settings-file object: the whole text of a settings file, kept as it came
// with a table of its lines and an index of them by section and by key, typed reads and
// writes of single keys, and the whole text written back. Pure: no file is touched here
// (core/settings_file.h does the I/O). One object lives within one load or one save of
// the settings.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/line_index.h"

class IniFile {
 public:
  IniFile() = default;
  // Takes the text; one of 4 GiB or more (which no 32-bit build can hold) raises
  // std::length_error, as memory that runs out raises std::bad_alloc.
  explicit IniFile(std::string text);

  // Every section as "[name]", its lines, then an empty line; every line ends with CR LF.
  std::string Text() const;

  // The value of the key, or nullptr when the section or the key is missing.
  const std::string* Find(std::string_view section, std::string_view key) const;
  void Write(std::string_view section, std::string_view key, std::string_view value);

  std::string ReadString(std::string_view section, std::string_view key, const std::string& defaultValue) const;
  std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const;
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;
  double ReadFloat(std::string_view section, std::string_view key, double defaultValue, char separator) const;

  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
  void WriteBool(std::string_view section, std::string_view key, bool value);
  void WriteFloat(std::string_view section, std::string_view key, double value, char separator);

 private:
  // A key line held as strings: read or written, or new.
  struct Line {
    std::string key;
    std::string value;
  };
  // A section that the text lacked, made by a write.
  struct Section {
    std::string name;
    std::vector<Line> lines;
  };
  // A line of the text that is kept, trimmed: a section's head, a key line, or a line
  // without "=" that stays as it is.
  struct Span {
    std::uint32_t begin;
    std::uint32_t length;
  };
  // Where the last occurrence of a key stands, as far as it is found.
  struct Place {
    const Section* added = nullptr;
    std::uint32_t head = LineIndex::kNone;
    const Line* line = nullptr;
    std::uint32_t number = LineIndex::kNone;
  };

  std::string_view TextOf(const Span& span) const;
  std::string_view LineAt(std::uint32_t number) const;
  auto HeadNamed(std::string_view name) const;
  auto KeyNamed(std::string_view key) const;
  void IndexKeysOfLastSections();
  std::uint32_t FindHead(std::string_view name) const;
  Place Locate(std::string_view section, std::string_view key) const;
  const Line& Touch(std::uint32_t number) const;
  template <class Put>
  void Emit(Put put) const;

  std::string text_;
  // Every kept line in order, the heads among them; lines before the first head are not kept.
  std::deque<Span> lines_;
  // The head of the last section of each name, and the last line of each key within it.
  LineIndex heads_;
  LineIndex keys_;
  // Lines of the text that a read or a write took as strings, by number.
  mutable std::map<std::uint32_t, Line> touched_;
  // New keys at the end of a section of the text, by the number of its head.
  std::map<std::uint32_t, std::vector<Line>> appended_;
  // New sections, after all of the text's.
  std::vector<Section> added_;
};
