/*
 * Checks the headless windowing and drawing layer that the renderer tests rest on: surfaces that
 * follow their window's size, the lifetime of device contexts, and the transfer of palette
 * pictures. The fixture gives each test a fresh window of 5 x 3; a test draws through a device
 * context and then reads the pixels back. Pixels nothing has drawn on hold a marker value, which
 * lets a test tell unpainted from black.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tests/unit/renderer/picture.h"

namespace {

// Leaves every message to the default handling, so the window procedure adds no drawing of its
// own.
LRESULT Quiet(HWND hwnd, UINT msg, WPARAM w, LPARAM l) { return DefWindowProcA(hwnd, msg, w, l); }

class HeadlessGdi : public ::testing::Test {
 protected:
  void SetUp() override {
    // Window state is shared by the whole process, so it is reset before each test. The class must
    // be registered before the window is created, because creation looks it up by name.
    headless::ResetWindows();
    WNDCLASSA wc{};
    wc.lpfnWndProc = Quiet;
    wc.lpszClassName = "Surface";
    RegisterClassA(&wc);
    window = CreateWindowExA(0, "Surface", "", WS_VISIBLE, 0, 0, 5, 3, nullptr, nullptr, nullptr, nullptr);
  }
  // The depth is shared state that a test changes to 16; without this the next test to run would
  // inherit it.
  void TearDown() override { headless::SetScreenBitsPerPixel(32); }

  HWND window = nullptr;
};

// GetStockObject returns a general object handle, hence the cast. Stock objects belong to the
// system and need no deleting.
HBRUSH Stock(int brush) { return reinterpret_cast<HBRUSH>(GetStockObject(brush)); }

TEST_F(HeadlessGdi, AWindowsSurfaceFollowsItsClientSizeAndKeepsWhatItShares) {
  HDC dc = GetDC(window);
  ASSERT_NE(dc, nullptr);
  // The corner reaches beyond the surface and is clipped to columns 3 to 4 and rows 1 to 2. After
  // the resize to 6 x 2, old and new surface share columns 0 to 4 and rows 0 to 1, which is where
  // the black and white probes lie.
  RECT all{0, 0, 5, 3}, corner{3, 1, 9, 9};
  FillRect(dc, &all, Stock(WHITE_BRUSH));
  FillRect(dc, &corner, Stock(BLACK_BRUSH));
  EXPECT_EQ(ReleaseDC(window, dc), 1);
  MoveWindow(window, 0, 0, 6, 2, TRUE);
  headless::Pixels p;
  ASSERT_TRUE(headless::ReadWindowPixels(window, &p));
  EXPECT_EQ(p.width, 6);
  EXPECT_EQ(p.height, 2);
  EXPECT_EQ(p.At(4, 1), test::kBlack);
  EXPECT_EQ(p.At(2, 1), test::kWhite);
  EXPECT_EQ(p.At(5, 0), headless::kUnpaintedPixel) << "the new column was never painted";
}

// A window of no width has rows without pixels: growing from it, or shrinking to it, must
// not touch them (the sanitizer build sees the first pixel of an empty row taken).
TEST_F(HeadlessGdi, ASurfaceOfNoWidthGrowsAndShrinksWithoutTouchingItsRows) {
  RECT all{0, 0, 9, 9};
  headless::Pixels p;
  // The widths run 5 to 0, 0 to 4 and 4 to 0, so the surface shrinks to nothing, grows from
  // nothing and shrinks again.
  for (int width : {0, 4, 0}) {
    SCOPED_TRACE(width);
    MoveWindow(window, 0, 0, width, 3, TRUE);
    HDC dc = GetDC(window);
    FillRect(dc, &all, Stock(WHITE_BRUSH));
    ReleaseDC(window, dc);
    ASSERT_TRUE(headless::ReadWindowPixels(window, &p));
    EXPECT_EQ(p.width, width);
    EXPECT_EQ(p.rgb.size(), static_cast<std::size_t>(width) * 3);
  }
}

TEST_F(HeadlessGdi, AWindowLargerThanAScreenHasPixelsOnlyWhereAScreenShowsThem) {
  MoveWindow(window, 0, 0, 65535, 3, TRUE);
  HDC dc = GetDC(window);
  RECT all{0, 0, 65535, 3};
  FillRect(dc, &all, Stock(WHITE_BRUSH));
  ReleaseDC(window, dc);
  headless::Pixels p;
  ASSERT_TRUE(headless::ReadWindowPixels(window, &p));
  // The width is capped while the height of 3 is kept, and the fill of 65535 columns is clipped to
  // that cap.
  EXPECT_EQ(p.width, headless::kMaxWindowSurface);
  EXPECT_EQ(p.height, 3);
  EXPECT_EQ(p.At(headless::kMaxWindowSurface - 1, 2), test::kWhite);
}

TEST_F(HeadlessGdi, BeginPaintGivesADeviceContextAndTheClientRectangle) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(ps.hdc, dc);
  EXPECT_EQ(ps.rcPaint.right, 5);
  EXPECT_EQ(ps.rcPaint.bottom, 3);
  FillRect(dc, &ps.rcPaint, Stock(BLACK_BRUSH));
  EndPaint(window, &ps);
  EXPECT_EQ(ReleaseDC(window, dc), 0) << "EndPaint released it";
  headless::Pixels p;
  headless::ReadWindowPixels(window, &p);
  EXPECT_EQ(test::Art(p), "#####|#####|#####");
}

TEST_F(HeadlessGdi, TheScreensDeviceContextReportsTheDepthATestSets) {
  HDC screen = GetDC(nullptr);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
  // The same handle reports the new depth, so the depth is looked up at each query rather than
  // fixed when the context is obtained.
  headless::SetScreenBitsPerPixel(16);
  EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 16);
  headless::Pixels p;
  EXPECT_FALSE(headless::ReadPixels(screen, &p)) << "the screen keeps no pixels";
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
  EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 0) << "released";
}

TEST_F(HeadlessGdi, ADestroyedWindowHasNoDeviceContextAndNoSurface) {
  // Taken before the window goes, so the handle outlives the surface it drew on.
  HDC dc = GetDC(window);
  DestroyWindow(window);
  RECT all{0, 0, 5, 3};
  EXPECT_EQ(FillRect(dc, &all, Stock(BLACK_BRUSH)), 1) << "drawing into nothing is no error";
  headless::Pixels p;
  EXPECT_FALSE(headless::ReadWindowPixels(window, &p));
  EXPECT_EQ(GetDC(window), nullptr);
}

// A 2 x 2 picture of 8-bit palette indices 0..3, every row padded to four bytes.
struct PaletteDib {
  // A positive height of 2 means the rows are stored bottom first. The 4 near the end is the
  // number of palette entries.
  BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), 2, 2, 1, 8, BI_RGB, 0, 0, 0, 4, 0};
  // Entries are stored blue, green, red, reserved: index 1 is blue, 2 is green and 3 is red.
  RGBQUAD colors[4] = {{0, 0, 0, 0}, {255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}};
  // The padding value 0xCC lies outside the four-entry palette, so padding is never a valid index.
  BYTE bits[8] = {0, 1, 0xCC, 0xCC, 2, 3, 0xCC, 0xCC};
  // The cast needs the header and the colours to stay the first two members, in this order, as in
  // a BITMAPINFO.
  const BITMAPINFO* info() const { return reinterpret_cast<const BITMAPINFO*>(this); }
};

TEST_F(HeadlessGdi, SetDIBitsToDeviceReadsBottomUpAndTopDownPicturesAndClips) {
  PaletteDib dib;
  HDC dc = headless::CreateSurfaceDC(3, 3);
  EXPECT_EQ(SetDIBitsToDevice(dc, 0, 0, 2, 2, 0, 0, 0, 2, dib.bits, dib.info(), DIB_RGB_COLORS), 2);
  dib.header.biHeight = -2;
  // At (2, 2) of a 3 x 3 surface just the picture's top left pixel fits, yet the result is still
  // the full two rows.
  EXPECT_EQ(SetDIBitsToDevice(dc, 2, 2, 2, 2, 0, 0, 0, 2, dib.bits, dib.info(), DIB_RGB_COLORS), 2);
  headless::Pixels p;
  headless::ReadPixels(dc, &p);
  EXPECT_EQ(p.At(0, 0), test::Rgb(0, 255, 0)) << "bottom-up: the second row in memory is the top one";
  EXPECT_EQ(p.At(1, 0), test::Rgb(255, 0, 0));
  EXPECT_EQ(p.At(0, 1), test::kBlack);
  EXPECT_EQ(p.At(1, 1), test::Rgb(0, 0, 255));
  EXPECT_EQ(p.At(2, 2), test::kBlack) << "top-down: the first row in memory is the top one";
  EXPECT_EQ(p.At(2, 0), headless::kUnpaintedPixel);
  EXPECT_EQ(SetDIBitsToDevice(dc, 0, 0, 2, 2, 0, 0, 1, 1, dib.bits, dib.info(), DIB_RGB_COLORS), 0)
      << "only whole pictures";
  DeleteDC(dc);
}

}  // namespace
