// The in-memory settings-file object: the whole text of a settings file parsed into
// sections of lines, typed reads and writes of single keys, and the whole text written
// back. Pure: no file is touched here (core/settings_file.h does the I/O). One object
// lives within one load or one save of the settings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class IniFile {
 public:
  IniFile() = default;
  explicit IniFile(std::string_view text);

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
  // A key line, or (isKey false) a line without "=" kept as text in key.
  struct Line {
    std::string key;
    std::string value;
    bool isKey;
  };
  struct Section {
    std::string name;
    std::vector<Line> lines;
  };

  const Section* FindSection(std::string_view name) const;
  Section* FindSection(std::string_view name);

  std::vector<Section> sections_;
};
