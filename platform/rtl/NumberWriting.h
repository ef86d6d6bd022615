// Inside the run-time library: decimal digits (FloatDecimal) laid out as text in the original's
// number formats, for FloatToStrF, CurrToStr and Format.
#pragma once

#include <string>

#include "rtl/FloatDecimal.h"
#include "rtl/FormatSettings.h"

namespace NumberWriting {

// Fixed or scientific, whichever the original's general format chose; no trailing zeros; the
// exponent without a plus sign and with at least `exponentDigits` digits.
std::string General(const FloatDecimal::Decimal& d, int precision, int exponentDigits, char point);
// d.ddd with `precision` digits, "E", the exponent's sign and at least `exponentDigits` digits.
std::string Scientific(const FloatDecimal::Decimal& d, int precision, int exponentDigits, char point);
// The digits without a sign, with exactly `decimals` decimals and `thousands` between groups of
// three whole digits ('\0' for none).
std::string Fixed(const FloatDecimal::Decimal& d, int decimals, char thousands, char point);
// Digits with zeros in front up to `width`.
std::string ZeroPadded(std::string digits, int width);
// Whole digits with `thousands` between groups of three ('\0' for none).
std::string Grouped(const std::string& wholeDigits, char thousands);
// An amount written by Fixed, with the currency symbol and sign placed as the settings say.
std::string Money(const std::string& number, bool negative, const TFormatSettings& settings);

}  // namespace NumberWriting
