// Format's reading of the format string and its writing of each argument; see Format.h.
#include "rtl/Format.h"

#include <algorithm>
#include <optional>

#include "rtl/Exceptions.h"
#include "rtl/FormatSettings.h"
#include "rtl/NumberWriting.h"
#include "rtl/SysUtils.h"

namespace {

// Characters, not bytes, count for widths and precisions of text.
std::size_t Characters(std::string_view s)
{
    // Counts every byte except UTF-8 continuation bytes (top bits 10), so a two-byte "é" counts
    // once.
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string_view FirstCharacters(std::string_view s, std::size_t count)
{
    std::size_t seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Cuts just before the lead byte of character number `count`, counting from zero. For
        // "aéb" with count 2, the cut falls at 'b' and gives "aé". Count 0 gives the empty text,
        // and text with fewer characters comes back whole.
        if ((s[i] & 0xC0) != 0x80 && seen++ == count) return s.substr(0, i);
    }
    return s;
}

class Formatter {
public:
    // Keeps only views, so the format and the arguments must outlive Run; Format's array on the
    // caller's stack does.
    Formatter(std::string_view format, std::span<const FormatArgument> arguments)
        : format_(format), arguments_(arguments)
    {
    }

    // Literal bytes are copied, "%%" becomes one percent sign, and anything else goes to
    // Specifier, which reads up to and including the type letter. out_ is moved out at the end, so
    // one Formatter serves one Run.
    std::string Run()
    {
        while (i_ < format_.size()) {
            const char c = format_[i_++];
            if (c != '%') {
                out_ += c;
                continue;
            }
            if (Peek() == '%') {
                out_ += '%';
                ++i_;
                continue;
            }
            Specifier();
        }
        return std::move(out_);
    }

private:
    [[noreturn]] void Invalid() const
    {
        throw EConvertError("Format \"" + std::string(format_) + "\" invalid or incompatible with argument");
    }

    char Peek() const { return i_ < format_.size() ? format_[i_] : '\0'; }

    const FormatArgument& Next()
    {
        // Arguments are taken in order from next_, which an index such as "%2:" can move back or
        // forward.
        if (next_ >= arguments_.size())
            throw EConvertError("No argument for format \"" + std::string(format_) + "\"");
        return arguments_[next_++];
    }

    // Digits, or "*" for the next argument, which must be a whole number.
    std::optional<int> Number()
    {
        // A "*" takes its own argument before the one being formatted. The value is clamped to
        // 0..100000, so a negative width becomes 0.
        if (Peek() == '*') {
            ++i_;
            const FormatArgument& argument = Next();
            if (argument.kind != FormatArgument::Kind::Integer) Invalid();
            return static_cast<int>(std::clamp<std::int64_t>(argument.integer, 0, 100000));
        }
        if (Peek() < '0' || Peek() > '9') return std::nullopt;
        int n = 0;
        while (Peek() >= '0' && Peek() <= '9') n = std::min(n * 10 + (format_[i_++] - '0'), 100000);
        return n;
    }

    void Specifier()
    {
        std::optional<int> width = Number();
        // A number followed by ':' is a zero-based index, not a width. "%1:s" sets next_ to 1, and
        // the specifiers after it carry on from there. A bare "%:s" means index 0.
        if (Peek() == ':') {
            ++i_;
            next_ = static_cast<std::size_t>(width.value_or(0));
            width.reset();
        }
        bool left = false;
        // A '-' is looked for only when no width was read before it, so "-" must come before the
        // width.
        if (!width) {
            if (Peek() == '-') {
                left = true;
                ++i_;
            }
            width = Number();
        }
        std::optional<int> precision;
        if (Peek() == '.') {
            ++i_;
            // A '.' with no digits after it means precision 0.
            precision = Number().value_or(0);
        }
        if (i_ >= format_.size()) Invalid();
        // OR-ing 0x20 lowers an ASCII letter, so 'D' becomes 'd'.
        const char type = static_cast<char>(format_[i_++] | 0x20);  // the letter in either case
        std::string text = Argument(type, precision);
        const std::size_t length = Characters(text);
        const std::size_t wanted = static_cast<std::size_t>(width.value_or(0));
        // Pads to the width in characters, on the right when '-' was given. Longer text is never
        // cut.
        if (length < wanted) text.insert(left ? text.size() : 0, wanted - length, ' ');
        out_ += text;
    }

    std::string Argument(char type, std::optional<int> precision)
    {
        const FormatArgument& argument = Next();
        using Kind = FormatArgument::Kind;
        switch (type) {
        case 'd':
        case 'u':
        case 'x': {
            if (argument.kind != Kind::Integer) Invalid();
            // A narrow number keeps only its low 32 bits, so an int -1 shows as FFFFFFFF with x
            // and as 4294967295 with u.
            const std::uint64_t bits = argument.wide ? static_cast<std::uint64_t>(argument.integer)
                                                     : static_cast<std::uint32_t>(argument.integer);
            const int digits = precision.value_or(0);
            if (type == 'x') return IntToHexBits(bits, digits);
            // Only d shows a sign, and never for an argument made from an unsigned type.
            const bool negative = type == 'd' && !argument.isUnsigned && argument.integer < 0;
            const std::uint64_t magnitude =
                type == 'u' ? bits
                : negative  ? 0ull - static_cast<std::uint64_t>(argument.integer)
                            : static_cast<std::uint64_t>(argument.integer);
            // Zeros go between the sign and the digits: "%.4d" of -7 gives "-0007".
            const std::string number = NumberWriting::ZeroPadded(std::to_string(magnitude), digits);
            return negative ? "-" + number : number;
        }
        case 'e':
        case 'f':
        case 'g':
        case 'n':
        case 'm': {
            if (argument.kind != Kind::Float) Invalid();
            const double value = argument.real;
            switch (type) {
            case 'e':
                // Precision 18 for f, n and m lets FloatToStrF switch to general form only past 18
                // whole digits.
                return FloatToStrF(value, TFloatFormat::ffExponent, precision.value_or(15), 3);
            case 'f':
                return FloatToStrF(value, TFloatFormat::ffFixed, 18, precision.value_or(2));
            case 'g':
                return FloatToStrF(value, TFloatFormat::ffGeneral, precision.value_or(15), 0);
            case 'n':
                return FloatToStrF(value, TFloatFormat::ffNumber, 18, precision.value_or(2));
            default:
                return FloatToStrF(value, TFloatFormat::ffCurrency, 18,
                                   precision.value_or(FormatSettings.CurrencyDecimals));
            }
        }
        case 's': {
            std::string_view text;
            if (argument.kind == Kind::Text)
                text = argument.text;
            else if (argument.kind == Kind::Char)
                text = std::string_view(&argument.single, 1);
            else
                Invalid();
            // The cut never splits a multi-byte character.
            if (precision) text = FirstCharacters(text, static_cast<std::size_t>(*precision));
            return std::string(text);
        }
        default:
            // An unknown type letter throws after its argument has already been taken.
            Invalid();
        }
    }

    std::string_view format_;
    std::span<const FormatArgument> arguments_;
    // i_ is the read position in format_; next_ is the index of the next argument.
    std::size_t i_ = 0;
    std::size_t next_ = 0;
    std::string out_;
};

}  // namespace

std::string FormatArguments(std::string_view format, std::span<const FormatArgument> arguments)
{
    return Formatter(format, arguments).Run();
}
