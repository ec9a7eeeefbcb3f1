// Builds a form's controls from a form layout and binds their events through a resolver
// that turns a handler name into a callable. A name the resolver does not know is a
// mistake in the layout: the build stops with an error that names it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/form_layout.h"
#include "forms/forms.h"

struct HandlerResolver {
  std::function<forms::TNotifyEvent(const std::string& name)> notify;
  std::function<forms::TMouseEvent(const std::string& name)> mouse;
};

// Throws std::logic_error for an unknown parent, kind mismatch or handler name.
void BuildForm(forms::TForm& form, const FormSpec& spec, const std::vector<ControlSpec>& layout,
               const HandlerResolver& resolve);
