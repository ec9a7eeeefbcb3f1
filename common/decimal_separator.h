// The regional decimal separator of the system, asked of the platform each time, for the
// settings file, the track files and the dialog's edits alike. The number texts take it
// as an argument.
#pragma once

char DecimalSeparator();
