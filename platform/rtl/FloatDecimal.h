// Inside the run-time library: a double as decimal digits, the one place where numbers become
// digits for FloatToStr, FormatFloat and Format. A double carries 15 significant decimal digits
// reliably; values are first rounded to those, then to what the format asks, half away from zero,
// so that 2.675 shown with two decimals is 2.68 as the user typed it. std::to_chars does the
// binary-to-decimal step: it never reads the C locale.
#pragma once

#include <string>

namespace FloatDecimal {

// value = 0.digits x 10^exponent; no trailing zeros in digits; zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
    bool IsZero() const { return digits.empty(); }
};

// Rounded to `precision` significant digits (1 to 15; more give zeros after the 15th).
Decimal Significant(double value, int precision);
// Rounded to `decimals` places after the point.
Decimal Fixed(double value, int decimals);
// The double nearest to the digits.
double ToDouble(const Decimal& d);

}  // namespace FloatDecimal
