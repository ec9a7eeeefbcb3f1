#include "core/player_messages.h"

#include "host/wa_ipc.h"

namespace {

LRESULT ask(HWND player, LPARAM id, WPARAM value = 0) { return SendMessageA(player, WM_USER, value, id); }

// The text must be copied at once: the player keeps it readable only until then.
std::string askText(HWND player, LPARAM id) {
  int position = GetListPos(player);
  auto text = reinterpret_cast<const char*>(ask(player, id, static_cast<WPARAM>(position)));
  return text ? std::string(text) : std::string();
}

}  // namespace

bool IsPlaying(HWND player) { return static_cast<int>(ask(player, IPC_ISPLAYING)) == 1; }

int GetListPos(HWND player) { return static_cast<int>(ask(player, IPC_GETLISTPOS)); }

std::string GetPlaylistFile(HWND player) { return askText(player, IPC_GETPLAYLISTFILE); }

std::string GetPlaylistTitle(HWND player) { return askText(player, IPC_GETPLAYLISTTITLE); }

// The player answers some rates in kHz.
int GetSampleRate(HWND player) {
  int rate = static_cast<int>(ask(player, IPC_GETINFO));
  switch (rate) {
    case 8: return 8000;
    case 11: return 11025;
    case 22: return 22050;
    case 44: return 44100;
    case 48: return 48000;
    default: return rate;
  }
}
