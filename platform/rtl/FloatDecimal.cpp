// Decimal digits of a double: std::to_chars to 15 significant digits, then rounding on the digits.
#include "rtl/FloatDecimal.h"

#include <charconv>
#include <cmath>

namespace FloatDecimal {

namespace {

void StripTrailingZeros(Decimal& d)
{
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exponent = 0;
}

// Keeps the first `keep` digits, rounding half away from zero on the digit after them.
void RoundTo(Decimal& d, int keep)
{
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits = "1";  // all nines carried over: 999.5 becomes 1000
            ++d.exponent;
        }
    }
    StripTrailingZeros(d);
}

}  // namespace

Decimal Significant(double value, int precision)
{
    Decimal d;
    if (value == 0 || !std::isfinite(value)) return d;
    d.negative = value < 0;
    char buffer[64];
    // d.dddddddddddddde±x: 15 significant digits.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
    const std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.exponent = std::stoi(text.substr(e + 1)) + 1;
    StripTrailingZeros(d);
    RoundTo(d, precision);
    return d;
}

Decimal Fixed(double value, int decimals)
{
    Decimal d = Significant(value, 15);
    if (!d.IsZero()) RoundTo(d, d.exponent + decimals);
    return d;
}

double ToDouble(const Decimal& d)
{
    if (d.IsZero()) return 0;
    const std::string text = (d.negative ? "-0." : "0.") + d.digits + "e" + std::to_string(d.exponent);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace FloatDecimal
