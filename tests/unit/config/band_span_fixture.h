// A dialog shown in advanced mode on its "Band Span" page, as the user finds it: the
// maximum frequency 22050 Hz, a point as decimal separator, ten bands of known edges and a
// plug-in folder of its own, without a preset file until a test writes one.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/dConfig.h"
#include "config/preset_file.h"
#include "platform/platform.h"
#include "tests/temp_folder.h"

class BandSpan : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new dialog over fresh working settings, filled as the show fills the page, and no
  // preset file.
  void Open();

  forms::TEdit& Edit(const std::string& name) const;
  // The user enters the edit (on its inner page), types text and moves on to OK.
  void Leave(const std::string& name, const std::string& text);
  // Band b of the table the dialog starts with: 100 + 1000 b Hz to 600 + 1000 b Hz.
  static TBandTable StartTable();
  static float Fraction(double hz) { return static_cast<float>(static_cast<double>(static_cast<float>(hz)) / 22050); }
  static void ExpectTable(const TBandTable& got, const TBandTable& want);
  // Every band edit shows its edge of table in Hz, as the dialog writes edges.
  void ExpectEditsShow(const TBandTable& table) const;
  // The rows whose edits are enabled, from the first; -1 when the enabled ones are not the first rows.
  int EnabledRows() const;

  static TBandPreset Preset(const std::string& name, int nBands, const TBandTable& table, bool deleted = false);
  void WritePresets(const std::vector<TBandPreset>& presets) const;
  std::string PresetFileBytes() const;
  std::string PresetFileHostPath() const { return folder_ + "/Kestrun.bands"; }
  // What the show lists: the names given, after the built-in layouts.
  void ListPresets(const std::vector<std::string>& names) const;

  static const std::vector<headless::MessageBoxCall>& Boxes() { return headless::MessageBoxes(); }
  // Box i was asked with this text, caption and type, owned by the dialog.
  void ExpectBox(std::size_t i, const std::string& text, const char* caption, UINT type) const;

  std::unique_ptr<TConfigDialog> d;

 private:
  TempFolder temp_;
  const std::string folder_ = temp_.Path();
};
