/*
 * Checks the buffered file writer: that pieces arrive whole and in order, that Create empties an
 * old file, and that a failure sticks until the file is closed. Reserve and Commit write straight
 * into the buffer, while Write copies into it. The open file count shows that no handle stays
 * open, also after failures.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/file_writer.h"
#include "tests/temp_folder.h"

namespace {

TEST(FileWriter, PiecesOfEverySizeReachTheFileInOrder) {
  TempFolder folder;
  std::string want;
  {
    TFileWriter file;
    ASSERT_TRUE(file.Create(folder.Windows() + "out.txt"));
    // With a buffer of B bytes, 1 + 7 + (B - 3) is B + 5, so the third piece runs over the
    // buffer's end; 2B + 5 is larger than the whole buffer.
    const std::size_t sizes[] = {1, 7, TFileWriter::kBufferSize - 3, 10, TFileWriter::kBufferSize * 2 + 5, 0, 9};
    char letter = 'a';
    for (std::size_t size : sizes) {
      std::string piece(size, letter++);
      EXPECT_TRUE(file.Write(piece));
      want += piece;
    }
    char* room = file.Reserve(5);
    ASSERT_NE(room, nullptr);
    std::memcpy(room, "xyzzy", 5);
    // Only the committed 3 of the 5 reserved bytes count, so "zy" never reaches the file.
    file.Commit(3);
    want += "xyz";
    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.IsOpen());
  }
  EXPECT_EQ(folder.Read("out.txt"), want);
  EXPECT_EQ(headless::OpenFileCount(), 0);
}

TEST(FileWriter, CreatingEmptiesAnExistingFile) {
  TempFolder folder;
  TFileWriter file;
  ASSERT_TRUE(file.Create(folder.Windows() + "out.txt"));
  file.Write("a longer first text");
  file.Close();
  ASSERT_TRUE(file.Create(folder.Windows() + "out.txt"));
  file.Write("short");
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(folder.Read("out.txt"), "short");
}

// Each failure is remembered: every later write and the close report it too.
TEST(FileWriter, TheFirstFailureStopsEveryLaterWrite) {
  TempFolder folder;
  struct Case { std::string name; bool creates; const char* why; };
  const Case cases[] = {
      {folder.Windows() + "missing\\out.txt", false, "a folder that does not exist"},
      {"\\proc\\out.txt", false, "a folder that refuses new files, also to root"},
      {folder.Windows() + std::string(300, 'n'), false, "a full name of 260 characters or more"},
      {"\\dev\\full", true, "a full disk: the data cannot be written"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TFileWriter file;
    EXPECT_EQ(file.Create(c.name), c.creates);
    // One byte more than the buffer holds, so the data must go to the disk during this call and a
    // full disk shows at once.
    EXPECT_FALSE(file.Write(std::string(TFileWriter::kBufferSize + 1, 'x')));
    EXPECT_TRUE(file.Failed());
    EXPECT_FALSE(file.Write("more"));
    EXPECT_EQ(file.Reserve(1), nullptr);
    EXPECT_FALSE(file.Close());
    EXPECT_EQ(headless::OpenFileCount(), 0);
  }
}

TEST(FileWriter, AFullDiskIsFoundAtTheLatestWhenTheFileCloses) {
  TFileWriter file;
  ASSERT_TRUE(file.Create("\\dev\\full"));
  // This text only reaches the buffer, so the write succeeds and the error appears at the flush.
  EXPECT_TRUE(file.Write("fits in the buffer"));
  EXPECT_FALSE(file.Flush());
  EXPECT_FALSE(file.Close());
  EXPECT_EQ(headless::OpenFileCount(), 0);
}

TEST(FileWriter, WritingToAFileThatIsNotOpenFails) {
  TFileWriter file;
  EXPECT_FALSE(file.Write("x"));
  EXPECT_FALSE(file.Close());
  EXPECT_TRUE(file.Failed());
}

}  // namespace
