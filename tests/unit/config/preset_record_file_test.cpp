#include "config/preset_record_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/temp_folder.h"

namespace {

constexpr std::uint64_t kRecord = sizeof(TBandPreset);
// The records of a file just over 4 GiB: more than a 32-bit length divided by 196 counts.
constexpr std::uint64_t kBeyondFourGiB = (std::uint64_t{1} << 32) / kRecord + 10;
// The first record that starts past 2 GiB, where a 32-bit signed offset turns negative.
constexpr std::uint64_t kPastTwoGiB = (std::uint64_t{1} << 31) / kRecord + 1;

TBandPreset named(const std::string& name, int nBands) {
  TBandPreset record;
  std::memset(&record, 0, sizeof record);
  record.Name.Length = static_cast<std::uint8_t>(name.size());
  std::memcpy(record.Name.Chars, name.data(), name.size());
  record.NBands = nBands;
  return record;
}

// Sparse files, so that a file of several GiB costs neither disk nor time: only the
// records written hold data, every other byte reads as zero.
class PresetRecordFile : public ::testing::Test {
 protected:
  void SetUp() override { host_ = temp_.Path() + "/Kestrun.bands"; }
  void TearDown() override { EXPECT_EQ(headless::OpenFileCount(), 0) << "every handle closed"; }

  std::string path() const { return headless::WindowsPath(host_); }
  // A file of `records` zero records with the given ones written at their places.
  void makeSparse(std::uint64_t records, std::initializer_list<std::pair<std::uint64_t, TBandPreset>> placed) const {
    const int fd = open(host_.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, static_cast<off_t>(records * kRecord)), 0);
    for (const auto& [at, record] : placed)
      ASSERT_EQ(pwrite(fd, &record, kRecord, static_cast<off_t>(at * kRecord)), static_cast<ssize_t>(kRecord));
    close(fd);
  }
  std::string nameAt(std::uint64_t record) const {
    TBandPreset read;
    std::memset(&read, 0xCC, sizeof read);
    const int fd = open(host_.c_str(), O_RDONLY);
    const ssize_t got = pread(fd, &read, kRecord, static_cast<off_t>(record * kRecord));
    close(fd);
    return got == static_cast<ssize_t>(kRecord) ? PresetName(read) : "(no record)";
  }
  std::uint64_t size() const { return std::filesystem::file_size(host_); }

 private:
  TempFolder temp_;
  std::string host_;
};

TEST_F(PresetRecordFile, BeyondFourGiBEveryRecordIsCountedAndTheLastOneRead) {
  makeSparse(kBeyondFourGiB, {{0, named("First", 3)}, {kBeyondFourGiB - 1, named("Last", 4)}});
  TPresetRecordFile file(path(), OPEN_EXISTING);
  file.Seek(kBeyondFourGiB - 1);
  EXPECT_FALSE(file.Eof()) << "the length divided by 196 in 64 bits";
  TBandPreset record;
  ASSERT_TRUE(file.Read(&record));
  EXPECT_EQ(PresetName(record), "Last");
  EXPECT_EQ(record.NBands, 4);
  EXPECT_TRUE(file.Eof());
  EXPECT_EQ(file.Position(), kBeyondFourGiB);
  file.Close();
  EXPECT_EQ(file.Result(), 0);
}

TEST_F(PresetRecordFile, WritesLandAtTheirRecordsPastTwoAndFourGiB) {
  makeSparse(kBeyondFourGiB, {{kPastTwoGiB, named("Old", 3)}});
  TPresetRecordFile file(path(), OPEN_EXISTING);
  file.Seek(kPastTwoGiB);
  file.Write(named("Over", 5));
  file.Seek(kBeyondFourGiB - 1);
  file.Write(named("Last", 6));
  file.SeekEnd();
  file.Write(named("Appended", 7));
  file.Close();
  EXPECT_EQ(file.Result(), 0) << "no silent failure";
  EXPECT_EQ(nameAt(kPastTwoGiB), "Over");
  EXPECT_EQ(nameAt(kPastTwoGiB - 1), "");
  EXPECT_EQ(nameAt(kBeyondFourGiB - 1), "Last");
  EXPECT_EQ(nameAt(kBeyondFourGiB), "Appended");
  EXPECT_EQ(size(), (kBeyondFourGiB + 1) * kRecord) << "one record appended, nothing else grown";
}

}  // namespace
