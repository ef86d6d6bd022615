// Format: the original's formatting of text with arguments, for a compiler that has no
// std::format. "%" [index ":"] ["-"] [width] ["." precision] type, where type is one of
//   d  a whole number; the precision is the least number of digits
//   u  a whole number as unsigned; x  in upper-case hexadecimal (the precision as for d)
//   e  scientific, f  fixed, g  general, n  fixed with thousand separators, m  money, for
//      floating-point numbers (precision: digits for e and g, decimals for f, n and m)
//   s  text or a character; the precision is the most characters shown
// and "%%" is a percent sign. Width, precision and index may be "*", taken from the next
// argument. "-" puts the text left in its width. An argument of the wrong kind, and a missing
// one, raise EConvertError. Separators come from FormatSettings.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <type_traits>
#include <string>
#include <string_view>

// One argument of Format, as the original's array of constants held it.
struct FormatArgument {
    enum class Kind { None, Integer, Float, Text, Char, Other };
    Kind kind = Kind::None;
    std::int64_t integer = 0;
    bool wide = false;          // a 64-bit number: u and x show all its bits
    bool isUnsigned = false;
    double real = 0;
    std::string_view text;
    char single = 0;

    FormatArgument() = default;
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArgument(T value)
        : kind(Kind::Integer), integer(static_cast<std::int64_t>(value)), wide(sizeof(T) > 4),
          isUnsigned(std::is_unsigned_v<T>)
    {
    }
    template <std::floating_point T>
    FormatArgument(T value) : kind(Kind::Float), real(static_cast<double>(value))
    {
    }
    FormatArgument(bool) : kind(Kind::Other) {}
    FormatArgument(char c) : kind(Kind::Char), single(c) {}
    FormatArgument(const char* s) : kind(Kind::Text), text(s ? s : "") {}
    FormatArgument(std::string_view s) : kind(Kind::Text), text(s) {}
    FormatArgument(const std::string& s) : kind(Kind::Text), text(s) {}
};

std::string FormatArguments(std::string_view format, std::span<const FormatArgument> arguments);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args)
{
    const FormatArgument arguments[sizeof...(Args) + 1] = {FormatArgument(args)..., FormatArgument()};
    return FormatArguments(format, std::span<const FormatArgument>(arguments, sizeof...(Args)));
}
