// FormatFloat: numbers laid out by a format string with the original's rules. A section is read
// twice: once to learn its digit places (how many before and after the point, where the first
// "0" before it and the last "0" after it stand, thousands, scientific), then again to write the
// digits and the text around them in place. Whole digits beyond the places before the point go
// in front of the first place.
#include <algorithm>
#include <cmath>
#include <vector>

#include "rtl/FloatDecimal.h"
#include "rtl/FormatSettings.h"
#include "rtl/NumberWriting.h"
#include "rtl/SysUtils.h"

using FloatDecimal::Decimal;

namespace {

bool IsExponentAt(std::string_view s, std::size_t i)
{
    return (s[i] == 'E' || s[i] == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-');
}

// The sections of a format, split on ";" outside quotes.
std::vector<std::string_view> Sections(std::string_view format)
{
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

struct Layout {
    int wholePlaces = 0, fractionPlaces = 0;
    int minimumWhole = 0, minimumFraction = 0;
    bool thousands = false;
    bool scientific = false;
};

Layout Study(std::string_view section)
{
    Layout layout;
    int firstWholeZero = -1;
    bool point = false;
    char quote = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '0' || c == '#') {
            if (!point) {
                if (c == '0' && firstWholeZero < 0) firstWholeZero = layout.wholePlaces;
                ++layout.wholePlaces;
            } else {
                ++layout.fractionPlaces;
                if (c == '0') layout.minimumFraction = layout.fractionPlaces;
            }
        } else if (c == '.') {
            point = true;
        } else if (c == ',') {
            layout.thousands = true;
        } else if (IsExponentAt(section, i)) {
            layout.scientific = true;
            break;  // the places after the exponent are its digits
        }
    }
    if (firstWholeZero >= 0) layout.minimumWhole = layout.wholePlaces - firstWholeZero;
    return layout;
}

// The digits a section writes: whole and fraction digits, and the exponent when scientific.
struct Digits {
    std::string whole, fraction;
    int exponent = 0;
    bool zero = true;
};

Digits DigitsFor(double value, const Layout& layout)
{
    Digits out;
    Decimal d;
    if (layout.scientific) {
        d = FloatDecimal::Significant(value, std::max(layout.wholePlaces + layout.fractionPlaces, 1));
        if (!d.IsZero()) {
            out.exponent = d.exponent - layout.wholePlaces;
            d.exponent = layout.wholePlaces;
        }
    } else {
        d = FloatDecimal::Fixed(value, layout.fractionPlaces);
    }
    out.zero = d.IsZero();
    if (d.exponent > 0) {
        out.whole = d.digits.substr(0, std::min<std::size_t>(d.exponent, d.digits.size()));
        out.whole.resize(d.exponent, '0');
        if (d.exponent < static_cast<int>(d.digits.size())) out.fraction = d.digits.substr(d.exponent);
    } else if (!d.IsZero()) {
        out.fraction = std::string(-d.exponent, '0') + d.digits;
    }
    out.whole = NumberWriting::ZeroPadded(out.whole, layout.minimumWhole);
    if (static_cast<int>(out.fraction.size()) < layout.minimumFraction) out.fraction.resize(layout.minimumFraction, '0');
    return out;
}

std::string Write(std::string_view section, const Layout& layout, const Digits& digits, bool minus)
{
    const char thousands = layout.thousands ? FormatSettings.ThousandSeparator : '\0';
    std::string out = minus ? "-" : "";
    const int wholeCount = static_cast<int>(digits.whole.size());
    // Writes the whole digit that stands `fromRight` places left of the point, with the thousand
    // separator that follows it.
    const auto wholeDigit = [&](int fromRight) {
        out += digits.whole[wholeCount - 1 - fromRight];
        if (thousands != '\0' && fromRight > 0 && fromRight % 3 == 0) out += thousands;
    };
    const auto extraWholeDigits = [&] {
        for (int fromRight = wholeCount - 1; fromRight >= layout.wholePlaces; --fromRight) wholeDigit(fromRight);
    };
    int wholeSeen = 0, fractionSeen = 0;
    bool point = false, exponentDone = false;
    char quote = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                out += c;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
        } else if ((c == '0' || c == '#') && !exponentDone) {
            if (!point) {
                if (wholeSeen == 0) extraWholeDigits();
                const int fromRight = layout.wholePlaces - 1 - wholeSeen++;
                if (fromRight < wholeCount) wholeDigit(fromRight);
            } else if (fractionSeen < static_cast<int>(digits.fraction.size())) {
                out += digits.fraction[fractionSeen++];
            }
        } else if (c == '.') {
            if (!point) {
                if (layout.wholePlaces == 0) extraWholeDigits();  // no places before the point
                if (!digits.fraction.empty()) out += FormatSettings.DecimalSeparator;
            }
            point = true;
        } else if (c == ',') {
            // only asks for thousand separators
        } else if (!exponentDone && layout.scientific && IsExponentAt(section, i)) {
            out += c;
            if (digits.exponent < 0)
                out += '-';
            else if (section[i + 1] == '+')
                out += '+';
            ++i;
            int exponentDigits = 0;
            while (i + 1 < section.size() && section[i + 1] == '0' && exponentDigits < 4) ++i, ++exponentDigits;
            out += NumberWriting::ZeroPadded(std::to_string(std::abs(digits.exponent)), exponentDigits);
            exponentDone = true;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string FormatFloat(std::string_view format, double value)
{
    if (std::isnan(value) || std::isinf(value)) return FloatToStr(value);
    const std::vector<std::string_view> sections = Sections(format);
    const auto given = [&](std::size_t index) { return index < sections.size() && !sections[index].empty(); };

    // Negative numbers take the second section and zero the third, when they are given; the first
    // section serves for the rest, with a minus sign in front for a negative number.
    std::size_t chosen = 0;
    if (value < 0 && given(1))
        chosen = 1;
    else if (value == 0 && given(2))
        chosen = 2;
    if (!given(chosen)) return FloatToStr(value);

    Layout layout = Study(sections[chosen]);
    if (!layout.scientific && FloatDecimal::Fixed(value, 0).exponent > 18) return FloatToStr(value);
    Digits digits = DigitsFor(value, layout);
    // A number that rounds to nothing is zero: the zero section if there is one, else the first
    // one, and never "-0".
    if (digits.zero && value != 0 && chosen != (given(2) ? 2u : 0u)) {
        chosen = given(2) ? 2 : 0;
        layout = Study(sections[chosen]);
        digits = DigitsFor(0, layout);
    }
    const bool minus = value < 0 && chosen == 0 && !digits.zero;
    return Write(sections[chosen], layout, digits, minus);
}

std::string FormatCurr(std::string_view format, double value)
{
    // Money has four decimals at most: rounded there first, as the original's currency type held it.
    return FormatFloat(format, FloatDecimal::ToDouble(FloatDecimal::Fixed(value, 4)));
}
