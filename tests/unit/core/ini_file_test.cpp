/*
 * Checks the ini file reader and writer, and the line index that finds a name's last line by hash.
 * The IniFile tests parse a text, read or write keys and compare the values or the whole text
 * given back, so they pin both the parsing rules and the exact layout. The LineIndex test keeps
 * the names outside the index and passes in a predicate that compares them, as the index holds
 * only line numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "core/ini_file.h"
#include "core/line_index.h"

namespace {

TEST(IniFile, ReadsKeysAsTheSettingsFileRulesSay) {
  struct Case {
    std::string text;
    const char* section;
    const char* key;
    std::optional<std::string> want;  // nullopt: the key is not found
    const char* why;
  };
  // Names are matched without regard to letter case, and where a key or section occurs twice the
  // last one counts. When the last duplicate section lacks the key, the earlier one is not
  // searched.
  const Case cases[] = {
      {"[S]\r\nk=v\r\n", "S", "k", "v", "CR LF"},
      {"[S]\nk=v", "S", "k", "v", "LF, and no end after the last line"},
      {"[S]\rk=v\r", "S", "k", "v", "CR alone"},
      {"[S]\n\rk=v", "S", "k", "v", "LF then CR is two line ends"},
      {" \t[ S ] \x01\r\n\x1f k \t=  v w \x7f \r\n", "S", "k", "v w \x7f", "codes up to 32 trimmed, DEL kept"},
      {"[S]\r\n\xE9t\xE9=\xA0\xC0\r\n", "S", "\xE9t\xE9", "\xA0\xC0", "high ANSI characters are not blanks"},
      {"[S]\r\n;k=v\r\n", "S", "k", std::nullopt, "comment"},
      {"[S]\r\n   ;k=v\r\n", "S", "k", std::nullopt, "comment after trimming"},
      {"k=v\r\n[S]\r\n", "S", "k", std::nullopt, "lines before the first section are skipped"},
      {"k=v\r\n", "", "k", std::nullopt, "no section at all"},
      {"[S]\r\nk=a = b\r\n", "S", "k", "a = b", "the first = splits"},
      {"[S]\r\nk==\r\n", "S", "k", "=", "a value that is an ="},
      {"[S]\r\nk=\r\n", "S", "k", "", "present and empty"},
      {"[S]\r\nk\r\n", "S", "k", std::nullopt, "a line without = matches no key"},
      {"[fileOPTIONS]\r\ntargetrate=80\r\n", "FileOptions", "TargetRate", "80", "letter case ignored"},
      {"[S]\r\nk=1\r\nK=2\r\n", "S", "k", "2", "the last duplicate key is read"},
      {"[S]\r\nk=1\r\n[s]\r\nj=2\r\n", "S", "k", std::nullopt, "only the last duplicate section is read"},
      {"[S]\r\nk=1\r\n[s]\r\nj=2\r\n", "S", "j", "2", "the last duplicate section"},
      {"[S]\r\n[k=v]\r\n", "k=v", "k", std::nullopt, "brackets around a key line make a section"},
      {"[]\r\nk=v\r\n", "", "k", "v", "an empty section name"},
      {"[S\r\nk=v\r\n", "S", "k", std::nullopt, "no closing bracket: no section"},
      {std::string("[S]\r\nk=a\0b\r\n", 12), "S", "k", std::string("a\0b", 3), "a NUL is an ordinary byte"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    IniFile file(c.text);
    const std::string* value = file.Find(c.section, c.key);
    // Find gives null for a missing key and a pointer to an empty string for a key without a
    // value, so the two cases stay apart.
    EXPECT_EQ(value != nullptr, c.want.has_value());
    if (value && c.want) {
      EXPECT_EQ(*value, *c.want);
    }
  }
}

TEST(IniFile, WritesBackWithTheSettingsFileRules) {
  struct Case {
    const char* text;
    std::function<void(IniFile&)> write;
    const char* want;
    const char* why;
  };
  // Text ends each section with an empty line and drops comments, blank lines and anything before
  // the first section. A write takes the caller's spelling of a key it replaces, but leaves the
  // section's spelling alone.
  const Case cases[] = {
      {"", [](IniFile&) {}, "", "nothing gives no bytes"},
      {"", [](IniFile& f) { f.Write("A", "k", "1"); }, "[A]\r\nk=1\r\n\r\n", "a new file"},
      {"; head\r\nx=1\r\n[A]\r\n  k  =  old \r\n; note\r\nfoo bar\r\n\r\n[B]\r\nz = 9",
       [](IniFile& f) {
         f.Write("a", "K", "new");
         f.Write("A", "n", "2");
         f.Write("C", "q", "3");
       },
       "[A]\r\nK=new\r\nfoo bar\r\nn=2\r\n\r\n[B]\r\nz=9\r\n\r\n[C]\r\nq=3\r\n\r\n",
       "replaced in place, new keys at the end of their section, new sections at the end; "
       "skipped lines gone, blanks around = gone, a line without = kept"},
      {"[A]\r\nk=1\r\nk=2\r\nj=0\r\n", [](IniFile& f) { f.Write("A", "k", "3"); },
       "[A]\r\nk=1\r\nk=3\r\nj=0\r\n\r\n", "the last duplicate key is replaced"},
      {"[A]\r\nk=1\r\n[a]\r\nj=0\r\n", [](IniFile& f) { f.Write("A", "k", "2"); },
       "[A]\r\nk=1\r\n\r\n[a]\r\nj=0\r\nk=2\r\n\r\n", "the last duplicate section takes the write"},
      {"[A]\r\nk\r\n", [](IniFile& f) { f.Write("A", "k", "1"); }, "[A]\r\nk\r\nk=1\r\n\r\n",
       "a line without = is no key to replace"},
      {"[A]\r\n k = 1 \r\nj=2\r\n",
       [](IniFile& f) {
         // Reading first makes the file look the line up; the later write to another key must
         // still leave this one as k=1.
         EXPECT_EQ(*f.Find("a", "K"), "1");
         f.Write("A", "j", "3");
       },
       "[A]\r\nk=1\r\nj=3\r\n\r\n", "a line that was read is written as it stood"},
      {"[A]\r\nk=1\r\n[B]\r\n",
       [](IniFile& f) {
         // The second write must find the line that the first one added, so new keys and sections
         // have to be findable as soon as they are written.
         f.Write("A", "n", "2");
         f.Write("a", "N", "3");
         f.Write("C", "q", "4");
         f.Write("c", "Q", "5");
         EXPECT_EQ(*f.Find("A", "n"), "3");
       },
       "[A]\r\nk=1\r\nN=3\r\n\r\n[B]\r\n\r\n[C]\r\nQ=5\r\n\r\n",
       "a new key and a new section written twice are replaced, in the last writer's spelling"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    IniFile file(c.text);
    c.write(file);
    EXPECT_EQ(file.Text(), c.want);
  }
}

TEST(IniFile, TypedReadsGiveTheDefaultForMissingOrUnreadableValues) {
  IniFile file(
      "[N]\r\nhex=0x1E\r\ndollar=$1E\r\nneg=-7\r\nfps=40fps\r\nbig=2147483648\r\nempty=\r\n"
      "two=2\r\nminus=-1\r\nzero=0\r\nyes=yes\r\nreal=12.5\r\ncomma=12,5\r\n");
  struct IntCase {
    const char* key;
    int want;
    const char* why;
  };
  // Both hexadecimal forms give 1 * 16 + 14 = 30. Digits before other text count, so 40fps gives
  // 40, and 2147483648 is one more than an int holds and gives the default. The fps value equals
  // that default, so this row alone cannot tell the two apart.
  const IntCase ints[] = {
      {"hex", 30, "0x hexadecimal"},  {"dollar", 30, "$ hexadecimal"},   {"neg", -7, "sign"},
      {"fps", 40, "trailing text"},   {"big", 40, "beyond 32 bits"},     {"empty", 40, "empty value"},
      {"missing", 40, "missing key"},
  };
  for (const auto& c : ints) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(file.ReadInteger("N", c.key, 40), c.want);
  }
  struct BoolCase {
    const char* key;
    bool defaultValue;
    bool want;
    const char* why;
  };
  // A value is read as a number and any number but 0 is true. The word yes is tried with both
  // defaults to show that it is not taken as true.
  const BoolCase bools[] = {
      {"two", false, true, "2 is true"},        {"minus", false, true, "-1 is true"},
      {"zero", true, false, "0 is false"},      {"yes", true, true, "a word gives the default"},
      {"yes", false, false, "a word gives the default"}, {"empty", true, true, "empty gives the default"},
  };
  for (const auto& c : bools) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(file.ReadBool("N", c.key, c.defaultValue), c.want);
  }
  // The separator is the caller's, so one file can be read under either convention.
  EXPECT_EQ(file.ReadFloat("N", "real", 1.0, '.'), 12.5);
  EXPECT_EQ(file.ReadFloat("N", "comma", 1.0, '.'), 1.0) << "another separator gives the default";
  EXPECT_EQ(file.ReadFloat("N", "comma", 1.0, ','), 12.5);
  EXPECT_EQ(file.ReadString("N", "empty", "default"), "") << "a present empty string is no default";
  EXPECT_EQ(file.ReadString("N", "missing", "default"), "default");
}

TEST(IniFile, TypedWritesUseTheValueForms) {
  IniFile file;
  // Written as a subtraction because 2147483648 does not fit an int, so the smallest int has no
  // literal of its own.
  file.WriteInteger("S", "i", -2147483647 - 1);
  file.WriteBool("S", "t", true);
  file.WriteBool("S", "f", false);
  file.WriteFloat("S", "ten", 10.0, '.');
  // The float 0.1f is slightly above 0.1 once widened to double, and fifteen significant digits
  // make that visible; 10.0 above loses its fraction altogether.
  file.WriteFloat("S", "edge", 0.1f, ',');
  EXPECT_EQ(file.Text(), "[S]\r\ni=-2147483648\r\nt=1\r\nf=0\r\nten=10\r\nedge=0,100000001490116\r\n\r\n");
}

// Names are numbers here: line i holds name names[i].
TEST(LineIndex, HoldsEachNameOnceInAFewBytesAndFindsItsLastLine) {
  std::vector<std::uint32_t> names;
  // Builds the predicate the index calls to compare a candidate line's name. It holds names by
  // reference, since the vector grows between calls.
  const auto named = [&names](std::uint32_t name) {
    return [&names, name](std::uint32_t line) { return names[line] == name; };
  };
  const auto put = [&](LineIndex& index, std::uint32_t hash, std::uint32_t owner, std::uint32_t name) {
    // The name is stored before Put, so that its line number is already valid if the index asks
    // about it.
    names.push_back(name);
    index.Put(hash, owner, static_cast<std::uint32_t>(names.size() - 1), named(name));
  };

  LineIndex repeated;
  for (int i = 0; i < 100000; ++i) put(repeated, 7, 0, 1);
  EXPECT_EQ(repeated.Size(), 1u) << "a name that repeats takes one slot";
  EXPECT_EQ(repeated.SlotCount(), 16u);
  // Lines count from 0, so after 100000 puts the last line is 99999, the size less one.
  EXPECT_EQ(repeated.Find(7, 0, named(1)), names.size() - 1) << "its last line";

  LineIndex distinct;
  const std::uint32_t count = 100000;
  // The factor is odd, so multiplying modulo 2 to the 32nd gives each name a different hash.
  for (std::uint32_t name = 0; name < count; ++name) put(distinct, name * 2654435761u, 0, name);
  // Name 5 is put a second time, so Size must stay at count while Find moves on to the new line.
  put(distinct, 5 * 2654435761u, 0, 5);
  EXPECT_EQ(distinct.Size(), count);
  // 48 bytes a name at four slots a name means 12 bytes a slot.
  EXPECT_LE(distinct.SlotCount(), 4 * count) << "at least a quarter full: 48 bytes a name at most";
  EXPECT_EQ(distinct.Find(5 * 2654435761u, 0, named(5)), names.size() - 1);
  EXPECT_EQ(names[distinct.Find(99999 * 2654435761u, 0, named(99999))], 99999u);
  EXPECT_EQ(distinct.Find(count * 2654435761u, 0, named(count)), LineIndex::kNone) << "a name never put";

  LineIndex crowded;
  // All thousand names share the hash 42, so each lookup must go on past the slots of other names.
  for (std::uint32_t name = 0; name < 1000; ++name) put(crowded, 42, name % 3, name);
  EXPECT_EQ(crowded.Size(), 1000u) << "one hash for all: the names and owners tell them apart";
  EXPECT_EQ(names[crowded.Find(42, 500 % 3, named(500))], 500u);
  // Name 500 belongs to owner 500 % 3 = 2; asking for owner 501 % 3 = 0 finds nothing, though the
  // hash and the name agree.
  EXPECT_EQ(crowded.Find(42, (500 + 1) % 3, named(500)), LineIndex::kNone) << "another owner's";
}

}  // namespace
