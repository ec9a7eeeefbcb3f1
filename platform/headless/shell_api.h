// Headless shell: ShellExecuteA records what was asked to be opened and answers from a
// hook that a test can set (by default the success value 42, above 32 as the shell's).
// The folder chooser SHBrowseForFolderA records each description it is given and answers
// from a hook (cancelled, or a folder with or without a file-system path); the item lists
// it hands out must be freed with CoTaskMemFree, and a test can see how often each was.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/types.h"

HINSTANCE ShellExecuteA(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory, int show);

struct ITEMIDLIST;
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;
using BFFCALLBACK = int(CALLBACK*)(HWND, UINT, LPARAM, LPARAM);

struct BROWSEINFOA {
  HWND hwndOwner;
  LPCITEMIDLIST pidlRoot;
  LPSTR pszDisplayName;
  LPCSTR lpszTitle;
  UINT ulFlags;
  BFFCALLBACK lpfn;
  LPARAM lParam;
  int iImage;
};

constexpr UINT BIF_RETURNONLYFSDIRS = 0x0001;

LPITEMIDLIST SHBrowseForFolderA(BROWSEINFOA* info);
// Writes the folder's path, at most MAX_PATH characters with the terminator, into path.
BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, LPSTR path);
void CoTaskMemFree(LPVOID memory);

namespace headless {

struct ShellExecuteCall {
  HWND owner;
  std::string operation, file;
  bool hasParameters, hasDirectory;
  int show;
};
const std::vector<ShellExecuteCall>& ShellExecuteCalls();
void SetShellExecuteHandler(std::function<std::intptr_t(const ShellExecuteCall&)> handler);
void ClearShellExecuteCalls();

// What the folder chooser was asked to show.
struct FolderChooserCall {
  HWND owner;
  bool hasRoot, hasDisplayName, hasCallback;
  std::string title;
  UINT flags;
};
// The user's answer: cancelled, or a folder whose file-system path is `path` (none when
// hasPath is false: a folder such as the printers, which has no path).
struct FolderChoice {
  bool chosen = false;
  bool hasPath = true;
  std::string path;
  static FolderChoice Cancelled() { return {}; }
  static FolderChoice Folder(std::string p) { return {true, true, std::move(p)}; }
  static FolderChoice WithoutPath() { return {true, false, {}}; }
};
const std::vector<FolderChooserCall>& FolderChooserCalls();
// Without a handler the chooser is cancelled.
void SetFolderChooserHandler(std::function<FolderChoice(const FolderChooserCall&)> handler);
void ClearFolderChooserCalls();
// Item lists handed out and not freed yet; frees of a list that was not (or no longer)
// handed out, as a second free of the same list is.
int ItemListsAlive();
int ItemListsFreed();
int BadItemListFrees();

}  // namespace headless
