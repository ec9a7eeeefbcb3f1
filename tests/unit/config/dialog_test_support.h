// What the dialog tests share: working settings as the hand-off fills them for a track of
// 44100 Hz, a fresh plug-in folder for the preset file, and the dialog shown without a
// modal loop, so that a test acts on it as the user would.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config/dConfig.h"
#include "forms/headless.h"
#include "platform/platform.h"
#include "tests/temp_folder.h"

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WorkingSettings = TWorkingSettings{};
    WorkingSettings.OutPath = "C:\\Logs";
    WorkingSettings.PluginDir = headless::WindowsPath(folder);
    WorkingSettings.NBands = 10;
    WorkingSettings.FullScale = 10.0;
    WorkingSettings.VUFullScale = 10.0;
    WorkingSettings.TargetRate = 30;
    WorkingSettings.FileFormatFlash = true;
    MaxFrequency = 22050;
    BasicMode = false;
    headless::SetDecimalSeparator('.');
    headless::ClearMessageBoxes();
    forms::headless_ui::AnswerMessageBoxes({});
  }
  void TearDown() override {
    dialog.reset();
    BasicMode = false;
    headless::SetDecimalSeparator('.');
  }

  TConfigDialog& open() {
    dialog = std::make_unique<TConfigDialog>(nullptr);
    dialog->Show();
    return *dialog;
  }
  const std::vector<headless::MessageBoxCall>& boxes() const { return headless::MessageBoxes(); }
  // The box that refuses a value: owned by the dialog, "Oops!", the error icon, OK only.
  void expectRefused(const std::string& text) const {
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, text);
    EXPECT_EQ(boxes()[0].caption, "Oops!");
    EXPECT_EQ(boxes()[0].type, UINT{MB_OK | MB_ICONERROR});
    EXPECT_EQ(boxes()[0].owner, dialog->Handle());
  }

  TempFolder temp;
  const std::string folder = temp.Path();
  std::unique_ptr<TConfigDialog> dialog;
};
