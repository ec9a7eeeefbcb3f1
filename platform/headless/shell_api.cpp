/*
 * Records each request to open a file or choose a folder, then lets a handler, if one is set,
 * decide the answer. One function-local static holds the call logs, the handlers and the item
 * lists handed out. A list passes from SHBrowseForFolderA through SHGetPathFromIDListA to
 * CoTaskMemFree, and the set of live pointers ties the three together.
 */
#include "platform/headless/shell_api.h"

#include <cstring>
#include <set>

#include "platform/headless/file_api.h"

// An item list of the headless shell: the path of the folder chosen, if it has one.
struct ITEMIDLIST {
  bool hasPath;
  std::string path;
};

namespace {

struct ShellState {
  std::vector<headless::ShellExecuteCall> calls;
  std::function<std::intptr_t(const headless::ShellExecuteCall&)> handler;
  std::vector<headless::FolderChooserCall> chooserCalls;
  std::function<headless::FolderChoice(const headless::FolderChooserCall&)> chooser;
  // Item lists handed out and not freed yet; membership is checked before a list is dereferenced.
  std::set<const ITEMIDLIST*> alive;
  int freed = 0, badFrees = 0;
};

ShellState& state() {
  static ShellState s;
  return s;
}

}  // namespace

HINSTANCE ShellExecuteA(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory, int show) {
  auto& s = state();
  // Null strings are logged as empty ones, while parameters and directory keep just whether they
  // were given.
  s.calls.push_back({owner, operation ? operation : "", file ? file : "", parameters != nullptr, directory != nullptr, show});
  std::intptr_t answer = s.handler ? s.handler(s.calls.back()) : 42;
  return reinterpret_cast<HINSTANCE>(answer);
}

LPITEMIDLIST SHBrowseForFolderA(BROWSEINFOA* info) {
  auto& s = state();
  s.chooserCalls.push_back({info->hwndOwner, info->pidlRoot != nullptr, info->pszDisplayName != nullptr,
                            info->lpfn != nullptr, info->lpszTitle ? info->lpszTitle : "", info->ulFlags});
  headless::FolderChoice choice = s.chooser ? s.chooser(s.chooserCalls.back()) : headless::FolderChoice::Cancelled();
  if (!choice.chosen) return nullptr;
  auto* list = new ITEMIDLIST{choice.hasPath, choice.path};
  s.alive.insert(list);
  return list;
}

// The shell's own limit: a path that does not fit MAX_PATH characters is no path.
BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, LPSTR path) {
  // The set lookup comes before the fields are read, so a freed list fails here without its memory
  // being touched. A path of 259 characters still fits with its terminator; 260 do not.
  if (!list || !state().alive.count(list) || !list->hasPath || list->path.size() >= MAX_PATH) {
    if (path) path[0] = '\0';
    return FALSE;
  }
  std::memcpy(path, list->path.c_str(), list->path.size() + 1);
  return TRUE;
}

void CoTaskMemFree(LPVOID memory) {
  if (!memory) return;
  auto& s = state();
  auto* list = static_cast<ITEMIDLIST*>(memory);
  // Erasing tells a live list from any other pointer: a second free finds nothing, counts as bad
  // and never reaches delete.
  if (!s.alive.erase(list)) {
    ++s.badFrees;
    return;
  }
  ++s.freed;
  delete list;
}

namespace headless {

const std::vector<ShellExecuteCall>& ShellExecuteCalls() { return state().calls; }
void SetShellExecuteHandler(std::function<std::intptr_t(const ShellExecuteCall&)> handler) {
  state().handler = std::move(handler);
}
void ClearShellExecuteCalls() { state().calls.clear(); }

const std::vector<FolderChooserCall>& FolderChooserCalls() { return state().chooserCalls; }
void SetFolderChooserHandler(std::function<FolderChoice(const FolderChooserCall&)> handler) {
  state().chooser = std::move(handler);
}
void ClearFolderChooserCalls() {
  auto& s = state();
  s.chooserCalls.clear();
  // Live lists stay in the set, so one handed out earlier can still be freed and then counts anew.
  s.freed = s.badFrees = 0;
}
int ItemListsAlive() { return static_cast<int>(state().alive.size()); }
int ItemListsFreed() { return state().freed; }
int BadItemListFrees() { return state().badFrees; }

}  // namespace headless
