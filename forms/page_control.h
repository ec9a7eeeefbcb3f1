// TPageControl and its TTabSheet pages, in index order. A page whose tab is hidden is not
// shown; the active page raises its show event each time it becomes visible.
#pragma once

#include "forms/control.h"

namespace forms {

class TTabSheet;

class TPageControl : public TWinControl {
 public:
  using TWinControl::TWinControl;
  bool FlatButtons = false;  // tabs drawn as flat buttons
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int index) const { return pages_[static_cast<std::size_t>(index)]; }
  TTabSheet* ActivePage() const { return active_; }
  void SetActivePage(TTabSheet* page);
  // The pages whose tabs show, in index order, as the tab row shows them.
  std::vector<TTabSheet*> VisibleTabs() const;
  // The user clicks a tab: the click takes the focus to the tabs, so the control left runs
  // its exit while it still shows; then the page becomes active, then the change event.
  // When the control left keeps the focus (its exit handler raised), the page stays.
  void UserSelectTab(TTabSheet* page);
  TNotifyEvent OnChange;

 private:
  friend class TTabSheet;
  std::vector<TTabSheet*> pages_;
  TTabSheet* active_ = nullptr;
};

class TTabSheet : public TWinControl {
 public:
  TTabSheet(TComponent* owner, TPageControl* pageControl);
  ~TTabSheet() override;
  bool CanTakeFocus() const override { return false; }
  TPageControl* PageControl() const { return pageControl_; }
  int PageIndex() const;
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool visible);
  TNotifyEvent OnShow;
  // Raised by the page control and the form when the page comes into view.
  void DoShow();

 private:
  friend class TPageControl;
  TPageControl* pageControl_;
  bool tabVisible_ = true;
};

}  // namespace forms
