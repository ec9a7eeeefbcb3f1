#include <gtest/gtest.h>

#include "tools/player/scenario.h"

namespace {

using player::ParseScenario;
using player::Scenario;

TEST(Scenario, ReadsEntriesWithQuotedTextsAndNil) {
  Scenario s;
  std::string error;
  ASSERT_TRUE(ParseScenario(R"(# a comment
entry file="C:\Music\a b.mp3" title="Artist - Song" rate=48000 channels=1 info=48 source=raw:x.bin seconds=0.5
entry file=nil title=nil
)", &s, &error)) << error;
  ASSERT_EQ(s.playlist.size(), 2u);
  EXPECT_EQ(s.playlist[0].file, "C:\\Music\\a b.mp3");
  EXPECT_EQ(s.playlist[0].title, "Artist - Song");
  EXPECT_EQ(s.playlist[0].rate, 48000);
  EXPECT_EQ(s.playlist[0].channels, 1);
  EXPECT_EQ(s.playlist[0].info, 48);
  EXPECT_EQ(s.playlist[0].source, "raw:x.bin");
  EXPECT_DOUBLE_EQ(s.playlist[0].seconds, 0.5);
  EXPECT_FALSE(s.playlist[1].file.has_value());
  EXPECT_FALSE(s.playlist[1].title.has_value());
  EXPECT_EQ(s.playlist[1].source, "synth");
}

TEST(Scenario, ReadsStepsInOrder) {
  Scenario s;
  std::string error;
  ASSERT_TRUE(ParseScenario("init\nplay\nrender 12\r\nanswer playing=-3\nanswer embed=none\nnext\nplay-through\nquit\n",
                            &s, &error))
      << error;
  ASSERT_EQ(s.steps.size(), 8u);
  EXPECT_EQ(s.steps[2].verb, "render");
  EXPECT_EQ(s.steps[2].count, 12);
  EXPECT_EQ(s.steps[3].key, "playing");
  EXPECT_EQ(s.steps[3].count, -3);
  EXPECT_EQ(s.steps[4].key, "embed");
  EXPECT_EQ(s.steps[7].verb, "quit");
}

TEST(Scenario, RefusesWhatItCannotTakeNamingTheLine) {
  struct Case { const char* text; const char* want; const char* why; };
  const Case cases[] = {
      {"dance", "line 1: unknown step 'dance'", "unknown verb"},
      {"init\nrender", "line 2: 'render' takes 1 argument(s)", "missing count"},
      {"render -1", "line 1: render needs a count of frames", "negative count"},
      {"render 5x", "line 1: render needs a count of frames", "count with trailing text"},
      {"entry rate=fast", "line 1: cannot take 'rate=fast'", "rate is a number"},
      {"entry channels", "line 1: expected key=value, got 'channels'", "bare word in an entry"},
      {"entry title=\"open", "line 1: a double quote is not closed", "unclosed quote"},
      {"answer volume=3", "line 1: cannot answer 'volume=3'", "unknown answer"},
      {"answer embed=yes", "line 1: cannot answer 'embed=yes'", "embed takes only none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Scenario s;
    std::string error;
    EXPECT_FALSE(ParseScenario(c.text, &s, &error));
    EXPECT_EQ(error, c.want);
  }
}

}  // namespace
