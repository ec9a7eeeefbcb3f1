/*
 * Checks the questions that the plug-in puts to the player's window and how it reads the answers.
 * A fake window takes the player's place: its procedure looks up a canned answer by message id and
 * logs each question, so a test can check the result as well as the order and arguments of what
 * was asked. Each test, or each row of a table, builds its own fake, because the log and the
 * answers live in it.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/player_messages.h"
#include "host/wa_ipc.h"

namespace {

// A player window that answers each message id from a table and records what it was asked.
struct FakePlayer {
  // Keyed by lParam, since the player's interface sends the message id there and the argument in
  // wParam.
  std::map<LPARAM, LRESULT> answers;
  // Pairs of id and argument in the order of arrival.
  std::vector<std::pair<LPARAM, WPARAM>> asked;
  HWND hwnd = nullptr;

  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Null until the constructor has stored the pointer. Messages that arrive while the window is
    // being created therefore go to the default procedure.
    auto* self = reinterpret_cast<FakePlayer*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (msg != WM_USER || !self) return DefWindowProcA(hwnd, msg, wParam, lParam);
    // Logged before the lookup, so a question without a canned answer is recorded too; it is
    // answered with 0.
    self->asked.emplace_back(lParam, wParam);
    auto it = self->answers.find(lParam);
    return it == self->answers.end() ? 0 : it->second;
  }

  FakePlayer() {
    headless::ResetWindows();
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = "FakePlayer";
    RegisterClassA(&wc);
    hwnd = CreateWindowExA(0, "FakePlayer", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // The window keeps this raw address, so a FakePlayer must stay where it was built.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  // Resets the windows before the object goes, as the window's user data still points to it.
  ~FakePlayer() { headless::ResetWindows(); }
};

// A nonzero answer is not enough: 3, for a paused player, must read as not playing.
TEST(PlayerMessages, IsPlayingOnlyForTheAnswerOne) {
  struct Case { LRESULT answer; bool want; const char* why; };
  const Case cases[] = {
      {1, true, "playing"},
      {0, false, "stopped"},
      {3, false, "paused"},
      {-1, false, "odd answer"},
      {2, false, "any other answer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    FakePlayer player;
    player.answers[IPC_ISPLAYING] = c.answer;
    EXPECT_EQ(IsPlaying(player.hwnd), c.want);
    ASSERT_EQ(player.asked.size(), 1u);
    EXPECT_EQ(player.asked[0], std::make_pair(IPC_ISPLAYING, WPARAM{0}));
  }
}

// Five short answers are mapped to full rates, such as 11 to 11025; other numbers pass through
// unchanged, including 32, 0 and negative ones.
TEST(PlayerMessages, SampleRateMapsTheKilohertzAnswers) {
  struct Case { LRESULT answer; int want; const char* why; };
  const Case cases[] = {
      {8, 8000, "8 kHz"},      {11, 11025, "11 kHz"}, {22, 22050, "22 kHz"},
      {44, 44100, "44 kHz"},   {48, 48000, "48 kHz"}, {44100, 44100, "already in Hz"},
      {32, 32, "32 is no known kHz answer"}, {0, 0, "no track"}, {-8, -8, "signed: -8 is not 8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    FakePlayer player;
    player.answers[IPC_GETINFO] = c.answer;
    EXPECT_EQ(GetSampleRate(player.hwnd), c.want);
  }
}

TEST(PlayerMessages, ListPosIsPassedThroughSigned) {
  FakePlayer player;
  player.answers[IPC_GETLISTPOS] = -5;
  EXPECT_EQ(GetListPos(player.hwnd), -5);
}

// The playlist questions need an index, so the list position is asked first and its answer, 7
// here, must come back as the argument of the second question.
TEST(PlayerMessages, PlaylistTextsAskThePositionFirstAndCopyTheText) {
  for (LPARAM id : {IPC_GETPLAYLISTFILE, IPC_GETPLAYLISTTITLE}) {
    SCOPED_TRACE(id);
    FakePlayer player;
    char text[] = "C:\\Music\\a \"b\" & c.mp3";
    player.answers[IPC_GETLISTPOS] = 7;
    // The answer is the address of the text, which is why the result has to be a copy.
    player.answers[id] = reinterpret_cast<LRESULT>(text);
    std::string got = id == IPC_GETPLAYLISTFILE ? GetPlaylistFile(player.hwnd) : GetPlaylistTitle(player.hwnd);
    text[0] = 'X';  // the player may reuse its buffer once the plug-in has the copy
    EXPECT_EQ(got, "C:\\Music\\a \"b\" & c.mp3");
    // Stops the test before the two lines below index a list that is too short.
    ASSERT_EQ(player.asked.size(), 2u);
    EXPECT_EQ(player.asked[0], std::make_pair(IPC_GETLISTPOS, WPARAM{0}));
    EXPECT_EQ(player.asked[1], std::make_pair(id, WPARAM{7}));
  }
}

// A zero answer is a null address and must not be read as text.
TEST(PlayerMessages, NilTextsGiveTheEmptyString) {
  FakePlayer player;
  player.answers[IPC_GETPLAYLISTFILE] = 0;
  player.answers[IPC_GETPLAYLISTTITLE] = 0;
  EXPECT_EQ(GetPlaylistFile(player.hwnd), "");
  EXPECT_EQ(GetPlaylistTitle(player.hwnd), "");
}

// With no window there is nobody to answer, and the results match those of a player that answers
// 0.
TEST(PlayerMessages, NoPlayerWindowReadsAsNothing) {
  headless::ResetWindows();
  EXPECT_FALSE(IsPlaying(nullptr));
  EXPECT_EQ(GetPlaylistFile(nullptr), "");
  EXPECT_EQ(GetSampleRate(nullptr), 0);
}

}  // namespace
