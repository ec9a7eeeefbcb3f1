/*
 * Saves, deletes and reads presets in a real file inside a temporary folder, then compares the
 * file's bytes with records built by hand. A test lays out the starting bytes, queues the answers
 * to the message boxes, makes the call, and checks its result, the boxes shown and the bytes left
 * behind. The file is a row of 196-byte records without a header, so record n starts at byte 196 *
 * n. Since the expected bytes are assembled here and not by the code under test, a change of the
 * record layout fails these tests.
 */
#include "config/preset_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "config/dialog_error.h"
#include "tests/temp_folder.h"

namespace {

using Bytes = std::vector<unsigned char>;

HWND const kOwner = reinterpret_cast<HWND>(0x1234);

// Gives each band a pair of its own, so a shifted or swapped entry shows: from 0.25, band 1 is
// {1.25, 1.75}. All kMaxBands entries are set, since records are compared over the whole table and
// not just the bands in use.
TBandTable tableOf(float first) {
  TBandTable t;
  for (int b = 0; b < kMaxBands; ++b) t[b] = {first + b, first + b + 0.5f};
  return t;
}

// A record as the writer lays it out, in bytes.
Bytes recordBytes(const std::string& name, int nBands, const TBandTable& table, unsigned char deleted = 0) {
  // 1 flag byte + 1 length byte + 30 characters + 4 bytes of count + 160 bytes of table = 196.
  // Unused name characters stay zero.
  Bytes r(196, 0);
  r[0] = deleted;
  // The name may have at most 30 characters. A longer one would run into the count at byte 32,
  // which is copied over it afterwards.
  r[1] = static_cast<unsigned char>(name.size());
  std::memcpy(&r[2], name.data(), name.size());
  std::memcpy(&r[32], &nBands, 4);
  std::memcpy(&r[36], &table, 160);
  return r;
}

// The left side is taken by value, so joining records does not alter the constants that the tests
// compare with later.
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Keeps two spellings of one place: `path` for the host's own file calls and `dir` as the Windows
// path given to the preset functions. Message boxes are answered from `answers`, front first.
class PresetFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = headless::WindowsPath(folder_);
    path = folder_ + "/Kestrun.bands";
    headless::ClearMessageBoxes();
    headless::SetMessageBoxHandler([this](const headless::MessageBoxCall&) {
      // With the queue empty a box gets IDOK. That suits plain notes, and an unexpected Yes/No
      // question is not agreed to by accident.
      if (answers.empty()) return IDOK;
      int a = answers.front();
      answers.pop_front();
      return a;
    });
  }
  void TearDown() override {
    // The handler captures `this`, so it has to go before the fixture is destroyed.
    headless::SetMessageBoxHandler(nullptr);
    EXPECT_EQ(headless::OpenFileCount(), 0) << "every handle closed";
  }

  // Replaces the whole file. The stream is a temporary, so it is flushed and closed before the
  // next statement reads the file.
  void writeFile(const Bytes& bytes) { std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size()); }
  // A missing file gives an empty vector, just as an empty file does. Tests that must tell them
  // apart ask std::filesystem::exists.
  Bytes fileBytes() const {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    // Returning false asks for the next record, so the list holds the names of all records the
    // reader hands out, in file order.
    ReadPresets(dir, [&](const TBandPreset& p) {
      found.push_back(PresetName(p));
      return false;
    });
    return found;
  }
  bool save(const std::string& name, int nBands = 10, float first = 0.25f) {
    return SavePreset(kOwner, dir, name, nBands, tableOf(first));
  }
  const std::vector<headless::MessageBoxCall>& boxes() const { return headless::MessageBoxes(); }

  // Must stay declared ahead of `folder_`, which is initialised from it: members are initialised
  // in the order of declaration.
  TempFolder temp_;
  const std::string folder_ = temp_.Path();
  std::string dir, path;
  std::deque<int> answers;
};

// Seven bands are saved, yet the record carries the full table of twenty.
TEST_F(PresetFile, FirstSaveCreatesTheFileWithOneRecord) {
  EXPECT_TRUE(save("Bass", 7));
  EXPECT_EQ(fileBytes(), recordBytes("Bass", 7, tableOf(0.25f)));
  EXPECT_TRUE(boxes().empty());
}

TEST_F(PresetFile, UserDefinedIsRefusedInItsOwnCaseOnly) {
  EXPECT_FALSE(save("User defined"));
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "Please select a preset name.");
  EXPECT_EQ(boxes()[0].caption, "Info");
  EXPECT_EQ(boxes()[0].type, UINT{MB_ICONINFORMATION | MB_OK});
  EXPECT_EQ(boxes()[0].owner, kOwner);
  EXPECT_FALSE(std::filesystem::exists(path));

  EXPECT_TRUE(save("user defined"));
  EXPECT_EQ(names(), std::vector<std::string>{"user defined"});
}

TEST_F(PresetFile, OverwriteAsksAndYesWritesInPlace) {
  // "Mid" is the second record, so the overwrite must land at byte 196 and leave the file at 392
  // bytes.
  writeFile(recordBytes("Bass", 3, tableOf(1)) + recordBytes("Mid", 4, tableOf(2)));
  answers = {IDYES};
  EXPECT_TRUE(save("Mid", 12, 5));
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "The preset \"Mid\" already exists.\n\rShall I overwrite it?");
  EXPECT_EQ(boxes()[0].caption, "Warning");
  EXPECT_EQ(boxes()[0].type, UINT{MB_ICONWARNING | MB_YESNO});
  EXPECT_EQ(fileBytes(), recordBytes("Bass", 3, tableOf(1)) + recordBytes("Mid", 12, tableOf(5)));
}

TEST_F(PresetFile, AnswerOtherThanYesLeavesTheFileAsItWas) {
  const Bytes before = recordBytes("Bass", 3, tableOf(1)) + recordBytes("Mid", 4, tableOf(2));
  for (int answer : {IDNO, IDCANCEL}) {
    SCOPED_TRACE(answer);
    // Written afresh for each answer, so a change made in one round cannot hide in the next.
    writeFile(before);
    answers = {answer};
    EXPECT_FALSE(save("Mid", 12, 5));
    EXPECT_EQ(fileBytes(), before);
    answers = {answer};
    EXPECT_FALSE(DeletePreset(kOwner, dir, "Bass"));
    EXPECT_EQ(fileBytes(), before);
  }
}

TEST_F(PresetFile, DeleteLeavesATombstoneAndASaveAppendsAfterIt) {
  writeFile(recordBytes("Bass", 3, tableOf(1)));
  answers = {IDYES};
  EXPECT_TRUE(DeletePreset(kOwner, dir, "Bass"));
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "Are you sure you want to delete the preset \"Bass\" ?");
  EXPECT_EQ(boxes()[0].caption, "Confirm");
  EXPECT_EQ(boxes()[0].type, UINT{MB_ICONQUESTION | MB_YESNO});
  // Deleting keeps the name and its length, sets the flag to 1 and zeroes the count and the table.
  const Bytes tombstone = recordBytes("Bass", 0, TBandTable{}, 1);
  EXPECT_EQ(fileBytes(), tombstone);
  EXPECT_TRUE(names().empty());

  EXPECT_TRUE(save("Bass", 6, 9));
  EXPECT_EQ(boxes().size(), 1u) << "a tombstone is no preset to overwrite";
  EXPECT_EQ(fileBytes(), tombstone + recordBytes("Bass", 6, tableOf(9)));
  EXPECT_EQ(names(), std::vector<std::string>{"Bass"});
}

TEST_F(PresetFile, DeleteWithoutAMatchOrAFile) {
  EXPECT_FALSE(DeletePreset(kOwner, dir, "Bass")) << "no file: nothing happens";
  EXPECT_FALSE(std::filesystem::exists(path));

  // Neither record may match: the first has the right name but is marked deleted, the second is in
  // use but differs in case.
  const Bytes file = recordBytes("Bass", 3, tableOf(1), 1) + recordBytes("bass", 3, tableOf(1));
  writeFile(file);
  EXPECT_TRUE(DeletePreset(kOwner, dir, "Bass")) << "no record in use: the dialog still resets its list";
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(fileBytes(), file);
}

TEST_F(PresetFile, NamesDifferingInCaseAreTwoPresets) {
  writeFile(recordBytes("Bass", 3, tableOf(1)));
  EXPECT_TRUE(save("BASS", 4, 2));
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(names(), (std::vector<std::string>{"Bass", "BASS"}));
}

TEST_F(PresetFile, EmptyNameIsAPreset) {
  EXPECT_TRUE(save(""));
  EXPECT_EQ(fileBytes(), recordBytes("", 10, tableOf(0.25f)));
  EXPECT_EQ(names(), std::vector<std::string>{""});
}

// The name is cut to 30 characters before it is compared. Otherwise the second save of the
// 40-character text would miss the stored record and append another one without asking.
TEST_F(PresetFile, LongNameKeepsThirtyCharactersAndTheQuestionShowsItAll) {
  const std::string text(40, 'x');
  EXPECT_TRUE(save(text));
  EXPECT_EQ(fileBytes(), recordBytes(std::string(30, 'x'), 10, tableOf(0.25f)));
  answers = {IDNO};
  EXPECT_FALSE(save(text));
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "The preset \"" + text + "\" already exists.\n\rShall I overwrite it?");
}

TEST_F(PresetFile, ZeroByteFileGetsTheRecordAtItsStart) {
  writeFile({});
  EXPECT_TRUE(names().empty());
  EXPECT_TRUE(save("Bass", 7));
  EXPECT_EQ(fileBytes(), recordBytes("Bass", 7, tableOf(0.25f)));
}

// 196 + 100 bytes hold one whole record. The append therefore starts at byte 196, not at the end
// at 296, and covers the tail completely, leaving 392 bytes.
TEST_F(PresetFile, PartialTailIsNeverReadAndAnAppendWritesOverIt) {
  const Bytes whole = recordBytes("Bass", 3, tableOf(1));
  Bytes tail = recordBytes("Tail", 3, tableOf(1));
  tail.resize(100);
  writeFile(whole + tail);
  EXPECT_EQ(names(), std::vector<std::string>{"Bass"});
  EXPECT_TRUE(save("Tail", 5, 4)) << "the tail's name is no match";
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(fileBytes(), whole + recordBytes("Tail", 5, tableOf(4)));
}

TEST_F(PresetFile, DamagedRecordsAreReadWithinTheirBytes) {
  Bytes longName = recordBytes(std::string(30, 'n'), 3, tableOf(1));
  // Byte 1 is the length. Taken at its word, 200 characters from byte 2 would end at byte 202,
  // beyond the record's 196.
  longName[1] = 200;
  Bytes otherFlag = recordBytes("Two", 3, tableOf(1), 2);
  writeFile(longName + otherFlag + recordBytes("Gone", 3, tableOf(1), 1));
  EXPECT_EQ(names(), (std::vector<std::string>{std::string(30, 'n'), "Two"}))
      << "a length above 30 reads 30 characters; only 1 marks a deleted record";
}

TEST_F(PresetFile, ReaderStopsWhereTheVisitorSaysAndGivesTheRecord) {
  // The second "Mid" would be a third visit. Two visits prove that a visitor returning true ends
  // the reading.
  writeFile(recordBytes("Bass", 3, tableOf(1)) + recordBytes("Mid", 4, tableOf(2)) + recordBytes("Mid", 5, tableOf(3)));
  std::vector<TBandPreset> seen;
  ReadPresets(dir, [&](const TBandPreset& p) {
    seen.push_back(p);
    return PresetName(p) == "Mid";
  });
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].NBands, 4);
  const TBandTable want = tableOf(2);
  EXPECT_EQ(std::memcmp(&seen[1].BandTable, &want, sizeof want), 0);
}

TEST_F(PresetFile, DamagedCountsAreBroughtIntoTheTableOnReading) {
  struct Case { int count; int want; const char* why; };
  const Case cases[] = {
      {0, 1, "no bands: one"}, {-3, 1, "negative: one"}, {25, 20, "beyond the table: all of it"},
      {1, 1, "the least in range"}, {20, 20, "the most in range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    writeFile(recordBytes("Bass", c.count, tableOf(1)));
    // Zero lies outside the range 1 to 20, so the check also fails if the visitor is not called at
    // all.
    int seen = 0;
    ReadPresets(dir, [&](const TBandPreset& p) {
      seen = p.NBands;
      return true;
    });
    EXPECT_EQ(seen, c.want);
  }
}

// More records than one block of reading holds: the reading crosses blocks, and the
// writers' seeks and writes follow a scan that read ahead.
TEST_F(PresetFile, AFileOfManyRecordsIsReadInOrderAndWrittenAtItsRecords) {
  constexpr int kRecords = 10000;
  Bytes file;
  std::vector<std::string> listed;
  for (int i = 0; i < kRecords; ++i) {
    const std::string name = "r" + std::to_string(i);
    // Marks 3, 10, 17 and so on, 1429 records in all. Records 5000 and 9001 leave remainders 2 and
    // 6, so both are in use and can be overwritten and deleted below.
    const bool deleted = i % 7 == 3;
    const Bytes record = recordBytes(name, 1 + i % 20, tableOf(static_cast<float>(i)), deleted ? 1 : 0);
    file.insert(file.end(), record.begin(), record.end());
    if (!deleted) listed.push_back(name);
  }
  writeFile(file);
  EXPECT_EQ(names(), listed);

  // One Yes for the overwrite and one for the delete. Had saving "new" asked too, it would have
  // used up the second answer.
  answers = {IDYES, IDYES};
  EXPECT_TRUE(save("r5000", 12, 5));
  EXPECT_TRUE(save("new", 7, 2));
  EXPECT_TRUE(DeletePreset(kOwner, dir, "r9001"));
  // Patches the expected bytes in place: record 5000 starts at byte 980000, record 9001 at byte
  // 1764196.
  const auto put = [&](int at, const Bytes& record) { std::copy(record.begin(), record.end(), file.begin() + 196 * at); };
  put(5000, recordBytes("r5000", 12, tableOf(5)));
  put(9001, recordBytes("r9001", 0, TBandTable{}, 1));
  file = file + recordBytes("new", 7, tableOf(2));
  EXPECT_EQ(fileBytes(), file);
}

// Windows opens no read-only file for reading and writing, and the readers and writers
// ask for both; the headless layer refuses the same (root could write otherwise).
TEST_F(PresetFile, ReadOnlyFileEndsEveryReaderAndWriterWithError103) {
  const Bytes file = recordBytes("Bass", 3, tableOf(1));
  writeFile(file);
  // Must follow writeFile, which needs write permission itself. Reading the bytes back afterwards
  // still works.
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  struct Case {
    std::function<void()> call;
    const char* why;
  };
  const Case cases[] = {
      {[&] { names(); }, "reader"},
      {[&] { save("Bass"); }, "save over a preset"},
      {[&] { save("New"); }, "save of a new name"},
      {[&] { DeletePreset(kOwner, dir, "Bass"); }, "delete"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    try {
      c.call();
      // Records a failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.ErrorCode, 103);
      EXPECT_STREQ(e.what(), "I/O error 103");
    }
    EXPECT_TRUE(boxes().empty()) << "nothing asked";
    EXPECT_EQ(fileBytes(), file);
  }
}

TEST_F(PresetFile, SaveIntoAMissingFolderIsError103) {
  try {
    // The folder part is a Windows path, hence the backslash. Saving creates a missing file but
    // not a missing folder.
    SavePreset(kOwner, dir + "\\missing", "Bass", 10, tableOf(1));
    ADD_FAILURE() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode, 103);
  }
}

// A preset file that opens but takes no byte: the failed write is judged by the result,
// not reported, and the dialog is told to change nothing.
TEST_F(PresetFile, FailedWriteIntoAnOpenFileIsNotReported) {
  // On Linux this device can be opened for writing, but writes to it fail for lack of space.
  std::filesystem::create_symlink("/dev/full", path);
  EXPECT_FALSE(save("Bass"));
  EXPECT_TRUE(boxes().empty());
}

TEST(InOutErrorText, CodesWithTextsOfTheirOwn) {
  struct Case {
    int code;
    const char* text;
    const char* why;
  };
  const Case cases[] = {
      {103, "I/O error 103", "file not open has no text of its own"},
      {100, "Read beyond end of file", "a short read"},
      {5, "File access denied", "the system's access error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The temporary error lives until the end of the full expression, so the text from what() is
    // still valid while it is compared.
    EXPECT_STREQ(EInOutError(c.code).what(), c.text);
  }
}

}  // namespace
