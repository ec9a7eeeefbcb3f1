// The toolkit in one include: components, controls, pages and the form.
#pragma once

#include "forms/component.h"
#include "forms/control.h"
#include "forms/form.h"
#include "forms/page_control.h"
#include "forms/picture.h"
#include "forms/std_controls.h"
