#include "core/ini_file.h"

#include "common/number_text.h"

namespace {

// Blanks and control characters alike: every code up to 32, high ANSI letters excluded.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

char foldCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (foldCase(a[i]) != foldCase(b[i])) return false;
  return true;
}

// Calls onLine with each line of text; a line ends at CR LF, at LF or at CR.
template <class OnLine>
void forEachLine(std::string_view text, OnLine onLine) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      onLine(text.substr(start));
      return;
    }
    onLine(text.substr(start, end - start));
    bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    start = end + (crlf ? 2 : 1);
  }
}

}  // namespace

IniFile::IniFile(std::string_view text) {
  forEachLine(text, [this](std::string_view raw) {
    std::string_view line = trim(raw);
    if (line.empty() || line.front() == ';') return;
    if (line.front() == '[' && line.back() == ']') {
      sections_.push_back({std::string(trim(line.substr(1, line.size() - 2))), {}});
      return;
    }
    if (sections_.empty()) return;
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
      sections_.back().lines.push_back({std::string(line), std::string(), false});
    else
      sections_.back().lines.push_back(
          {std::string(trim(line.substr(0, equals))), std::string(trim(line.substr(equals + 1))), true});
  });
}

std::string IniFile::Text() const {
  std::string out;
  for (const Section& section : sections_) {
    out += '[';
    out += section.name;
    out += "]\r\n";
    for (const Line& line : section.lines) {
      out += line.key;
      if (line.isKey) {
        out += '=';
        out += line.value;
      }
      out += "\r\n";
    }
    out += "\r\n";
  }
  return out;
}

// The last occurrence of a name is the one that counts, for reading and for replacing.
const IniFile::Section* IniFile::FindSection(std::string_view name) const {
  for (auto it = sections_.rbegin(); it != sections_.rend(); ++it)
    if (sameText(it->name, name)) return &*it;
  return nullptr;
}

IniFile::Section* IniFile::FindSection(std::string_view name) {
  return const_cast<Section*>(static_cast<const IniFile*>(this)->FindSection(name));
}

const std::string* IniFile::Find(std::string_view section, std::string_view key) const {
  const Section* found = FindSection(section);
  if (!found) return nullptr;
  for (auto it = found->lines.rbegin(); it != found->lines.rend(); ++it)
    if (it->isKey && sameText(it->key, key)) return &it->value;
  return nullptr;
}

void IniFile::Write(std::string_view section, std::string_view key, std::string_view value) {
  Section* found = FindSection(section);
  if (!found) {
    sections_.push_back({std::string(section), {}});
    found = &sections_.back();
  }
  for (auto it = found->lines.rbegin(); it != found->lines.rend(); ++it) {
    if (it->isKey && sameText(it->key, key)) {
      // The whole line is replaced, so the key takes the writer's spelling.
      it->key = key;
      it->value = value;
      return;
    }
  }
  found->lines.push_back({std::string(key), std::string(value), true});
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                const std::string& defaultValue) const {
  const std::string* value = Find(section, key);
  return value ? *value : defaultValue;
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue) const {
  const std::string* value = Find(section, key);
  return value ? ReadSettingsInteger(*value, defaultValue) : defaultValue;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double IniFile::ReadFloat(std::string_view section, std::string_view key, double defaultValue,
                          char separator) const {
  const std::string* text = Find(section, key);
  double value;
  return text && ::ReadFloat(*text, separator, &value) ? value : defaultValue;
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  Write(section, key, FormatInteger(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  Write(section, key, value ? "1" : "0");
}

void IniFile::WriteFloat(std::string_view section, std::string_view key, double value, char separator) {
  Write(section, key, FormatGeneral(value, separator));
}
