/*
 * Reads INI text once into spans over the kept text, indexes the last section of each name and its
 * keys by hash, and answers lookups from there. Changes never touch that text: replaced lines go
 * to touched_, new keys of a section in the text to appended_, and new sections to added_. Locate
 * looks through all of these for both Find and Write, and Emit merges them back into one text. The
 * typed readers and writers at the end only convert to and from strings.
 */
#include "core/ini_file.h"

#include <stdexcept>

#include "common/number_text.h"

namespace {

// Blanks and control characters alike: every code up to 32, high ANSI letters excluded.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Only a to z are folded, whatever the locale: accented ANSI letters match only themselves.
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
    // CR LF is one break, but LF CR is two with an empty line between. A break at the very end of
    // the text adds no further line.
    bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    start = end + (crlf ? 2 : 1);
  }
}

// The shortest head is "[]", with an empty name; the length test also keeps sectionName's size - 2
// from wrapping round.
bool isHead(std::string_view line) { return line.size() >= 2 && line.front() == '[' && line.back() == ']'; }

std::string_view sectionName(std::string_view head) { return trim(head.substr(1, head.size() - 2)); }

// The key of a key line; the whole line for one without "=", which no key matches.
std::string_view keyOf(std::string_view line) { return trim(line.substr(0, line.find('='))); }

bool isKeyLine(std::string_view line) { return line.find('=') != std::string_view::npos; }

// FNV-1a over the letters as they match, so that names alike but for case hash alike.
std::uint32_t foldedHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(foldCase(c));
    hash *= 16777619u;
  }
  return hash;
}

// Only the first "=" divides the line: "a = b = c" has the key "a" and the value "b = c".
std::string_view valueOf(std::string_view keyLine) { return trim(keyLine.substr(keyLine.find('=') + 1)); }

}  // namespace

// The index's tests of a line against a name, read from the text itself.
auto IniFile::HeadNamed(std::string_view name) const {
  return [this, name](std::uint32_t other) { return sameText(sectionName(LineAt(other)), name); };
}

// The return type is deduced, so this definition and the one above must stand before their first
// use.
auto IniFile::KeyNamed(std::string_view key) const {
  return [this, key](std::uint32_t other) { return sameText(keyOf(LineAt(other)), key); };
}

// One pass over the text for its lines and the sections' heads, then one over the lines
// for the keys of the sections that count: the last of each name.
IniFile::IniFile(std::string text) : text_(std::move(text)) {
  // Offsets and line numbers are held in 32 bits, and kNone means no line. Each stored line has at
  // least one character, so a text shorter than kNone keeps both below it.
  if (text_.size() >= LineIndex::kNone) throw std::length_error("a settings file of 4 GiB or more");
  bool inSection = false;
  forEachLine(text_, [this, &inSection](std::string_view raw) {
    std::string_view line = trim(raw);
    // Blank lines and comments are not stored, so Text does not write them back; the same goes for
    // lines before the first head.
    if (line.empty() || line.front() == ';') return;
    const bool head = isHead(line);
    if (!head && !inSection) return;
    const auto number = static_cast<std::uint32_t>(lines_.size());
    // Trimming only narrows the view, so the line still points into text_ and the difference is
    // its offset.
    lines_.push_back({static_cast<std::uint32_t>(line.data() - text_.data()), static_cast<std::uint32_t>(line.size())});
    if (!head) return;
    inSection = true;
    std::string_view name = sectionName(line);
    heads_.Put(foldedHash(name), 0, number, HeadNamed(name));
  });
  // Needs every head indexed first: whether a section counts depends on the heads after it.
  IndexKeysOfLastSections();
}

std::string_view IniFile::TextOf(const Span& span) const { return {text_.data() + span.begin, span.length}; }

std::string_view IniFile::LineAt(std::uint32_t number) const { return TextOf(lines_[number]); }

void IniFile::IndexKeysOfLastSections() {
  std::uint32_t head = LineIndex::kNone, number = 0;
  bool counts = false;
  for (auto span = lines_.begin(); span != lines_.end(); ++span, ++number) {
    std::string_view line = TextOf(*span);
    if (isHead(line)) {
      head = number;
      counts = FindHead(sectionName(line)) == number;
    } else if (counts && isKeyLine(line)) {
      std::string_view key = keyOf(line);
      // The head's number goes in with the key, which keeps equal keys of different sections
      // apart.
      keys_.Put(foldedHash(key), head, number, KeyNamed(key));
    }
  }
}

std::uint32_t IniFile::FindHead(std::string_view name) const {
  return heads_.Find(foldedHash(name), 0, HeadNamed(name));
}

// The result also says where a missing key belongs: added or head names the section found, and
// with neither set the section does not exist yet.
IniFile::Place IniFile::Locate(std::string_view section, std::string_view key) const {
  const auto lastLine = [key](const std::vector<Line>& lines) -> const Line* {
    // Searched from the back, so the last of several equal keys wins, as in the index.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
      if (sameText(it->key, key)) return &*it;
    return nullptr;
  };
  Place place;
  for (const Section& added : added_)
    if (sameText(added.name, section)) place.added = &added;
  if (place.added) {
    place.line = lastLine(place.added->lines);
    return place;
  }
  place.head = FindHead(section);
  if (place.head == LineIndex::kNone) return place;
  auto appended = appended_.find(place.head);
  // Write appends a key only when the index has none, so a key found here has no line in the text
  // as well.
  if (appended != appended_.end()) place.line = lastLine(appended->second);
  if (!place.line)
    place.number = keys_.Find(foldedHash(key), place.head, KeyNamed(key));
  return place;
}

// The first lookup of a line stores its key and value as strings that Find can point to. So even
// const lookups change touched_, and threads that share the object must guard them like writes.
// The stored pair gives the same output as the untouched line, so reading leaves Text as it was.
const IniFile::Line& IniFile::Touch(std::uint32_t number) const {
  auto found = touched_.find(number);
  if (found != touched_.end()) return found->second;
  std::string_view line = LineAt(number);
  return touched_.emplace(number, Line{std::string(keyOf(line)), std::string(valueOf(line))}).first->second;
}

// Hands every piece of the written text to put, in order.
template <class Put>
void IniFile::Emit(Put put) const {
  const auto putKeyLine = [&put](std::string_view key, std::string_view value) {
    put(key);
    put("=");
    put(value);
    put("\r\n");
  };
  const auto putLine = [&putKeyLine](const Line& line) { putKeyLine(line.key, line.value); };
  const auto endSection = [&](std::uint32_t head) {
    auto appended = appended_.find(head);
    if (appended != appended_.end())
      for (const Line& line : appended->second) putLine(line);
    // The blank lines of the source were dropped, so this one does not pile up with each load and
    // save.
    put("\r\n");
  };
  // Walks beside the lines and moves on only at a match, which needs touched_ ordered by line
  // number.
  auto touched = touched_.begin();
  std::uint32_t head = LineIndex::kNone, number = 0;
  for (auto span = lines_.begin(); span != lines_.end(); ++span, ++number) {
    std::string_view line = TextOf(*span);
    // Tested before the "=": a line such as "[a=b]" is a head and not a key line.
    if (isHead(line)) {
      if (head != LineIndex::kNone) endSection(head);
      head = number;
      put("[");
      put(sectionName(line));
      put("]\r\n");
    } else if (touched != touched_.end() && touched->first == number) {
      putLine(touched++->second);
    } else if (isKeyLine(line)) {
      // Blanks around key and value go: "Rate = 5" is written as "Rate=5".
      putKeyLine(keyOf(line), valueOf(line));
    } else {
      put(line);
      put("\r\n");
    }
  }
  // The loop closes a section when it meets the next head, so the last one is closed here.
  if (head != LineIndex::kNone) endSection(head);
  for (const Section& section : added_) {
    put("[");
    put(section.name);
    put("]\r\n");
    for (const Line& line : section.lines) putLine(line);
    put("\r\n");
  }
}

// Measured first, so that a large text is built without copies on the way.
std::string IniFile::Text() const {
  std::size_t size = 0;
  Emit([&size](std::string_view piece) { size += piece.size(); });
  std::string out;
  out.reserve(size);
  Emit([&out](std::string_view piece) { out += piece; });
  return out;
}

// Null when the key is absent. The pointer leads into the stored lines, and a later Write may
// change or move them, so the readers below copy or convert the value at once.
const std::string* IniFile::Find(std::string_view section, std::string_view key) const {
  const Place place = Locate(section, key);
  if (place.line) return &place.line->value;
  return place.number != LineIndex::kNone ? &Touch(place.number).value : nullptr;
}

// The whole line is replaced, so the key takes the writer's spelling.
void IniFile::Write(std::string_view section, std::string_view key, std::string_view value) {
  // An existing line is replaced where it stands; otherwise the line joins its section, and a
  // section is created only when none has the name. Replacing keeps the index valid, since the new
  // key differs at most in case.
  const Place place = Locate(section, key);
  Line line{std::string(key), std::string(value)};
  if (place.line)
    *const_cast<Line*>(place.line) = std::move(line);
  else if (place.number != LineIndex::kNone)
    touched_[place.number] = std::move(line);
  else if (place.added)
    const_cast<Section*>(place.added)->lines.push_back(std::move(line));
  else if (place.head != LineIndex::kNone)
    appended_[place.head].push_back(std::move(line));
  else
    added_.push_back({std::string(section), {std::move(line)}});
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                const std::string& defaultValue) const {
  const std::string* value = Find(section, key);
  // A key with nothing after the "=" gives an empty string, not the default.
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
  // Left unset, since it is read only after a successful conversion. The "::" there picks the free
  // function over this method.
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
