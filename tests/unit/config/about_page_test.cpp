/*
 * Drives the about page and the pictures of a TConfigDialog through the headless platform:
 * simulated clicks and tab changes go in, and the recorded gradient fills, shell calls and message
 * boxes are read back. Those records are global and outlive a dialog, so the tests that count
 * entries clear them first.
 */
#include <gtest/gtest.h>

#include "config/dConfig.h"
#include "config/glyphs.h"
#include "config/logo.h"
#include "forms/headless.h"
#include "platform/platform.h"

namespace {

using namespace forms;

TEST(AboutPage, SelectingTheTabPaintsItWhiteEachTime) {
  headless_ui::ClearGradientFills();
  TConfigDialog d(nullptr);
  d.Show();
  d.PageControl1->UserSelectTab(d.TabSheet6);
  // Going to another page in between makes the second selection of TabSheet6 a real change.
  d.PageControl1->UserSelectTab(d.tshtBands);
  d.PageControl1->UserSelectTab(d.TabSheet6);
  const auto& fills = headless_ui::GradientFills();
  ASSERT_EQ(fills.size(), 2u);
  for (const auto& f : fills) {
    EXPECT_EQ(f.control, d.TabSheet6);
    EXPECT_EQ(f.rect.Left, 0);
    EXPECT_EQ(f.rect.Width, d.TabSheet6->Bounds().Width);
    EXPECT_EQ(f.rect.Height, d.TabSheet6->Bounds().Height);
    EXPECT_EQ(f.top, clWhite);
    EXPECT_EQ(f.bottom, clWhite);
  }
  EXPECT_EQ(d.TabSheet6->Color(), clWhite) << "the page stays white when it repaints";
  EXPECT_TRUE(d.Label40->Transparent && d.Label41->Transparent);
}

TEST(AboutPage, TheLinkOpensTheWebPageMaximised) {
  ::headless::ClearShellExecuteCalls();
  TConfigDialog d(nullptr);
  d.Show();
  d.PageControl1->UserSelectTab(d.TabSheet6);
  d.Label41->UserClick();
  ASSERT_EQ(::headless::ShellExecuteCalls().size(), 1u);
  const auto& call = ::headless::ShellExecuteCalls()[0];
  EXPECT_EQ(call.operation, "open");
  EXPECT_EQ(call.file, "https://www.example.com/kestrun");
  EXPECT_FALSE(call.hasParameters || call.hasDirectory);
  EXPECT_EQ(call.show, SW_SHOWMAXIMIZED);
  EXPECT_EQ(call.owner, d.Handle());
  // Without this the check above would also hold if both handles were null.
  EXPECT_NE(call.owner, nullptr);
}

TEST(AboutPage, AFailingShellChangesNothing) {
  ::headless::SetShellExecuteHandler([](const ::headless::ShellExecuteCall&) { return std::intptr_t{2}; });
  ::headless::ClearMessageBoxes();
  // ShellExecute reports success by a value above 32, so the 2 returned by the handler means
  // failure.
  TConfigDialog d(nullptr);
  d.Show();
  d.PageControl1->UserSelectTab(d.TabSheet6);
  d.Label41->UserClick();
  // EXPECT does not end the test when it fails, so the global handler is still removed below.
  EXPECT_TRUE(::headless::MessageBoxes().empty());
  ::headless::SetShellExecuteHandler(nullptr);
}

TEST(AboutPage, TheLogoIsItsJpegShownWithinItsBox) {
  TConfigDialog d(nullptr);
  // A JFIF file opens with a two-byte start mark, a two-byte segment mark and a two-byte length,
  // so the name stands at offset 6.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(kLogoJpeg) + 6, 4), "JFIF");
  ASSERT_EQ(d.Image1->Picture().Width, 296);
  ASSERT_EQ(d.Image1->Picture().Height, 270);
  EXPECT_EQ(d.Image1->Bounds().Left, 128);
  EXPECT_EQ(d.Image1->Bounds().Width, 129);
  EXPECT_EQ(d.Image1->Bounds().Height, 113);
  // The picture keeps its proportions and the height limits it: 296 * 113 / 270 is 123.9, cut to
  // 123, so it is narrower than the box of 129.
  TRect shown = d.Image1->ShownRect();
  EXPECT_EQ(shown.Height, 113);
  EXPECT_EQ(shown.Width, 123);
  TPicture small = d.Image1->ShownPicture();
  EXPECT_EQ(small.Width, 123);
  // The ring's orange at its left side and the night-blue ground in the corner.
  std::uint32_t ring = small.At(small.Width / 2 - 20, 33), ground = small.At(1, 1);
  // Bits 16 to 23 hold the red, high in the orange and low in the ground.
  EXPECT_GT((ring >> 16) & 0xFF, 200u);
  EXPECT_LT(ground & 0xFF, 100u);
  EXPECT_LT((ground >> 16) & 0xFF, 40u);
}

TEST(AboutPage, ABrokenPictureDecodesToNothing) {
  const unsigned char junk[] = {0xFF, 0xD8, 0xCC, 0xCC};
  EXPECT_TRUE(DecodePicture(junk, sizeof junk).Empty());
}

TEST(Glyphs, SpeedButtonsShowTheirPictures) {
  TConfigDialog d(nullptr);
  for (TSpeedButton* b : {d.sbtnSavePreset, d.sbtnDeletePreset, d.sbtBrowseForDir, d.SpeedButton1}) {
    SCOPED_TRACE(b->Name());
    // The 32-pixel picture holds two glyphs of 16, one for the enabled and one for the disabled
    // button.
    EXPECT_EQ(b->NumGlyphs(), 2);
    EXPECT_EQ(b->Glyph().Width, 32);
    TPicture normal = b->ShownGlyph();
    b->SetEnabled(false);
    TPicture disabled = b->ShownGlyph();
    EXPECT_EQ(normal.Width, 16);
    EXPECT_NE(normal.Pixels, disabled.Pixels);
  }
  for (TSpeedButton* b : {d.sbtnBasicMode, d.SpeedButton2, d.SpeedButton4, d.SpeedButton5}) {
    SCOPED_TRACE(b->Name());
    EXPECT_EQ(b->NumGlyphs(), 1);
    EXPECT_EQ(b->ShownGlyph().Width, 16);
    EXPECT_EQ(b->Bounds().Width, 23);
    EXPECT_EQ(b->Bounds().Height, 22);
  }
}

}  // namespace
