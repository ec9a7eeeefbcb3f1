#include "forms/component.h"

#include <algorithm>

#include "platform/platform.h"

namespace forms {

namespace {

std::string lowered(std::string text) {
  CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

}  // namespace

// The platform lowers every capital of the ANSI code page into its small letter, which
// that code page always holds, so the texts compare as the system's list controls do.
bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && lowered(a) == lowered(b);
}

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->components_.push_back(this);
}

// Owned components go in reverse order of creation, so children go before their parents.
TComponent::~TComponent() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    last->owner_ = nullptr;
    components_.pop_back();
    delete last;
  }
  if (owner_) {
    auto& siblings = owner_->components_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  for (TComponent* c : components_)
    if (SameText(c->name_, name)) return c;
  return nullptr;
}

}  // namespace forms
