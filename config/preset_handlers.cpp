// The preset buttons of the "Band Span" page: the file operations are the preset file's;
// the dialog lists a saved name, drops a deleted one and sets the delete button.
#include "config/dConfig.h"
#include "config/preset_file.h"

// The save that creates the file enables the delete button too: the preset is there to
// be deleted, however the file came to hold it.
void TConfigDialog::sbtnSavePresetClick(forms::TObject*) {
  const std::string text = cmBxBandLayout->Text();
  if (!SavePreset(Handle(), WorkingSettings.PluginDir, text, WorkingSettings.NBands, WorkingSettings.BandTable))
    return;
  if (cmBxBandLayout->Items.IndexOf(text) < 0) cmBxBandLayout->Items.Add(text);
  sbtnDeletePreset->SetEnabled(true);
}

void TConfigDialog::sbtnDeletePresetClick(forms::TObject*) {
  if (!DeletePreset(Handle(), WorkingSettings.PluginDir, cmBxBandLayout->Text())) return;
  const int selected = cmBxBandLayout->ItemIndex();
  cmBxBandLayout->SetItemIndex(-1);
  cmBxBandLayout->Items.Delete(selected);
  cmBxBandLayout->SetText(kUserDefined);
}
