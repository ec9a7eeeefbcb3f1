#include "forms/page_control.h"

#include <algorithm>

#include "forms/form.h"

namespace forms {

TTabSheet::TTabSheet(TComponent* owner, TPageControl* pageControl)
    : TWinControl(owner, pageControl), pageControl_(pageControl) {
  pageControl_->pages_.push_back(this);
  SetVisible(false);
  if (!pageControl_->active_) pageControl_->SetActivePage(this);
}

TTabSheet::~TTabSheet() {
  auto& pages = pageControl_->pages_;
  pages.erase(std::remove(pages.begin(), pages.end(), this), pages.end());
  if (pageControl_->active_ == this) pageControl_->active_ = nullptr;
}

int TTabSheet::PageIndex() const {
  const auto& pages = pageControl_->pages_;
  return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetTabVisible(bool visible) {
  if (visible == tabVisible_) return;
  tabVisible_ = visible;
  pageControl_->Changed(Aspect::Tabs);
  if (!visible && pageControl_->active_ == this) {
    auto tabs = pageControl_->VisibleTabs();
    auto next = std::find_if(tabs.begin(), tabs.end(), [&](TTabSheet* p) { return p->PageIndex() > PageIndex(); });
    pageControl_->SetActivePage(next != tabs.end() ? *next : tabs.empty() ? nullptr : tabs.back());
  }
}

void TTabSheet::DoShow() {
  if (OnShow && Showing()) OnShow(this);
}

void TPageControl::SetActivePage(TTabSheet* page) {
  if (page && !page->TabVisible()) page = nullptr;
  if (page == active_) return;
  // The old page goes before the new one shows, so that no group frame of the new page
  // keeps the old one's pixels; a focus left on the old page moves once the new one shows.
  if (active_) active_->SetVisibleOnly(false);
  active_ = page;
  Changed(Aspect::Tabs);
  if (page) page->SetVisible(true);
  if (TForm* form = Form()) form->ControlHidden();
  if (page) page->DoShow();
}

std::vector<TTabSheet*> TPageControl::VisibleTabs() const {
  std::vector<TTabSheet*> tabs;
  for (TTabSheet* p : pages_)
    if (p->TabVisible()) tabs.push_back(p);
  return tabs;
}

void TPageControl::UserSelectTab(TTabSheet* page) {
  if (!page || page->PageControl() != this || !page->TabVisible() || page == active_) return;
  Dispatch(*this, [&] {
    if (TForm* form = Form(); form && !form->UserMoveFocus(this)) return;
    SetActivePage(page);
    if (OnChange) OnChange(this);
  });
}

}  // namespace forms
