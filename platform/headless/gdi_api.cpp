/*
 * Keeps device contexts in a table and draws fills and DIBs into pixel arrays in memory. A drawing
 * call finds its context by handle, asks surfaceOf for the pixels, clips to them and writes
 * 0x00RRGGBB values. A window's context holds only the window handle, so its surface is looked up
 * and fitted to the client area at each use, and several contexts of one window share one picture.
 * DibReader decodes the source formats row by row for SetDIBitsToDevice. The contexts, the window
 * surfaces and the screen depth all live in the one object that gdi() returns.
 */
#include "platform/headless/gdi_api.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/headless/window_api.h"

namespace {

// Rows run top-down without padding: pixel (x, y) is rgb[y * width + x], and rgb holds exactly
// width * height entries.
struct Surface {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;

  // Keeps the pixels both sizes share, as a window that grows keeps its picture.
  void Resize(int w, int h) {
    // Negative sizes become 0 before the multiplication below, where they would turn into huge
    // unsigned counts.
    w = std::max(w, 0);
    h = std::max(h, 0);
    if (w == width && h == height) return;
    std::vector<std::uint32_t> grown(static_cast<std::size_t>(w) * h, headless::kUnpaintedPixel);
    // A size of no width on either side shares nothing, and its rows have no first pixel.
    const int shared = std::min(w, width);
    // Going from 4 x 3 to 6 x 2 copies two rows of four pixels; the two new columns on the right
    // stay unpainted and the third row is lost.
    for (int y = 0; shared > 0 && y < std::min(h, height); ++y)
      std::copy_n(&rgb[static_cast<std::size_t>(y) * width], shared, &grown[static_cast<std::size_t>(y) * w]);
    rgb.swap(grown);
    width = w;
    height = h;
  }
};

enum class Target { Screen, Window, Own };

// The window is null unless the target is a window, and ReleaseDC relies on that to match a screen
// context with a null window. The own surface is used by Target::Own alone.
struct DeviceContext {
  Target target = Target::Screen;
  HWND window = nullptr;
  Surface own;
};

// Handle numbers only count up, so a released handle is not handed out again and a stale one is
// simply not found. They start well above the stock object handles at 0x7000.
struct Gdi {
  std::map<std::uintptr_t, DeviceContext> dcs;
  std::map<HWND, Surface> windowSurfaces;
  std::uintptr_t nextHandle = 0x50000;
  int screenBits = 32;
};

Gdi& gdi() {
  static Gdi g;
  return g;
}

DeviceContext* findDC(HDC hdc) {
  auto it = gdi().dcs.find(reinterpret_cast<std::uintptr_t>(hdc));
  return it == gdi().dcs.end() ? nullptr : &it->second;
}

HDC newDC(DeviceContext dc) {
  auto& g = gdi();
  HDC hdc = reinterpret_cast<HDC>(g.nextHandle++);
  g.dcs[reinterpret_cast<std::uintptr_t>(hdc)] = std::move(dc);
  return hdc;
}

// Even a lookup creates or resizes the surface, so reading a window that was never drawn gives
// unpainted pixels at its current size. A client area of 5000 x 300 gets 4096 x 300. Null means
// the window is gone.
Surface* windowSurface(HWND hwnd) {
  RECT client;
  if (!IsWindow(hwnd) || !GetClientRect(hwnd, &client)) return nullptr;
  Surface& s = gdi().windowSurfaces[hwnd];
  s.Resize(std::min<LONG>(client.right - client.left, headless::kMaxWindowSurface),
           std::min<LONG>(client.bottom - client.top, headless::kMaxWindowSurface));
  return &s;
}

// The pixels a device context draws into; the screen's has none.
Surface* surfaceOf(HDC hdc) {
  DeviceContext* dc = findDC(hdc);
  if (!dc) return nullptr;
  switch (dc->target) {
    case Target::Window: return windowSurface(dc->window);
    case Target::Own: return &dc->own;
    case Target::Screen: break;
  }
  return nullptr;
}

// A COLORREF has red in its lowest byte and a surface pixel has blue there: RGB(255, 128, 0) is
// 0x000080FF and becomes 0xFF8000.
std::uint32_t toPixel(COLORREF c) {
  return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

// Stock objects are handles that carry their index.
constexpr std::uintptr_t kStockBase = 0x7000;
bool stockBrushColour(HBRUSH brush, COLORREF* colour) {
  switch (reinterpret_cast<std::uintptr_t>(brush)) {
    case kStockBase + WHITE_BRUSH: *colour = RGB(255, 255, 255); return true;
    case kStockBase + BLACK_BRUSH: *colour = RGB(0, 0, 0); return true;
    default: return false;
  }
}

// A channel of `bits` bits widened to 8 by repeating its bits, as GDI widens 5-5-5 and 5-6-5.
std::uint32_t widen(std::uint32_t value, int bits) {
  // For 5 bits the shifts are 3 and -2: 16 gives 128 | 4 = 132, and 31 gives the full 255.
  // Channels wider than 8 bits keep their top 8, and a channel of 0 bits gives 0.
  std::uint32_t wide = 0;
  for (int shift = 8 - bits; bits > 0 && shift > -bits; shift -= bits) wide |= shift >= 0 ? value << shift : value >> -shift;
  return wide & 0xFF;
}

struct Channel {
  int shift = 0;
  int bits = 0;
};

Channel channelOf(DWORD mask) {
  Channel c;
  // The loop below would never end on a zero mask, as it waits for a set bit. A mask of 0xF800
  // gives shift 11 and 5 bits.
  if (mask == 0) return c;
  while (!(mask & 1)) {
    mask >>= 1;
    ++c.shift;
  }
  while (mask & 1) {
    mask >>= 1;
    ++c.bits;
  }
  return c;
}

// 32-bit rows to surface pixels, their spare byte cleared; with 32-byte moves where the
// processor has them, as the renderer's picture passes through here on every paint.
template <typename = void>
void copyPixels(const std::uint8_t* row, int count, std::uint32_t* out) {
  for (int i = 0; i < count; ++i) {
    std::uint32_t v;
    // Copied by memcpy because the caller's bits need not be aligned for 32-bit access. Clearing
    // the top byte keeps drawn pixels distinct from kUnpaintedPixel.
    std::memcpy(&v, row + 4 * static_cast<std::size_t>(i), 4);
    out[i] = v & 0xFFFFFF;
  }
}
void copyTrueColour(const std::uint8_t* row, int count, std::uint32_t* out) { copyPixels(row, count, out); }
// The same loop, which the compiler may turn into AVX2 instructions in this function only. Call it
// only after wideMoves() has said yes, since a processor without AVX2 would stop on an illegal
// instruction.
__attribute__((target("avx2"))) void copyTrueColourWide(const std::uint8_t* row, int count, std::uint32_t* out) {
  copyPixels(row, count, out);
}

bool wideMoves() {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2;
}

// Turns the rows of one DIB into surface pixels.
class DibReader {
 public:
  // Checks the format and prepares the decoding; Read may be used only after this returned true.
  // The length of the bits is not known here, so the caller must supply stride times height bytes.
  bool Open(const BITMAPINFO* info, const void* bits) {
    if (!info || !bits) return false;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    bpp_ = h.biBitCount;
    width_ = h.biWidth;
    height_ = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    topDown_ = h.biHeight < 0;
    bits_ = static_cast<const std::uint8_t*>(bits);
    // DIB rows are padded to whole 32-bit units: 5 pixels of 24 bits are 120 bits, which round up
    // to 128, so the stride is 16 bytes.
    stride_ = ((static_cast<std::size_t>(width_) * bpp_ + 31) / 32) * 4;
    if (width_ <= 0 || h.biPlanes != 1) return false;
    const auto* table = reinterpret_cast<const std::uint8_t*>(info) + h.biSize;
    if (bpp_ == 1 || bpp_ == 4 || bpp_ == 8) return h.biCompression == BI_RGB && readPalette(table, h.biClrUsed);
    if (bpp_ == 24) return h.biCompression == BI_RGB;
    if (bpp_ != 16 && bpp_ != 32) return false;
    // Without BI_BITFIELDS, 16-bit pixels are read as 5-5-5 and 32-bit ones as 8-8-8.
    DWORD masks[3] = {0x7C00, 0x03E0, 0x001F};
    if (bpp_ == 32) masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
    if (h.biCompression == BI_BITFIELDS) std::memcpy(masks, table, sizeof masks);
    else if (h.biCompression != BI_RGB) return false;
    for (int i = 0; i < 3; ++i) channels_[i] = channelOf(masks[i]);
    // 32 bits of 0x00RRGGBB are already surface pixels.
    trueColour_ = bpp_ == 32 && masks[0] == 0xFF0000 && masks[1] == 0xFF00 && masks[2] == 0xFF;
    return true;
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool TopDown() const { return topDown_; }

  // Row y counted from the picture's top.
  void Read(int y, int x0, int count, std::uint32_t* out) const {
    // A bottom-up picture stores its last row first, so in one 10 rows high the top row, y = 0, is
    // stored row 9. The caller has already clipped y, x0 and count to the picture.
    const std::uint8_t* row = bits_ + stride_ * static_cast<std::size_t>(topDown_ ? y : height_ - 1 - y);
    if (!trueColour_) {
      for (int i = 0; i < count; ++i) out[i] = pixel(row, x0 + i);
      return;
    }
    (wideMoves() ? copyTrueColourWide : copyTrueColour)(row + 4 * static_cast<std::size_t>(x0), count, out);
  }

 private:
  bool readPalette(const std::uint8_t* table, DWORD used) {
    // A count of 0 in the header stands for a full table, such as 16 entries at 4 bits.
    std::size_t count = used ? used : (1u << bpp_);
    if (count > 256) return false;
    // The palette gets an entry for every index a pixel can hold, so a short table can't cause a
    // read past its end. At 8 bits with 16 colours given, indices 16 to 255 are black.
    palette_.assign(std::size_t{1} << bpp_, 0);
    for (std::size_t i = 0; i < std::min(count, palette_.size()); ++i) {
      RGBQUAD q;
      std::memcpy(&q, table + 4 * i, sizeof q);
      palette_[i] = (static_cast<std::uint32_t>(q.rgbRed) << 16) | (q.rgbGreen << 8) | q.rgbBlue;
    }
    return true;
  }

  std::uint32_t pixel(const std::uint8_t* row, int x) const {
    switch (bpp_) {
      // The leftmost pixel sits in the highest bit: x = 10 is byte 1, shifted right by 5. At 4
      // bits the even pixel is likewise the high half of its byte.
      case 1: return palette_[(row[x >> 3] >> (7 - (x & 7))) & 1];
      case 4: return palette_[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF];
      case 8: return palette_[row[x]];
      case 24: return (static_cast<std::uint32_t>(row[3 * x + 2]) << 16) | (row[3 * x + 1] << 8) | row[3 * x];
      default: break;
    }
    std::uint32_t v = 0;
    if (bpp_ == 16) {
      std::uint16_t half;
      std::memcpy(&half, row + 2 * x, 2);
      v = half;
    } else {
      std::memcpy(&v, row + 4 * x, 4);
    }
    std::uint32_t out = 0;
    // The channels run red, green, blue, and each step moves the earlier ones up a byte. The 5-5-5
    // value 0x7C00 has only red set and becomes 0xFF0000.
    for (const Channel& c : channels_) out = (out << 8) | widen((v >> c.shift) & ((1u << c.bits) - 1), c.bits);
    return out;
  }

  int bpp_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool topDown_ = false;
  bool trueColour_ = false;
  std::size_t stride_ = 0;
  const std::uint8_t* bits_ = nullptr;
  std::vector<std::uint32_t> palette_;
  Channel channels_[3];
};

}  // namespace

// Each call adds a new context to the table, even for the same window, and it stays there until
// ReleaseDC. A null window asks for the screen.
HDC GetDC(HWND hwnd) {
  if (!hwnd) return newDC({Target::Screen, nullptr, {}});
  if (!IsWindow(hwnd)) return nullptr;
  return newDC({Target::Window, hwnd, {}});
}

int ReleaseDC(HWND hwnd, HDC hdc) {
  DeviceContext* dc = findDC(hdc);
  // Releasing needs the same window that GetDC was given. Contexts with their own surface are
  // refused here and go through DeleteDC, which in turn refuses the others.
  if (!dc || dc->target == Target::Own || dc->window != hwnd) return 0;
  gdi().dcs.erase(reinterpret_cast<std::uintptr_t>(hdc));
  return 1;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
  if (!paint || !IsWindow(hwnd)) return nullptr;
  *paint = PAINTSTRUCT{};
  // No update region is kept, so the rectangle to paint is the whole client area each time.
  GetClientRect(hwnd, &paint->rcPaint);
  paint->hdc = GetDC(hwnd);
  return paint->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
  if (paint) ReleaseDC(hwnd, paint->hdc);
  return TRUE;
}

BOOL DeleteDC(HDC hdc) {
  DeviceContext* dc = findDC(hdc);
  if (!dc || dc->target != Target::Own) return FALSE;
  gdi().dcs.erase(reinterpret_cast<std::uintptr_t>(hdc));
  return TRUE;
}

int GetDeviceCaps(HDC hdc, int index) {
  if (!findDC(hdc)) return 0;
  return index == BITSPIXEL ? gdi().screenBits : 0;
}

HGDIOBJ GetStockObject(int object) {
  if (object != WHITE_BRUSH && object != BLACK_BRUSH) return nullptr;
  // The base keeps the handle from being null, as WHITE_BRUSH has index 0; BLACK_BRUSH comes out
  // as 0x7004.
  return reinterpret_cast<HGDIOBJ>(kStockBase + static_cast<std::uintptr_t>(object));
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  Surface* s = surfaceOf(hdc);
  COLORREF colour;
  if (!rect || !stockBrushColour(brush, &colour)) return 0;
  // A fill on the screen's context counts as done although there are no pixels to change; only an
  // unknown handle fails.
  if (!s) return findDC(hdc) ? 1 : 0;
  // Right and bottom are exclusive. A rectangle outside the surface, or one turned inside out,
  // leaves the loops empty.
  int left = std::max<int>(rect->left, 0), right = std::min<int>(rect->right, s->width);
  int top = std::max<int>(rect->top, 0), bottom = std::min<int>(rect->bottom, s->height);
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) s->rgb[static_cast<std::size_t>(y) * s->width + x] = toPixel(colour);
  return 1;
}

// Only whole pictures are taken (startScan 0, every line), which is all the system sends.
int SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc,
                      UINT startScan, UINT lines, const void* bits, const BITMAPINFO* info, UINT colorUse) {
  DibReader dib;
  if (!findDC(hdc) || colorUse != DIB_RGB_COLORS || !dib.Open(info, bits)) return 0;
  if (startScan != 0 || lines < static_cast<UINT>(dib.Height())) return 0;
  Surface* s = surfaceOf(hdc);
  if (!s) return dib.Height();
  // Sizes above the int range are capped, as the plain cast would make them negative.
  const int w = static_cast<int>(std::min<DWORD>(width, 0x7FFFFFFF));
  const int h = static_cast<int>(std::min<DWORD>(height, 0x7FFFFFFF));
  // The source's origin is its lower-left corner in a bottom-up picture.
  const int srcTop = dib.TopDown() ? ySrc : dib.Height() - ySrc - h;
  // These are offsets within the copied rectangle, clipped against picture and surface at once.
  // With xDest = -3, xSrc = 0, a width and picture of 10 and a surface 8 wide, i runs from 3 to 9
  // and fills columns 0 to 6.
  const int i0 = std::max({0, -xSrc, -xDest});
  const int i1 = std::min({w, dib.Width() - xSrc, s->width - xDest});
  // The rows are clipped the same way from srcTop. In a bottom-up picture 10 high, ySrc = 2 and h
  // = 4 give srcTop 4, so rows 4 to 7 from the top are copied.
  const int j0 = std::max({0, -srcTop, -yDest});
  const int j1 = std::min({h, dib.Height() - srcTop, s->height - yDest});
  for (int j = j0; j < j1 && i0 < i1; ++j)
    dib.Read(srcTop + j, xSrc + i0, i1 - i0, &s->rgb[static_cast<std::size_t>(yDest + j) * s->width + xDest + i0]);
  // The result is the picture's full height even when clipping left little or nothing to draw.
  return dib.Height();
}

namespace headless {

void SetScreenBitsPerPixel(int bits) { gdi().screenBits = bits; }

HDC CreateSurfaceDC(int width, int height) {
  DeviceContext dc{Target::Own, nullptr, {}};
  dc.own.Resize(width, height);
  return newDC(std::move(dc));
}

namespace {
// The pixels are copied, so later drawing doesn't change what a test has read.
bool copyOut(const Surface* s, Pixels* pixels) {
  if (!s || !pixels) return false;
  pixels->width = s->width;
  pixels->height = s->height;
  pixels->rgb = s->rgb;
  return true;
}
}  // namespace

// Fails for the screen's context as well as for an unknown handle, since neither has pixels.
bool ReadPixels(HDC hdc, Pixels* pixels) { return copyOut(surfaceOf(hdc), pixels); }

bool ReadWindowPixels(HWND hwnd, Pixels* pixels) { return copyOut(windowSurface(hwnd), pixels); }

// Contexts still open on the window stay in the table and must still be released. Dropping a
// window that has no surface does nothing.
void DropWindowSurface(HWND hwnd) { gdi().windowSurfaces.erase(hwnd); }

void DropWindowSurfaces() { gdi().windowSurfaces.clear(); }

}  // namespace headless
