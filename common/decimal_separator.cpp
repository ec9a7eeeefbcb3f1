#include "common/decimal_separator.h"

#include "platform/platform.h"

// A separator of several characters keeps its first, as the class library's single
// separator character does; no answer at all leaves the point.
char DecimalSeparator() {
  char text[8] = {};
  if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text, sizeof text) < 2) return '.';
  return text[0];
}
