/*
 * Checks the records that a host reads before it calls back into the plug-in: the header, the
 * module behind it and the getter's answer by index. The tests compare addresses with the
 * plug-in's own globals, so an equal copy would fail.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/vis_kestrun.h"

namespace {

bool allZero(const unsigned char* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (p[i]) return false;
  return true;
}

TEST(StartupRecords, HeaderHoldsVersionDescriptionAndGetter) {
  winampVisHeader* header = winampVisGetHeader();
  // Asserted, not expected, so a wrong pointer ends the test before its fields are read.
  ASSERT_EQ(header, &Header);
  EXPECT_EQ(header->version, 0x101);
  EXPECT_STREQ(header->description, "Quorvan Analyser v1.0");
  EXPECT_EQ(header->getModule, &GetModule);
}

TEST(StartupRecords, ModuleHoldsItsStartValuesBeforeAnyCallback) {
  // Module is a shared global, so these values hold only while nothing earlier in the process has
  // changed it.
  winampVisModule* m = winampVisGetHeader()->getModule(0);
  ASSERT_EQ(m, &Module);
  EXPECT_STREQ(m->description, "Spectrum Analyser and VU meter");
  EXPECT_EQ(m->hwndParent, nullptr);
  EXPECT_EQ(m->hDllInstance, nullptr);
  EXPECT_EQ(m->sRate, 0);
  EXPECT_EQ(m->nCh, 0);
  EXPECT_EQ(m->latencyMs, 1);
  EXPECT_EQ(m->delayMs, 25);
  EXPECT_EQ(m->spectrumNch, 2);
  EXPECT_EQ(m->waveformNch, 2);
  // sizeof covers the whole two-dimensional array, so one flat pointer checks every channel's row.
  EXPECT_TRUE(allZero(&m->spectrumData[0][0], sizeof m->spectrumData));
  EXPECT_TRUE(allZero(&m->waveformData[0][0], sizeof m->waveformData));
  EXPECT_EQ(m->Config, &VisConfig);
  EXPECT_EQ(m->Init, &VisInit);
  EXPECT_EQ(m->Render, &VisRender);
  EXPECT_EQ(m->Quit, &VisQuit);
  EXPECT_EQ(m->userData, nullptr);
}

TEST(StartupRecords, GetterAnswersOnlyIndexZero) {
  struct Case { int index; winampVisModule* want; const char* why; };
  const Case cases[] = {
      {0, &Module, "the one module"},
      {1, nullptr, "no second module"},
      {-1, nullptr, "negative index"},
      {0x7FFFFFFF, nullptr, "largest index"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(GetModule(c.index), c.want);
  }
}

}  // namespace
