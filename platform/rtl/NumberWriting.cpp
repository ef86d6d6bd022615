// Laying out decimal digits as general, scientific, fixed and money text.
#include "rtl/NumberWriting.h"

#include <algorithm>
#include <cstdlib>

namespace NumberWriting {

namespace {

// The whole digits and the fraction digits of a decimal.
std::string WholeDigits(const FloatDecimal::Decimal& d)
{
    if (d.exponent <= 0) return {};
    // Digits before the point, padded with zeros past the stored digits: digits "12" with exponent
    // 4 give "1200". Empty when exponent <= 0.
    std::string whole = d.digits.substr(0, std::min<std::size_t>(d.exponent, d.digits.size()));
    whole.resize(d.exponent, '0');
    return whole;
}

std::string FractionDigits(const FloatDecimal::Decimal& d)
{
    // Zeros stand between the point and the digits: digits "5" with exponent -2 give "005", that
    // is 0.005.
    if (d.exponent <= 0) return std::string(-d.exponent, '0') + d.digits;
    return d.exponent < static_cast<int>(d.digits.size()) ? d.digits.substr(d.exponent) : std::string();
}

}  // namespace

std::string ZeroPadded(std::string digits, int width)
{
    // Never cuts a longer text.
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::string General(const FloatDecimal::Decimal& d, int precision, int exponentDigits, char point)
{
    // Zero is "0", with no sign.
    if (d.IsZero()) return "0";
    std::string text = d.negative ? "-" : "";
    // Fixed form while the exponent is in -4..precision: 0.00001 (exponent -4) gives "0.00001",
    // while 0.000001 (exponent -5) gives "1E-6".
    if (d.exponent <= precision && d.exponent >= -4) {
        const std::string whole = WholeDigits(d);
        const std::string fraction = FractionDigits(d);
        text += whole.empty() ? "0" : whole;
        if (!fraction.empty()) text += point + fraction;
        return text;
    }
    text += d.digits[0];
    if (d.digits.size() > 1) text += point + d.digits.substr(1);
    // Decimal is 0.ddd x 10^exponent, so d.ddd needs exponent - 1: digits "123" with exponent 21
    // give "1.23E20".
    const int exponent = d.exponent - 1;
    text += 'E';
    if (exponent < 0) text += '-';
    return text + ZeroPadded(std::to_string(std::abs(exponent)), exponentDigits);
}

std::string Scientific(const FloatDecimal::Decimal& d, int precision, int exponentDigits, char point)
{
    std::string digits = d.digits;
    // Pads or cuts to `precision` digits, so zero with precision 4 and two exponent digits gives
    // "0.000E+00".
    digits.resize(std::max(precision, 1), '0');
    std::string text = d.negative && !d.IsZero() ? "-" : "";
    text += digits[0];
    if (digits.size() > 1) text += point + digits.substr(1);
    const int exponent = d.IsZero() ? 0 : d.exponent - 1;
    // The exponent always carries a sign here, unlike General.
    text += exponent < 0 ? "E-" : "E+";
    return text + ZeroPadded(std::to_string(std::abs(exponent)), exponentDigits);
}

std::string Grouped(const std::string& wholeDigits, char thousands)
{
    if (thousands == '\0') return wholeDigits;
    std::string text;
    for (std::size_t i = 0; i < wholeDigits.size(); ++i) {
        // A separator goes before each digit whose count from the right is a multiple of three:
        // "1234567" gives "1,234,567".
        if (i > 0 && (wholeDigits.size() - i) % 3 == 0) text += thousands;
        text += wholeDigits[i];
    }
    return text;
}

std::string Fixed(const FloatDecimal::Decimal& d, int decimals, char thousands, char point)
{
    const std::string whole = WholeDigits(d);
    std::string text = whole.empty() ? "0" : Grouped(whole, thousands);
    if (decimals > 0) {
        std::string fraction = FractionDigits(d);
        // Pads or cuts the fraction to exactly `decimals` digits.
        fraction.resize(decimals, '0');
        text += point + fraction;
    }
    return text;
}

std::string Money(const std::string& number, bool negative, const TFormatSettings& settings)
{
    // "$" stands for the currency symbol and "1" for the amount, as the original's tables did.
    static const char* const positive[] = {"$1", "1$", "$ 1", "1 $"};
    static const char* const negativeForms[] = {"($1)", "-$1", "$-1", "$1-", "(1$)", "-1$", "1-$", "1$-",
                                                "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};
    // Out-of-range settings are clamped to the ends of each table.
    const char* pattern = negative ? negativeForms[std::clamp(settings.NegCurrFormat, 0, 15)]
                                   : positive[std::clamp(settings.CurrencyFormat, 0, 3)];
    std::string text;
    for (const char* p = pattern; *p; ++p) {
        // In the pattern, '$' becomes CurrencyString and '1' becomes the written amount; other
        // characters are copied.
        if (*p == '$')
            text += settings.CurrencyString;
        else if (*p == '1')
            text += number;
        else
            text += *p;
    }
    return text;
}

}  // namespace NumberWriting
