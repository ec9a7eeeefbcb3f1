/*
 * Pins down the text that the output code produces: file names, keys, headers, single numbers,
 * band rows and value lists, in the plain and the Flash form. Table-driven tests name the row at
 * work with SCOPED_TRACE, so a failure says which rule broke. Names, keys and headers are compared
 * in memory, while rows and value lists go through a TFileWriter into a temporary folder and are
 * read back as bytes once the writers are closed. The ANSI code page is shared state, so the test
 * that changes it sets it back.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>

#include "common/number_text.h"
#include "core/output_formats.h"
#include "platform/platform.h"
#include "tests/temp_folder.h"

namespace {

// The first member picks whole numbers, the second is the decimal separator: 3.9 comes out as 3
// under kIntegers, while 37.5 keeps its fraction under kFloats.
constexpr TNumberFormat kIntegers{true, '.'};
constexpr TNumberFormat kFloats{false, '.'};

// A title must end up as one path component, so characters that would split or break the name
// become underscores, one for one. The device check comes after that and looks at the part before
// the first dot, without trailing blanks and in any letter case: pRn. gets a leading underscore,
// while con:x.y has already become con_x.y and gets none. Scheme 1 puts mix in the place of the
// channel letter.
TEST(OutputFormats, FileNamesKeepTheTitleOneComponentOfTheOutputFolder) {
  struct Case { std::string title; const TFileForm* form; TChannel channel; int scheme; std::string want; const char* why; };
  // Replaced characters can run into the suffix in the expected names: the five characters *?<>|
  // give five underscores, and _include adds the sixth.
  const Case cases[] = {
      {"Artist - Song", &kPlainForm, TChannel::Left, 0, "C:\\Out\\Artist - Song_include_L.txt", "plain left"},
      {"Artist - Song", &kPlainForm, TChannel::Right, 0, "C:\\Out\\Artist - Song_include_R.txt", "plain right"},
      {"Artist - Song", &kFlashForm, TChannel::Left, 0, "C:\\Out\\Artist - Song_loadvars_L.txt", "Flash left"},
      {"Artist - Song", &kFlashForm, TChannel::Right, 0, "C:\\Out\\Artist - Song_loadvars_R.txt", "Flash right"},
      {"Artist - Song", &kPlainForm, TChannel::Left, 1, "C:\\Out\\Artist - Song_include_mix.txt", "plain mix"},
      {"Artist - Song", &kFlashForm, TChannel::Left, 1, "C:\\Out\\Artist - Song_loadvars_mix.txt", "Flash mix"},
      {"AC/DC: \"Live\\Loud\" *?<>|", &kPlainForm, TChannel::Left, 0, "C:\\Out\\AC_DC_ _Live_Loud_ ______include_L.txt",
       "every character a file name cannot hold"},
      {"tab\there\x01\x1f", &kPlainForm, TChannel::Left, 0, "C:\\Out\\tab_here___include_L.txt", "control characters"},
      {"Caf\xe9 & co. 'live'", &kPlainForm, TChannel::Left, 0, "C:\\Out\\Caf\xe9 & co. 'live'_include_L.txt",
       "ANSI letters and other punctuation stay"},
      {"", &kFlashForm, TChannel::Left, 0, "C:\\Out\\_loadvars_L.txt", "an empty title"},
      {"con.abc", &kPlainForm, TChannel::Left, 0, "C:\\Out\\_con.abc_include_L.txt", "a device before the first dot"},
      {"LPT1.txt", &kFlashForm, TChannel::Right, 0, "C:\\Out\\_LPT1.txt_loadvars_R.txt", "a printer port"},
      {"nul .x", &kPlainForm, TChannel::Left, 1, "C:\\Out\\_nul .x_include_mix.txt", "trailing blanks aside"},
      {"Aux.Live.mp3", &kPlainForm, TChannel::Left, 0, "C:\\Out\\_Aux.Live.mp3_include_L.txt",
       "letter case ignored; the part before the first dot"},
      {"pRn.", &kPlainForm, TChannel::Left, 0, "C:\\Out\\_pRn._include_L.txt", "nothing after the dot"},
      {"com9.a", &kPlainForm, TChannel::Left, 0, "C:\\Out\\_com9.a_include_L.txt", "the last serial port"},
      {"CON", &kPlainForm, TChannel::Left, 0, "C:\\Out\\_CON_include_L.txt", "no dot: the whole title names the device"},
      {"aux", &kPlainForm, TChannel::Left, 1, "C:\\Out\\_aux_include_mix.txt", "no dot, lower case"},
      {"com0.a", &kPlainForm, TChannel::Left, 0, "C:\\Out\\com0.a_include_L.txt", "port 0 is no device"},
      {"COM10.a", &kPlainForm, TChannel::Left, 0, "C:\\Out\\COM10.a_include_L.txt", "nor port 10"},
      {"conx.a", &kPlainForm, TChannel::Left, 0, "C:\\Out\\conx.a_include_L.txt", "a longer word"},
      {" con.a", &kPlainForm, TChannel::Left, 0, "C:\\Out\\ con.a_include_L.txt", "a leading blank"},
      {"a.con.b", &kPlainForm, TChannel::Left, 0, "C:\\Out\\a.con.b_include_L.txt", "a device after the first dot"},
      {"con:x.y", &kPlainForm, TChannel::Left, 0, "C:\\Out\\con_x.y_include_L.txt",
       "the colon is replaced first, leaving no device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(OutputFileName("C:\\Out\\", c.title, *c.form, c.channel, c.scheme), c.want);
  }
}

// Only whole characters are replaced: the trail byte of a character of two bytes may be
// that of a backslash (0x5C) or a vertical bar (0x7C).
TEST(OutputFormats, FileNamesKeepTheCharactersOfADoubleByteCodePage) {
  // The same bytes mean different things by code page. Under 932 the pair 95 5C is one character
  // and stays whole; under 1252 it is two characters, and the second is a real backslash that must
  // go.
  struct Case { UINT codePage; std::string title; std::string want; const char* why; };
  // One title is split into two literals because a hexadecimal escape swallows each hex digit
  // after it: without the split, the c of con would join 5C.
  const Case cases[] = {
      {932, "\x95\x5C\x8E\x8E", "\x95\x5C\x8E\x8E", "a trail byte 0x5C (the title of two characters, 95 5C 8E 8E)"},
      {932, "\x83\x5C|", "\x83\x5C_", "a trail byte 0x5C, then a real vertical bar"},
      {932, "\x95\x7C", "\x95\x7C", "a trail byte 0x7C"},
      {932, "\xE0\x5C\\", "\xE0\x5C_", "the upper lead range, then a real backslash"},
      {932, "\xB1\\", "\xB1_", "a one-byte katakana leads nothing"},
      {932, "\x95/", "\x95_", "a byte below 0x40 is never a trail byte"},
      {932, "a\x95", "a\x95", "a lead byte at the end stays"},
      {932, "\x95\x5C" "con.a", "\x95\x5C" "con.a", "no device after a character"},
      {936, "\x81\x5C\xFE\x7C", "\x81\x5C\xFE\x7C", "Chinese (simplified)"},
      {949, "\xB0\x5C", "\xB0\x5C", "Korean"},
      {950, "\xA5\x5C", "\xA5\x5C", "Chinese (traditional)"},
      {1252, "\x95\x5C\x8E|", "\x95_\x8E_", "a code page of one byte a character"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Set for each row before the call, since the name depends on the code page in force at that
    // moment.
    headless::SetAnsiCodePage(c.codePage);
    EXPECT_EQ(OutputFileName("C:\\Out\\", c.title, kPlainForm, TChannel::Left, 1), "C:\\Out\\" + c.want + "_include_mix.txt");
  }
  // The last row already leaves 1252 in force. This line keeps it so for later tests when rows are
  // added or reordered.
  headless::SetAnsiCodePage(1252);
}

// Scheme 1 mixes the channels, so its key carries no side; scheme 0 names the side. VUKey takes a
// flag in place of the scheme, and the key loses its side when the flag is false.
TEST(OutputFormats, KeysFollowTheSchemeAndTheLayout) {
  EXPECT_STREQ(SpectrumKey(TChannel::Left, 1), "spectrum");
  EXPECT_STREQ(SpectrumKey(TChannel::Left, 0), "spectrumLeft");
  EXPECT_STREQ(SpectrumKey(TChannel::Right, 0), "spectrumRight");
  EXPECT_STREQ(VUKey(TChannel::Left, true), "vuDataLeft");
  EXPECT_STREQ(VUKey(TChannel::Left, false), "vuData");
  EXPECT_STREQ(VUKey(TChannel::Right, true), "vuDataRight");
}

// Only the first count entries may take part. The fourth entry spans 0 to 1, so a loop that ran
// past count would show up at once in the first three rows.
TEST(OutputFormats, BandLimitsAreTheExtremesOfTheBandsInUse) {
  TBandTable table{};
  table[0] = {0.3f, 0.4f};
  table[1] = {0.1f, 0.2f};
  table[2] = {0.5f, 0.9f};
  table[3] = {0.0f, 1.0f};
  struct Case { int count; float low, high; const char* why; };
  // For a count of 3 the low limit 0.1 comes from the second entry and the high limit 0.9 from the
  // third, so the two extremes must be tracked apart from each other.
  const Case cases[] = {
      {1, 0.3f, 0.4f, "one band gives its own edges"},
      {2, 0.1f, 0.4f, "unordered ranges: the lowest low, the highest high"},
      {3, 0.1f, 0.9f, "bands from different entries"},
      {4, 0.0f, 1.0f, "a wide last band"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TBandLimits limits = GetBandLimits(table, c.count);
    // Exact equality is right here: the limits are edges taken from the table, with no arithmetic
    // that could disturb their last bits.
    EXPECT_EQ(limits.Low, c.low);
    EXPECT_EQ(limits.High, c.high);
  }
}

// The base that the header cases alter. Both scales are 100 with their flags off, so a header that
// shows a scale of 1 proves that the flag decides and not the number. The header holds a pointer
// to the table, which must therefore outlive it.
THeader exampleHeader(const TBandTable& table) {
  return THeader{"C:\\Music\\song.mp3", 40, false, 100, false, 100, 22050, &table, 2, kIntegers};
}

TEST(OutputFormats, HeaderTexts) {
  TBandTable table{};
  table[0] = {0.0f, 0.5f};
  table[1] = {0.5f, 1.0f};
  table[2] = {0.1f, 0.3f};
  // The change is a plain function pointer, so a row's lambda can capture nothing and can only
  // work on the header it is given.
  struct Case { void (*change)(THeader&); const TFileForm* form; std::string want; const char* why; };
  // Edges are stored as fractions of the Nyquist frequency and written in Hz: 0.5 of 22050 gives
  // 11025, and 0.5 of 21 gives 10.5, which the integer format writes as 10. The limits follow the
  // bands in use, so with one band highLimit drops to 11025. The numBands item belongs to the
  // integer format alone.
  const Case cases[] = {
      {[](THeader&) {}, &kPlainForm,
       "file=\"C:\\Music\\song.mp3\";\nfps=40;\nspectrumScale=1;\nvuScale=1;\nlowLimit=0;\nhighLimit=22050;\n"
       "numBands=2;\nbandRanges=[[0, 11025], [11025, 22050]];\n",
       "plain, integers: one item a line, each ended by a line feed alone"},
      {[](THeader&) {}, &kFlashForm,
       "&file=\"C:\\Music\\song.mp3\"&fps=40&spectrumScale=1&vuScale=1&lowLimit=0&highLimit=22050&numBands=2"
       "&bands=[[0, 11025], [11025, 22050]]",
       "Flash, integers: no line end, square brackets in the band list too"},
      {[](THeader& h) { h.Format = kFloats; h.TargetRate = 25; h.ApplyFactor = true; h.FullScale = 37.5; }, &kFlashForm,
       "&file=\"C:\\Music\\song.mp3\"&fps=25&spectrumScale=37.5&vuScale=1&lowLimit=0&highLimit=22050"
       "&bands=[[0, 11025], [11025, 22050]]",
       "floating point: no numBands, fps stays an integer, the scale only with its flag"},
      {[](THeader& h) { h.Nyquist = 21; h.ApplyFactor = h.VUApplyFactor = true; h.FullScale = 10.5;
                        h.VUFullScale = 11.5; }, &kPlainForm,
       "file=\"C:\\Music\\song.mp3\";\nfps=40;\nspectrumScale=10;\nvuScale=12;\nlowLimit=0;\nhighLimit=21;\n"
       "numBands=2;\nbandRanges=[[0, 10], [10, 21]];\n",
       "integer headers round halves to even: 10.5 gives 10, 11.5 gives 12"},
      {[](THeader& h) { h.Nyquist = 23; }, &kFlashForm,
       "&file=\"C:\\Music\\song.mp3\"&fps=40&spectrumScale=1&vuScale=1&lowLimit=0&highLimit=23&numBands=2"
       "&bands=[[0, 12], [12, 23]]",
       "an odd Nyquist: the edge 11.5 Hz is written 12"},
      {[](THeader& h) { h.Format = TNumberFormat{false, ','}; h.NBands = 3; h.VUApplyFactor = true;
                        h.VUFullScale = 0.25; }, &kPlainForm,
       "file=\"C:\\Music\\song.mp3\";\nfps=40;\nspectrumScale=1;\nvuScale=0,25;\nlowLimit=0;\nhighLimit=22050;\n"
       "bandRanges=[[0, 11025], [11025, 22050], [2205,00003285706, 6615,00026285648]];\n",
       "decimal comma; a 32-bit edge fraction shows all 15 digits of its widened value"},
      {[](THeader& h) { h.Nyquist = 0; h.Format = kFloats; }, &kFlashForm,
       "&file=\"C:\\Music\\song.mp3\"&fps=40&spectrumScale=1&vuScale=1&lowLimit=0&highLimit=0"
       "&bands=[[0, 0], [0, 0]]",
       "a sample rate of 0 makes every limit and edge 0"},
      {[](THeader& h) { h.TrackFile = "D:\\a \"b\" & c.mp3"; h.NBands = 1; }, &kFlashForm,
       "&file=\"D:\\a \"b\" & c.mp3\"&fps=40&spectrumScale=1&vuScale=1&lowLimit=0&highLimit=11025&numBands=1"
       "&bands=[0, 11025]",
       "quotes and ampersands of the file name unchanged; one band is a bare pair"},
      {[](THeader& h) { h.ApplyFactor = h.VUApplyFactor = true; h.FullScale = 1e19; h.VUFullScale = -2.5e20; },
       &kPlainForm,
       "file=\"C:\\Music\\song.mp3\";\nfps=40;\nspectrumScale=10000000000000000000;\n"
       "vuScale=-250000000000000000000;\nlowLimit=0;\nhighLimit=22050;\nnumBands=2;\n"
       "bandRanges=[[0, 11025], [11025, 22050]];\n",
       "scales beyond the 64-bit range: their exact integers"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // A fresh header for each row keeps one row's change out of the next.
    THeader header = exampleHeader(table);
    c.change(header);
    EXPECT_EQ(HeaderText(header, *c.form), c.want);
  }
}

// Values and headers treat fractions differently: a value of 2.5 is cut to 2 and 3.9 to 3, whereas
// header numbers are rounded half to even. Integers must also stay exact past 64 bits, where a
// cast to an integer type would overflow.
TEST(OutputFormats, ValuesAreTruncatedOrGeneral) {
  struct Case { float value; TNumberFormat format; const char* want; const char* why; };
  const Case cases[] = {
      {3.9f, kIntegers, "3", "integers are cut, never rounded"},
      {0.7f, kIntegers, "0", "below one"},
      {2.5f, kIntegers, "2", "a half is cut too"},
      {-3.9f, kIntegers, "-3", "towards zero"},
      {4294967296.0f, kIntegers, "4294967296", "beyond 32 bits"},
      {9223372036854775808.0f, kIntegers, "9223372036854775808", "2^63, just beyond 64 bits"},
      {1e19f, kIntegers, "9999999980506447872", "the exact integer of the float nearest 1E19"},
      {-1e19f, kIntegers, "-9999999980506447872", "negative beyond 64 bits"},
      {-FLT_MAX, kIntegers, "-340282346638528859811704183484516925440", "the longest: 39 digits and a minus"},
      {37.5f, kFloats, "37.5", "exact in 32 bits: short"},
      {37.5f, TNumberFormat{false, ','}, "37,5", "decimal comma"},
      {0.0f, kFloats, "0", "zero"},
      {static_cast<float>(std::log10(2.0)), kFloats, "0.30103000998497", "the widened float, 15 digits"},
      {1e-5f, kFloats, "9.99999974737875E-6", "below 1E-4: exponent form"},
      {1e20f, kFloats, "1.00000002004088E20", "1E15 and above: exponent form"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The spare bytes keep the check behind the text inside the array even when a text has the
    // full length of kMaxNumberText.
    char out[kMaxNumberText + 8];
    // A known fill byte makes a write beyond the reported length visible.
    std::memset(out, 0xCC, sizeof out);
    std::size_t length = FormatValue(c.value, c.format, out);
    // An ASSERT, because the next two lines index the buffer with this length and must not run on
    // a wrong one.
    ASSERT_LE(length, kMaxNumberText);
    EXPECT_EQ(std::string(out, length), c.want);
    // FormatValue returns a length and puts no terminator after the text; callers have to go by
    // the length.
    EXPECT_EQ(static_cast<unsigned char>(out[length]), 0xCC);
  }
}

// The rows and the value list as they reach real files.
struct Written {
  // The order matters: the expected rows and the return value of writeRows fill these members by
  // position.
  std::string plainL, plainR, flashL, flashR;
};

// Runs WriteBandRows against four real files and returns what each one holds. Without stereo the
// right pair is not passed on, and its two files should come back empty.
Written writeRows(const std::vector<float>& history, int bands, bool stereo, TNumberFormat format) {
  TempFolder folder;
  TFileWriter files[4];
  const char* names[] = {"pl", "pr", "fl", "fr"};
  // The writer wants the Windows form of the path, while Read below opens the same file by its
  // host path.
  for (int i = 0; i < 4; ++i) files[i].Create(folder.Windows() + names[i]);
  // Within a pair the plain file comes first and the Flash file second, hence the indexes 0 and 2
  // for the left channel, 1 and 3 for the right.
  const TChannelFiles left{&files[0], &files[2]};
  const TChannelFiles right{&files[1], &files[3]};
  EXPECT_TRUE(WriteBandRows(history, bands, format, left, stereo ? &right : nullptr));
  // Closed before reading, so that the reads see the finished files.
  for (auto& file : files) file.Close();
  // The strings are read before the folder's destructor deletes the files at the end of the
  // function.
  return {folder.Read("pl"), folder.Read("pr"), folder.Read("fl"), folder.Read("fr")};
}

TEST(OutputFormats, BandRows) {
  struct Case { std::vector<float> history; int bands; bool stereo; TNumberFormat format; Written want; const char* why; };
  // In stereo a frame lists left and right for each band in turn. The first frame, 3.7, 2.9, 4.2,
  // 5.5, thus gives the left row 3, 4 and the right row 2, 5. Plain rows stand in square brackets,
  // Flash rows in round ones, and a single band goes without either.
  const Case cases[] = {
      {{3.7f, 2.9f, 4.2f, 5.5f, 2.1f, 1.0f, 5.9f, 4.4f, 0.5f, 0.2f, 1.8f, 0.9f}, 2, true, kIntegers,
       {"[3, 4], [2, 5], [0, 1]", "[2, 5], [1, 4], [0, 0]", "(3, 4), (2, 5), (0, 1)", "(2, 5), (1, 4), (0, 0)"},
       "per-channel stereo: left and right interleaved per band"},
      {{100.0f, 37.5f, 0.0f}, 1, false, kFloats, {"100, 37.5, 0", "", "100, 37.5, 0", ""},
       "one band: bare values, the right files untouched"},
      {{1.5f, 2.5f, 3.5f, 4.5f}, 2, false, kFloats, {"[1.5, 2.5], [3.5, 4.5]", "", "(1.5, 2.5), (3.5, 4.5)", ""},
       "a single stream of two bands"},
      {{0.5f, 0.25f}, 1, true, kFloats, {"0.5", "0.25", "0.5", "0.25"}, "stereo, one band, one frame"},
      {{}, 2, true, kIntegers, {"", "", "", ""}, "no frames: nothing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Written got = writeRows(c.history, c.bands, c.stereo, c.format);
    EXPECT_EQ(got.plainL, c.want.plainL);
    EXPECT_EQ(got.plainR, c.want.plainR);
    EXPECT_EQ(got.flashL, c.want.flashL);
    EXPECT_EQ(got.flashR, c.want.flashR);
  }
}

// The history's chunks hold no whole number of frames of three bands: the frame that
// straddles two chunks is one row, in order.
TEST(OutputFormats, ARowAcrossTwoChunksOfTheHistoryKeepsItsValues) {
  // Two values more than a chunk: with a chunk size that leaves 1 when divided by 3, the total is
  // a whole number of rows, and the last row has one value in the first chunk and two in the
  // second.
  std::vector<float> history(THistory::kChunkValues + 2);
  // Each value is its own index, so a lost, repeated or swapped value shows in the text.
  for (std::size_t i = 0; i < history.size(); ++i) history[i] = static_cast<float>(i);
  const std::string rows = writeRows(history, 3, false, kIntegers).plainL;
  const std::size_t last = THistory::kChunkValues - 1;
  const std::string straddling = "[" + std::to_string(last) + ", " + std::to_string(last + 1) + ", " +
                                 std::to_string(last + 2) + "]";
  // The premise of the test. With another chunk size the last row might not straddle the boundary,
  // and the comparison below would prove nothing about it.
  ASSERT_EQ(THistory::kChunkValues % 3, 1u);
  EXPECT_EQ(rows.substr(rows.size() - straddling.size()), straddling);
}

// The caller supplies the opening and closing text, and both are written even when there are no
// values between them.
TEST(OutputFormats, ValueLists) {
  struct Case { std::vector<float> values; TNumberFormat format; const char* want; const char* why; };
  // With a decimal comma only the blank tells the separator from the decimal sign: 0,5, 0,25, 0 is
  // three values.
  const Case cases[] = {
      {{1.5f, 1.2f, 0.9f}, kIntegers, "vuDataLeft=[1, 1, 0];", "truncated, joined by a comma and a blank"},
      {{0.5f, 0.25f, 0.0f}, TNumberFormat{false, ','}, "vuDataLeft=[0,5, 0,25, 0];", "decimal comma"},
      {{}, kFloats, "vuDataLeft=[];", "an empty history"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TempFolder folder;
    TFileWriter file;
    file.Create(folder.Windows() + "vu");
    EXPECT_TRUE(WriteValueList(file, c.values, "vuDataLeft=[", "];", c.format));
    file.Close();
    EXPECT_EQ(folder.Read("vu"), c.want);
  }
}

TEST(OutputFormats, RowsStopAtTheFirstFailedWrite) {
  // Never created, so it has no file to write to and its writes fail.
  TFileWriter closed;
  const std::vector<float> history = {1, 2, 3};
  // The pair has no Flash file and there is no right channel, so the false result can only come
  // from the plain writer.
  EXPECT_FALSE(WriteBandRows(history, 1, kIntegers, TChannelFiles{&closed, nullptr}, nullptr));
  EXPECT_FALSE(WriteValueList(closed, history, "vuData=[", "];", kIntegers));
}

}  // namespace
