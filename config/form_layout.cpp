/*
 * Describes the configuration form as data from which BuildForm makes the controls. makeLayout
 * appends the specs in creation order, with parents ahead of their children, and uses helpers for
 * groups that occur on several pages. Positions are relative to the parent. Handler names are
 * strings that must be known to the tables in config/dConfig.cpp, and control names must match the
 * ones looked up there, so a rename has to be made on both sides. The accessors at the end return
 * objects that are built once and then shared.
 */
#include "config/form_layout.h"

namespace {

using K = ControlKind;

// Fills in what each entry needs; the setters chained to the result add the rest. The spec keeps
// its own copy of the names, so callers may pass the text of a temporary string.
ControlSpec at(K kind, const char* name, const char* parent, int x, int y, int w, int h) {
  ControlSpec s{kind, name, parent};
  s.x = x, s.y = y, s.width = w, s.height = h;
  return s;
}

std::vector<std::string> counts() {
  std::vector<std::string> items;
  // The item at index i is the count i + 1. bbtnOkClick relies on this when it stores ItemIndex()
  // + 1, and a starting state of 9 therefore shows "10".
  for (int n = 1; n <= 20; ++n) items.push_back(std::to_string(n));
  return items;
}

forms::TFont font(int height, forms::TColor color, unsigned style) {
  forms::TFont f;
  f.Height = height;
  f.Color = color;
  f.Style = style;
  return f;
}

const char kSwitchHint[] = "Switch to Basic Mode";
const char kDirHint[] = "Select output dir";
const char kRateHint[] = "Specifies the rate at which data will be logged.";
const char kVULogHint[] = "Enable / disable VU meter data logging.";

// A speed button at the top right corner of an advanced page.
ControlSpec switchButton(const char* name, const char* page) {
  // The right edge is 353 + 23 = 376, in line with the group boxes (8 + 368). Each page has a
  // button with its own name, but they share one handler.
  return at(K::SpeedButton, name, page, 353, 4, 23, 22).Hint(kSwitchHint).Glyph("basic").OnClick("sbtnBasicModeClick");
}

// The amplitude group of the band and VU pages: the scale pair and the normalisation.
void amplitudeGroup(std::vector<ControlSpec>& l, const char* group, const char* page, int y, const char* log,
                    const char* lin, const char* apply, const char* factor) {
  // Handler names are formed from control names: "rbtndB" gives "rbtndBClick" and "edFactor" gives
  // "edFactorExit". Renaming one of these controls therefore also changes the handler name that
  // has to be in the table.
  std::string lg = log, ln = lin, ap = apply, fc = factor;
  l.push_back(at(K::GroupBox, group, page, 8, y, 368, 76).Text("  Amplitude scaling  "));
  l.push_back(at(K::RadioButton, log, group, 16, 22, 110, 17).Text("Log scale").State(1).OnClick(lg + "Click"));
  l.push_back(at(K::RadioButton, lin, group, 16, 46, 110, 17).Text("Linear scale").OnClick(ln + "Click"));
  l.push_back(at(K::CheckBox, apply, group, 150, 22, 200, 17).Text("Normalize data to this max value").OnClick(ap + "Click"));
  // The text and the disabled state are starting values; FormShow writes the working factor into
  // the edit when the advanced pages are shown.
  l.push_back(at(K::Edit, factor, group, 168, 44, 70, 21).Text("10.00").Disabled().OnExit(fc + "Exit"));
}

// The output directory (label, browse button, the directory under them) and the update
// rate at the top of the "File options" and "Basic mode" pages; rateX: where the rate edit stands.
struct OutputNames {
  // Callers fill this by position, so the order of the members matters: a swapped pair would still
  // compile.
  const char *label, *browse, *dir, *rateLabel, *rate;
};
void outputLines(std::vector<ControlSpec>& l, const char* page, OutputNames n, int rateX) {
  l.push_back(at(K::Label, n.label, page, 8, 8, 90, 13).Text("Output directory"));
  l.push_back(at(K::SpeedButton, n.browse, page, 100, 3, 23, 22).Hint(kDirHint).Glyph("browse")
                  .OnClick("sbtBrowseForDirClick"));
  // With the fixed size the label stays 365 wide however long the path is. FormShow also puts the
  // path into the hint, where it can be read in full.
  l.push_back(at(K::Label, n.dir, page, 8, 30, 365, 13).Text("Plugin directory").FixedSize());
  // The caption ends 2 pixels before the edit: for rateX 308 it covers 216 to 306.
  l.push_back(at(K::Label, n.rateLabel, page, rateX - 92, 8, 90, 13).Text("Update rate (fps)").Hint(kRateHint));
  // On "File options" the edit runs from 308 to 346 and stays clear of the switch button at 353.
  // "Basic mode" has no such button, so there it stands at 338 and ends at 376.
  l.push_back(at(K::Edit, n.rate, page, rateX, 4, 38, 21).Text("30").OnExit("edFPSExit"));
}

// Wide enough for the widest edge the dialog writes at a 384 000 Hz track, six integer
// digits and three decimals ("384000.000"); two blocks of them fill the inner page.
constexpr int kBandEditWidth = 68;

// Lays out ten bands as two blocks of five rows. firstBand counts from 0 and has to be a multiple
// of 10, or the heading names of two pages could collide.
void bandEdits(std::vector<ControlSpec>& l, const char* page, int firstBand) {
  for (int block = 0; block < 2; ++block) {
    // Block 0 has its edits at 42 and 112 and ends at 180; block 1 has them at 226 and 296 and
    // ends at 364, within the inner page's width of 368.
    const int x = block * 184, lowX = x + 42, highX = lowX + kBandEditWidth + 2;
    // Numbers the headings across both pages, 0 and 1 on the first and 2 and 3 on the second,
    // which keeps their names unique.
    std::string k = std::to_string(firstBand / 5 + block);
    l.push_back(at(K::Label, ("lblLowFreq" + k).c_str(), page, lowX, 2, kBandEditWidth, 13).Text("Low freq"));
    l.push_back(at(K::Label, ("lblHiFreq" + k).c_str(), page, highX, 2, kBandEditWidth, 13).Text("Hi freq"));
    for (int row = 0; row < 5; ++row) {
      // For firstBand 10, block 1 and row 2 this gives band 17 at y 66. The last row starts at 114
      // and ends at 135, within the page height of 146.
      int band = firstBand + block * 5 + row, y = 18 + row * 24;
      // Captions and label names count from 1 while edit names count from 0: "Band 18" stands
      // beside ed17L and ed17H.
      std::string number = std::to_string(band + 1);
      l.push_back(at(K::Label, ("lblBand" + number).c_str(), page, x, y + 4, 40, 13).Text("Band " + number).FixedSize());
      // All forty edits share the two handlers named after ed9H, so the handlers can tell the
      // edits apart only by the sender.
      for (bool high : {false, true})
        l.push_back(at(K::Edit, BandEditName(band, high).c_str(), page, high ? highX : lowX, y, kBandEditWidth, 21)
                        .Text("0.000").OnEnter("ed9HEnter").OnExit("ed9HExit"));
    }
  }
}

// The order of the entries is the order of creation. An entry moved ahead of its parent makes
// BuildForm throw.
std::vector<ControlSpec> makeLayout() {
  std::vector<ControlSpec> l;
  // The parent given here has to equal the form's name in the FormSpec, since BuildForm recognises
  // the form by that name.
  l.push_back(at(K::PageControl, "PageControl1", "ConfigDialog", 0, 0, 392, 273));
  for (auto [name, caption] : {std::pair{"tshtBands", "Band Span"}, {"tshtAmplitude", "Band processing"},
                               {"TabSheet4", "VU meter"}, {"tshtFile", "File options"}, {"TabSheet5", "Basic mode"},
                               {"TabSheet6", "About"}})
    l.push_back(at(K::TabSheet, name, "PageControl1", 0, 0, 0, 0).Text(caption));
  // This reaches the About page only because it is the last of the list above; a page added after
  // it would take the show handler instead.
  l.back().OnShow("TabSheet6Show");

  // Band Span.
  l.push_back(at(K::Label, "Label19", "tshtBands", 8, 6, 90, 13).Text("Number of bands"));
  l.push_back(at(K::ComboList, "cmBxNBands", "tshtBands", 8, 21, 64, 21).Items(counts()).State(9).OnChange("cmBxNBandsChange"));
  l.push_back(at(K::Label, "Label1", "tshtBands", 104, 6, 90, 13).Text("Band Layout"));
  // State -1 leaves no item selected, so "User defined" shows although it is not in the list.
  // FormShow finds "Log Scale" by its text in basic mode, so that item and the constant there must
  // stay equal.
  l.push_back(at(K::ComboBox, "cmBxBandLayout", "tshtBands", 104, 21, 170, 21)
                  .Items({"Log Scale", "Linear Scale", "Mel Scale"}).State(-1).Text("User defined").MaxLength(30)
                  .Hint("Select preset").OnChange("cmBxBandLayoutChange"));
  l.push_back(at(K::SpeedButton, "sbtnSavePreset", "tshtBands", 280, 20, 23, 22)
                  .Hint("Save this preset (current name will be used)").Glyph("save").OnClick("sbtnSavePresetClick"));
  l.push_back(at(K::SpeedButton, "sbtnDeletePreset", "tshtBands", 305, 20, 23, 22)
                  .Hint("Delete current preset").Glyph("delete").OnClick("sbtnDeletePresetClick"));
  l.push_back(switchButton("sbtnBasicMode", "tshtBands"));
  // Fixed, so that the maximum frequency beside it has the rest of the line.
  l.push_back(at(K::Label, "Label18", "tshtBands", 8, 50, 190, 13).Text("Maximum frequency for current track:")
                  .FixedSize());
  // The caption is replaced by FormShow. The height given here lasts, because showMaxFrequency
  // copies the label's font and changes only colour and style.
  l.push_back(at(K::Label, "lblMaxFreq", "tshtBands", 200, 50, 170, 13).Text("22050 Hz").Font(font(11, forms::clWindowText, 0)));
  // Ends at 68 + 174 = 242, just inside the 245 pixels of the page around it.
  l.push_back(at(K::PageControl, "pgCtrlBands", "tshtBands", 4, 68, 376, 174).FlatTabs());
  l.push_back(at(K::TabSheet, "TabSheet2", "pgCtrlBands", 0, 0, 0, 0).Text("Low bands"));
  l.push_back(at(K::TabSheet, "TabSheet3", "pgCtrlBands", 0, 0, 0, 0).Text("High bands"));
  // The two calls cover bands 0 to 9 and 10 to 19; both pages have to be in the list before them.
  bandEdits(l, "TabSheet2", 0);
  bandEdits(l, "TabSheet3", 10);

  // Band processing.
  l.push_back(at(K::RadioGroup, "rgrpBandProcessing", "tshtAmplitude", 8, 4, 337, 64).Text("  Band processing  ")
                  .Items({"Peak value", "Energy value", "Average energy", "RMS value"}).Columns(2).State(0)
                  .OnClick("rgrpBandProcessingClick"));
  // The radio group above ends at 345, short of the usual 376, to leave room for this button at
  // 353. The order of its items is the meaning of WorkingSettings.BandProcessing, which is stored
  // as the item index.
  l.push_back(switchButton("SpeedButton2", "tshtAmplitude"));
  // The text wraps inside a fixed box that ends at 76 + 33 = 109, above the amplitude group at
  // 116. A description that needs more height would not fit.
  l.push_back(at(K::Label, "lblProcDesc", "tshtAmplitude", 8, 76, 337, 33).Text("lblProcDesc").WordWrap().FixedSize());
  amplitudeGroup(l, "GroupBox1", "tshtAmplitude", 116, "rbtndB", "rbtnLinear", "chkBxApplyFactor", "edFactor");

  // VU meter.
  l.push_back(at(K::CheckBox, "chkBxLogVU", "TabSheet4", 8, 8, 150, 17).Text("Log VU meter data").Hint(kVULogHint)
                  .OnMouseUp("chkBxLogVUMouseUp"));
  amplitudeGroup(l, "GroupBox3", "TabSheet4", 36, "rbtndBVU", "rbtnLinVU", "chkBxVUApplyFactor", "edVUFactor");
  l.push_back(switchButton("SpeedButton4", "TabSheet4"));

  // File options.
  outputLines(l, "tshtFile", {"Label17", "sbtBrowseForDir", "lblOutDir", "Label16", "edFPS"}, 308);
  l.push_back(switchButton("SpeedButton5", "tshtFile"));
  l.push_back(at(K::GroupBox, "GroupBox2", "tshtFile", 8, 50, 368, 64).Text("  File formatting  "));
  l.push_back(at(K::CheckBox, "chkBxFlashFile", "GroupBox2", 16, 20, 250, 17).Text("Flash compatible (loadVars())")
                  .Hint("\"loadVars()\" version").State(1));
  l.push_back(at(K::CheckBox, "chkBxPlainFile", "GroupBox2", 16, 40, 250, 17).Text("Plain text (#include)")
                  .Hint("\"#include\" version"));
  // The item index is stored as LoggingScheme. The basic page depends on the same order: its
  // Stereo box writes 0 when checked and 1 when not.
  l.push_back(at(K::RadioGroup, "rgrpLogging", "tshtFile", 8, 120, 368, 52).Text("  Logging  ")
                  .Items({"1 file per channel", "1 unique file (mix if not mono)"}).Columns(2).State(0));
  // The index is stored as NumericFormat; OK on the basic page writes 0, the integer entry.
  l.push_back(at(K::RadioGroup, "rgrpNumericFormat", "tshtFile", 8, 178, 368, 52).Text("  Numeric format  ")
                  .Items({"Integer", "Floating point"}).Columns(2).State(0));

  // Basic mode.
  outputLines(l, "TabSheet5", {"Label36", "SpeedButton1", "lblDirBasic", "Label38", "edFPSBasic"}, 338);
  l.push_back(at(K::GroupBox, "GroupBox4", "TabSheet5", 8, 50, 368, 132).Text("  Logging options  "));
  l.push_back(at(K::Label, "Label39", "GroupBox4", 16, 20, 90, 13).Text("Number of bands"));
  // FormShow selects the entry by its text, using "10" when the stored count is 0 or below. The
  // change handler is shared with the list on "Band Span".
  l.push_back(at(K::ComboList, "cmBxNBandsBasic", "GroupBox4", 16, 36, 64, 21).Items(counts()).State(9)
                  .OnChange("cmBxNBandsChange"));
  // This check box uses the click handler of a radio button on the advanced page, so that handler
  // must not assume that its sender is a radio button. chkBxLogVUBasic below does the same with
  // rbtndBVUClick.
  l.push_back(at(K::CheckBox, "chkBxLogBandsBasic", "GroupBox4", 168, 38, 180, 17).Text("Logarithmic spectrum")
                  .Hint("Use logarithmic Spectrum scale (default linear)").OnClick("rbtndBClick"));
  l.push_back(at(K::CheckBox, "chkBxVUBasicLogging", "GroupBox4", 16, 72, 140, 17).Text("VU meter").Hint(kVULogHint)
                  .OnMouseUp("chkBxLogVUMouseUp"));
  l.push_back(at(K::CheckBox, "chkBxLogVUBasic", "GroupBox4", 168, 72, 180, 17).Text("Logarithmic VU meter")
                  .Hint("Use logarithmic VU scale (default linear)").OnClick("rbtndBVUClick"));
  l.push_back(at(K::CheckBox, "chkBxStereoBasic", "GroupBox4", 16, 102, 140, 17).Text("Stereo")
                  .Hint("Write values for both channels in separate files."));
  l.push_back(at(K::BitBtn, "bbtnSwitchAdvanced", "TabSheet5", 90, 200, 205, 25).Text("Switch to &Advanced Mode")
                  .OnClick("bbtnSwitchAdvancedClick"));

  // About.
  l.push_back(at(K::Image, "Image1", "TabSheet6", 128, 8, 129, 113));
  l.push_back(at(K::Label, "Label40", "TabSheet6", 8, 136, 368, 18).Text("Spectrum Analyzer and VU meter logger for Flash")
                  .FixedSize().Transparent().Centred().Font(font(15, forms::clWindowText, forms::fsBold)));
  l.push_back(at(K::Label, "Label41", "TabSheet6", 8, 162, 368, 16).Text("Quorvan on the net").FixedSize().Transparent()
                  .Centred().HandCursor().Font(font(13, forms::clBlue, 0)).OnClick("Label41Click"));

  // The button bar.
  l.push_back(at(K::Panel, "Panel1", "ConfigDialog", 0, 276, 392, 41));
  // When a band edit holds no number, bbtnOkClick sets the form's result to mrNone, which keeps
  // the dialog open in spite of the result given here.
  l.push_back(at(K::BitBtn, "bbtnOk", "Panel1", 90, 8, 75, 25).Text("&Ok").ModalResult(1).OnClick("bbtnOkClick"));
  // Without a click handler, this button closes the dialog without the transfer into
  // WorkingSettings that bbtnOkClick makes.
  l.push_back(at(K::BitBtn, "BitBtn2", "Panel1", 226, 8, 75, 25).Text("&Cancel").ModalResult(2).Cancel());
  return l;
}

}  // namespace

// Band 9 with its high edge gives "ed9H". The layout creates the edits under these names and
// ParseBandEditName reads them back, so the format has to change in both places.
std::string BandEditName(int band, bool high) { return "ed" + std::to_string(band) + (high ? "H" : "L"); }

// Nothing is filled in here: name, caption, bounds and show handler are the defaults of the
// FormSpec type.
const FormSpec& ConfigFormSpec() {
  static const FormSpec spec;
  return spec;
}

// The list is made on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<ControlSpec>& ConfigFormLayout() {
  static const std::vector<ControlSpec> layout = makeLayout();
  return layout;
}
