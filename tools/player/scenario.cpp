/*
 * Turns the scenario text into a playlist and a list of steps, one line at a time. ParseScenario
 * cuts each line into words and hands them to parseEntry when the first word is "entry", otherwise
 * to parseStep, which passes "ui" lines on to parseUiStep. The helpers give the bare reason for a
 * refusal and ParseScenario puts the line number before it. The first bad line ends the reading,
 * and what the lines before it added stays in the scenario.
 */
#include "tools/player/scenario.h"

#include <cstdlib>
#include <map>
#include <sstream>

namespace player {
namespace {

// Splits a line into words; a double-quoted part stays one word, without its quotes.
bool splitWords(const std::string& line, std::vector<std::string>* words, std::string* error) {
  std::string word;
  // any tells an empty word from no word: "" in quotes gives one empty word, while two blanks in a
  // row give none.
  bool inQuotes = false, any = false;
  for (char c : line) {
    if (c == '"') {
      inQuotes = !inQuotes;
      any = true;
    } else if (!inQuotes && (c == ' ' || c == '\t')) {
      if (any) words->push_back(word);
      word.clear();
      any = false;
    } else if (!inQuotes && c == '#') {
      // Outside quotes a # ends the line even inside a word: a#b gives the word a, so a path that
      // holds # needs quotes.
      break;
    } else {
      word += c;
      any = true;
    }
  }
  if (inQuotes) {
    *error = "a double quote is not closed";
    return false;
  }
  if (any) words->push_back(word);
  return true;
}

bool toInteger(const std::string& text, long long* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  *value = std::strtoll(text.c_str(), &end, 10);
  // The whole text must be used up: for "12x" the conversion stops at x and the answer is false,
  // though value has been set to 12 by then.
  return *end == '\0';
}

bool toNumber(const std::string& text, double* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  *value = std::strtod(text.c_str(), &end);
  return *end == '\0';
}

// Two hexadecimal digits per byte, so that a title can hold any byte but 0.
bool fromHex(const std::string& hex, std::string* text) {
  if (hex.size() % 2 != 0) return false;
  text->clear();
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    char* end = nullptr;
    const std::string pair = hex.substr(i, 2);
    long byte = std::strtol(pair.c_str(), &end, 16);
    // strtol by itself would take "+5" or " 5" as a byte, so signs and blanks are refused here.
    if (*end != '\0' || pair.find_first_of("+- ") != std::string::npos || byte == 0) return false;
    *text += static_cast<char>(byte);
  }
  return true;
}

// The quotes are gone by now, so title="nil" means no title just as title=nil does.
std::optional<std::string> textOrNil(const std::string& value) {
  return value == "nil" ? std::nullopt : std::optional<std::string>(value);
}

bool parseEntry(const std::vector<std::string>& words, Entry* entry, std::string* error) {
  for (std::size_t i = 1; i < words.size(); ++i) {
    // Only the first = separates, so title=a=b gives the title "a=b".
    auto eq = words[i].find('=');
    if (eq == std::string::npos) {
      *error = "expected key=value, got '" + words[i] + "'";
      return false;
    }
    std::string key = words[i].substr(0, eq), value = words[i].substr(eq + 1);
    long long n = 0;
    double x = 0;
    std::string bytes;
    // A known key whose value does not convert falls through to the last branch, so rate=abc is
    // refused with the same message as an unknown key.
    if (key == "file") entry->file = textOrNil(value);
    else if (key == "title") entry->title = textOrNil(value);
    else if (key == "title-hex" && fromHex(value, &bytes)) entry->title = bytes;
    else if (key == "source") entry->source = value;
    else if (key == "rate" && toInteger(value, &n)) entry->rate = static_cast<int>(n);
    else if (key == "channels" && toInteger(value, &n)) entry->channels = static_cast<int>(n);
    else if (key == "info" && toInteger(value, &n)) entry->info = static_cast<int>(n);
    else if (key == "seconds" && toNumber(value, &x) && x >= 0) entry->seconds = x;
    else {
      *error = "cannot take '" + words[i] + "'";
      return false;
    }
  }
  return true;
}

// ui ACTION [NAME] [TEXT]: an action on the configuration dialog (see ui_driver.h).
bool parseUiStep(const std::vector<std::string>& words, Step* step, std::string* error) {
  // words counts the whole line with "ui" itself: ui click NAME is 3. An action may have several
  // forms, told apart by that count, as select-page has with and without a control name.
  struct Form { const char* action; std::size_t words; bool named, withText; };
  static const Form forms[] = {
      {"select-page", 3, false, true}, {"select-page", 4, true, true}, {"screenshot", 3, false, true},
      {"esc", 2, false, false},        {"close", 2, false, false},     {"answer", 3, false, true},
      {"type", 4, true, true},         {"choose", 4, true, true},      {"click", 3, true, false},
      {"tick", 3, true, false},        {"untick", 3, true, false},     {"focus", 3, true, false},
  };
  step->verb = words[0];
  step->key = words.size() > 1 ? words[1] : "";
  const Form* form = nullptr;
  for (const Form& f : forms)
    if (step->key == f.action && words.size() == f.words) form = &f;
  bool ok = form != nullptr;
  if (ok && form->named) step->control = words[2];
  if (ok && form->withText) step->text = words.back();
  // A page by its position among the tabs (count), or by its caption (text, count -1).
  if (ok && step->key == "select-page") {
    // The count is set again on failure because toInteger may have left a part of a number there,
    // such as 3 for the caption "3D". A negative position is refused, since -1 is the mark for a
    // caption.
    if (!toInteger(step->text, &step->count)) step->count = -1;
    else if (step->count < 0) ok = false;
    else step->text.clear();
  }
  if (ok && step->key == "answer")
    ok = step->text == "yes" || step->text == "no" || step->text == "ok" || step->text == "cancel";
  if (!ok) *error = "cannot take the ui step '" + (words.size() > 1 ? words[1] : std::string()) + "'";
  return ok;
}

bool parseStep(const std::vector<std::string>& words, Step* step, std::string* error) {
  if (words[0] == "ui") return parseUiStep(words, step, error);
  // The counts include the verb, so render with its one argument stands as 2, and the message
  // below takes 1 off again.
  static const std::map<std::string, std::size_t> arity = {
      {"init", 1}, {"config", 1}, {"quit", 1}, {"play", 1}, {"pause", 1}, {"stop", 1}, {"next", 1},
      {"play-through", 1}, {"render", 2}, {"screenshot", 2}, {"answer", 2}, {"watch-boxes", 1}, {"wait-file", 2}};
  step->verb = words[0];
  auto it = arity.find(step->verb);
  if (it == arity.end()) {
    *error = "unknown step '" + step->verb + "'";
    return false;
  }
  if (words.size() != it->second) {
    *error = "'" + step->verb + "' takes " + std::to_string(it->second - 1) + " argument(s)";
    return false;
  }
  if (step->verb == "render") {
    if (!toInteger(words[1], &step->count) || step->count < 0) {
      *error = "render needs a count of frames";
      return false;
    }
  } else if (step->verb == "screenshot" || step->verb == "wait-file") {
    step->text = words[1];
  } else if (step->verb == "answer") {
    auto eq = words[1].find('=');
    step->key = words[1].substr(0, eq);
    step->text = eq == std::string::npos ? "" : words[1].substr(eq + 1);
    // An empty text is no number, so "answer playing" and "answer playing=" are both refused
    // below.
    bool number = toInteger(step->text, &step->count);
    bool known = ((step->key == "playing" || step->key == "listpos") && number) ||
                 (step->key == "embed" && step->text == "none");
    if (!known) {
      *error = "cannot answer '" + words[1] + "'";
      return false;
    }
  }
  return true;
}

}  // namespace

bool ParseScenario(const std::string& text, Scenario* scenario, std::string* error) {
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // A file with Windows line ends leaves a carriage return after getline, which would otherwise
    // become part of the last word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> words;
    std::string why;
    bool ok = splitWords(line, &words, &why);
    // Blank and comment lines give no words but still count, so the number in an error matches the
    // line in the file.
    if (ok && words.empty()) continue;
    if (ok && words[0] == "entry") {
      Entry entry;
      ok = parseEntry(words, &entry, &why);
      // Entries and steps go to separate lists, so an entry written after the steps is in the
      // playlist before the first step runs.
      if (ok) scenario->playlist.push_back(entry);
    } else if (ok) {
      Step step;
      ok = parseStep(words, &step, &why);
      if (ok) scenario->steps.push_back(step);
    }
    if (!ok) {
      *error = "line " + std::to_string(number) + ": " + why;
      return false;
    }
  }
  return true;
}

}  // namespace player
