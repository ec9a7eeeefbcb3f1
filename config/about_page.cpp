// The About page's two handlers.
#include "config/dConfig.h"
#include "forms/backend.h"

// The page keeps its white through repaints too: its colour becomes white before the
// one gradient fill that paints it at once.
void TConfigDialog::TabSheet6Show(forms::TObject* sender) {
  auto* page = dynamic_cast<forms::TControl*>(sender);
  if (!page) return;
  page->SetColor(forms::clWhite);
  forms::backend::FillGradientV(*page, forms::clWhite, forms::clWhite);
}

// The shell's answer is not examined: a missing browser or network changes nothing here.
void TConfigDialog::Label41Click(forms::TObject*) {
  ShellExecuteA(Handle(), "open", kProductWebPage, nullptr, nullptr, SW_SHOWMAXIMIZED);
}
