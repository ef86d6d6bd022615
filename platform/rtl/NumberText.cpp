// Numbers to text and back: IntToStr, StrToInt and its kin, IntToHex, FloatToStr, FloatToStrF,
// StrToFloat, CurrToStr. Separators come from FormatSettings; nothing here reads the C locale.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "rtl/Exceptions.h"
#include "rtl/FloatDecimal.h"
#include "rtl/FormatSettings.h"
#include "rtl/NumberWriting.h"
#include "rtl/SysUtils.h"

using FloatDecimal::Decimal;

namespace {

// Reads a whole number of `bits` bits as the original did; see SysUtils.h.
bool ParseInteger(std::string_view s, int bits, std::int64_t& value)
{
    // Only leading spaces are skipped. Anything after the digits, a trailing space included,
    // fails, because from_chars must stop at the end.
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    int base = 10;
    // Hexadecimal is marked by '$', 'x' or 'X', or by "0x" or "0X", after the sign.
    if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Nothing left after the sign or prefix, as in "-" or "$", fails.
    if (i >= s.size()) return false;
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(s.data() + i, s.data() + s.size(), magnitude, base);
    if (error != std::errc() || end != s.data() + s.size()) return false;
    // from_chars takes no sign of its own here, so a second sign after the first fails above.
    const std::uint64_t allBits = bits == 64 ? ~0ull : (1ull << bits) - 1;
    if (base == 16) {
        // Hexadecimal may fill all `bits` bits but no more: "$100000000" fails for 32 bits.
        if (magnitude > allBits) return false;
        // Hexadecimal gives the bits of the number: $FFFFFFFF is -1 in 32 bits.
        std::int64_t signedValue = bits == 64 ? static_cast<std::int64_t>(magnitude)
                                              : static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
        // A sign negates the bit pattern: "-$FFFFFFFF" reads as -1 and then negated, giving 1.
        value = negative ? static_cast<std::int64_t>(0ull - static_cast<std::uint64_t>(signedValue)) : signedValue;
        return true;
    }
    // For 32 bits the limit is 2147483647, or 2147483648 when negative, so "-2147483648" reads and
    // "2147483648" fails.
    const std::uint64_t limit = (allBits >> 1) + (negative ? 1 : 0);
    if (magnitude > limit) return false;
    value = negative ? static_cast<std::int64_t>(0ull - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

[[noreturn]] void NotAnInteger(std::string_view s)
{
    throw EConvertError("\"" + std::string(s) + "\" is not a valid integer value");
}

}  // namespace

std::string IntToStr(std::int64_t value)
{
    // 24 bytes hold the longest value, "-9223372036854775808" at 20 characters.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool TryStrToInt64(std::string_view s, std::int64_t& value) { return ParseInteger(s, 64, value); }

bool TryStrToInt(std::string_view s, int& value)
{
    std::int64_t wide;
    if (!ParseInteger(s, 32, wide)) return false;
    value = static_cast<int>(wide);
    return true;
}

int StrToInt(std::string_view s)
{
    int value;
    if (!TryStrToInt(s, value)) NotAnInteger(s);
    return value;
}

std::int64_t StrToInt64(std::string_view s)
{
    std::int64_t value;
    if (!TryStrToInt64(s, value)) NotAnInteger(s);
    return value;
}

// Any failure gives the default, empty and out-of-range text included.
int StrToIntDef(std::string_view s, int defaultValue)
{
    int value;
    return TryStrToInt(s, value) ? value : defaultValue;
}

std::int64_t StrToInt64Def(std::string_view s, std::int64_t defaultValue)
{
    std::int64_t value;
    return TryStrToInt64(s, value) ? value : defaultValue;
}

std::string IntToHexBits(std::uint64_t bits, int digits)
{
    char buffer[20];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
    std::string text(buffer, result.ptr);
    // to_chars writes lower-case letters; subtracting 32 raises each one.
    for (char& c : text)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 32);
    // `digits` is a minimum; longer numbers are not cut.
    return NumberWriting::ZeroPadded(std::move(text), digits);
}

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits)
{
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    // Precision is kept within 1..18, and `digits` serves as the least number of exponent digits,
    // 0..4.
    precision = std::clamp(precision, 1, 18);
    const char point = FormatSettings.DecimalSeparator;
    switch (format) {
    case TFloatFormat::ffGeneral:
        return NumberWriting::General(FloatDecimal::Significant(value, precision), precision, std::clamp(digits, 0, 4),
                                      point);
    case TFloatFormat::ffExponent:
        return NumberWriting::Scientific(FloatDecimal::Significant(value, precision), precision, std::clamp(digits, 0, 4),
                                         point);
    default:
        break;
    }
    digits = std::clamp(digits, 0, 18);
    // Fixed, number and currency are first rounded to `digits` decimals.
    const Decimal d = FloatDecimal::Fixed(value, digits);
    // More whole digits than the precision can hold: as the original, scientific instead.
    if (d.exponent > precision) return NumberWriting::General(FloatDecimal::Significant(value, precision), precision, 0, point);
    // Only ffNumber and ffCurrency group thousands.
    const char thousands = format == TFloatFormat::ffFixed ? '\0' : FormatSettings.ThousandSeparator;
    const std::string number = NumberWriting::Fixed(d, digits, thousands, point);
    // The sign is dropped when rounding leaves zero: -0.001 with two decimals gives "0.00", not
    // "-0.00".
    if (format != TFloatFormat::ffCurrency) return (d.negative && !d.IsZero() ? "-" : "") + number;
    return NumberWriting::Money(number, d.negative && !d.IsZero(), FormatSettings);
}

std::string FloatToStr(double value) { return FloatToStrF(value, TFloatFormat::ffGeneral, 15, 0); }

// Takes an optional sign, digits, one DecimalSeparator before any exponent, and e or E with an
// optional sign. Thousand separators and inner spaces fail.
bool TryStrToFloat(std::string_view s, double& value)
{
    // Rewritten into the plain form that from_chars reads, so that the separator is ours.
    std::size_t i = 0, end = s.size();
    while (i < end && s[i] == ' ') ++i;
    while (end > i && s[end - 1] == ' ') --end;
    std::string plain;
    if (i < end && (s[i] == '+' || s[i] == '-')) {
        // A '+' is dropped because from_chars takes no leading plus sign.
        if (s[i] == '-') plain += '-';
        ++i;
    }
    std::size_t mantissaDigits = 0;
    bool point = false, exponentDigits = false, exponent = false;
    for (; i < end; ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            plain += c;
            if (exponent)
                exponentDigits = true;
            else
                ++mantissaDigits;
        } else if (c == FormatSettings.DecimalSeparator && !point && !exponent) {
            // Our separator is mapped to '.', the only point from_chars reads.
            plain += '.';
            point = true;
        } else if ((c == 'e' || c == 'E') && !exponent && mantissaDigits > 0) {
            plain += 'e';
            exponent = true;
            if (i + 1 < end && (s[i + 1] == '+' || s[i + 1] == '-')) plain += s[++i];
        } else {
            return false;
        }
    }
    // Text with no mantissa digits, such as ".", and an exponent with no digits, such as "1e",
    // fail.
    if (mantissaDigits == 0 || (exponent && !exponentDigits)) return false;
    double parsed;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
    // Out of range: "1e-400" becomes 0, while "1e400" fails.
    if (result.ec == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large is no number.
        if (plain.find("e-") == std::string::npos) return false;
        parsed = 0;
    } else if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) {
        return false;
    }
    // value is written only on success.
    value = parsed;
    return true;
}

double StrToFloat(std::string_view s)
{
    double value;
    if (!TryStrToFloat(s, value))
        throw EConvertError("\"" + std::string(s) + "\" is not a valid floating point value");
    return value;
}

double StrToFloatDef(std::string_view s, double defaultValue)
{
    double value;
    return TryStrToFloat(s, value) ? value : defaultValue;
}

std::string CurrToStr(double value)
{
    // Rounded to four decimals and written without trailing zeros, so 1.50004 gives "1.5".
    // Precision 19 keeps up to 19 whole digits in fixed form.
    return NumberWriting::General(FloatDecimal::Fixed(value, 4), 19, 0, FormatSettings.DecimalSeparator);
}
