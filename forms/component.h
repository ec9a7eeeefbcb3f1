// The toolkit's base objects: TObject, the sender of every event, and TComponent, which
// has a name and an owner. An owner frees the components it owns when it is freed, and
// finds them by name with letter case ignored, as the dialog's handlers expect.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace forms {

class TObject {
 public:
  virtual ~TObject() = default;
};

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  TComponent* Owner() const { return owner_; }
  const std::vector<TComponent*>& Components() const { return components_; }
  TComponent* FindComponent(const std::string& name) const;

 private:
  std::string name_;
  TComponent* owner_;
  std::vector<TComponent*> components_;
};

// Whole texts compared with letter case ignored, the letters of the ANSI code page among
// them, as the list searches and the lookup by name do.
bool SameText(const std::string& a, const std::string& b);

}  // namespace forms
