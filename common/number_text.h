// The system's own number texts, written and read in one place: the settings file, the
// track files and the dialog all use these. Pure functions; the regional decimal
// separator is always passed in by the caller (the platform gives it), never read here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Room that every formatter below needs at most, terminator excluded.
constexpr std::size_t kMaxNumberText = 40;

// General form: up to 15 significant digits, the digit after the fifteenth rounding up
// from 5, trailing zeros dropped; positional for 0 and magnitudes from 1E-4 to below 1E15,
// otherwise "d.dddE-n". Writes into out, returns the length (no terminator).
std::size_t FormatGeneral(double value, char separator, char* out);
std::string FormatGeneral(double value, char separator);
// The same for a 32-bit float widened exactly: the hot path of the track files.
std::size_t FormatGeneralFloat(float value, char separator, char* out);

// Decimal digits, "-" for a negative value.
std::size_t FormatInteger(std::int64_t value, char* out);
std::string FormatInteger(std::int64_t value);

// The integer form of the track files: the value rounded half to even, or truncated,
// written exactly whatever its magnitude, "-" for a negative value. NaN and the
// infinities have no integer: they give the saturated 64-bit texts of the roundings below.
std::string FormatRounded(double value);
// At most kMaxNumberText bytes: the integer part of a float has at most 39 digits.
std::size_t FormatTruncated(float value, char* out);

// Roundings to an integral value; results beyond the 64-bit range saturate.
std::int64_t RoundHalfEven(double value);
std::int64_t RoundHalfAwayFromZero(double value);
std::int64_t Truncate(double value);

// The dialog's fixed three-decimal form: rounded half away from zero at the third decimal
// or the fifth significant digit, whichever keeps fewer digits, written with exactly
// three decimals. The band edits show every edge so ("192000.000").
std::string FormatFixedThreeDecimals(double value, char separator);
// The same for a refused factor, which from six integer digits on is written in
// scientific form ("1.2346E005").
std::string FormatThreeDecimals(double value, char separator);

// Settings-file integers: optional sign, decimal, or hexadecimal after "$", "0x" or "0X";
// anything else, or a value beyond the signed 32-bit range, gives the default.
std::int32_t ReadSettingsInteger(std::string_view text, std::int32_t defaultValue);
// The dialog's rate edit: leading blanks, sign, decimal, or hexadecimal after "$", "x",
// "X", "0x", "0X"; false when the text does not convert.
bool ReadRateInteger(std::string_view text, std::int32_t* value);
// A decimal number with the given separator, optional sign and exponent; false otherwise.
bool ReadFloat(std::string_view text, char separator, double* value);
// The dialog's factor edits: as ReadFloat with "." as the only decimal point.
bool ReadFactor(std::string_view text, double* value);
