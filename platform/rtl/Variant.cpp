// Conversions of Variant values; see Variant.h.
#include "rtl/Variant.h"

#include <cmath>

#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"

namespace {

// These names appear in EConvertError messages; varInteger is reported as Int64.
const char* TypeName(TVarType type)
{
    switch (type) {
    case TVarType::varNull:
        return "Null";
    case TVarType::varBoolean:
        return "Boolean";
    case TVarType::varInteger:
        return "Int64";
    case TVarType::varDouble:
        return "Double";
    case TVarType::varDate:
        return "Date";
    case TVarType::varString:
        return "String";
    }
    return "Unknown";
}

// [[noreturn]] lets each As method end with this call, without a return after the switch.
[[noreturn]] void CannotConvert(TVarType from, const char* to)
{
    throw EConvertError(std::string("Could not convert variant of type (") + TypeName(from) +
                        ") into type (" + to + ")");
}

}  // namespace

std::string Variant::AsString() const
{
    switch (type_) {
    case TVarType::varNull:
        return {};
    case TVarType::varBoolean:
        return integer_ ? "True" : "False";
    case TVarType::varInteger:
        return IntToStr(integer_);
    case TVarType::varDouble:
        return FloatToStr(real_);
    case TVarType::varDate:
        // A date with zero days but a nonzero time shows only its time. 0 itself still goes
        // through DateTimeToStr.
        if (std::trunc(real_) == 0 && real_ != 0) return FormatDateTime("tt", real_);
        return DateTimeToStr(real_);
    case TVarType::varString:
        return text_;
    }
    return {};
}

std::int64_t Variant::AsInteger() const
{
    switch (type_) {
    case TVarType::varBoolean:
    case TVarType::varInteger:
        return integer_;
    case TVarType::varDouble:
    case TVarType::varDate:
        // nearbyint rounds under the current rounding mode. In the default mode 2.5 gives 2 and
        // 3.5 gives 4.
        return static_cast<std::int64_t>(std::nearbyint(real_));
    case TVarType::varString: {
        std::int64_t value;
        // The integer reading, hexadecimal included, is tried on the trimmed text first. A decimal
        // text such as "3.7" then falls back to a float and gives 4.
        if (TryStrToInt64(Trim(text_), value)) return value;
        double real;
        if (TryStrToFloat(text_, real)) return static_cast<std::int64_t>(std::nearbyint(real));
        break;
    }
    case TVarType::varNull:
        break;
    }
    // Null, and text that reads as neither kind of number, raise EConvertError.
    CannotConvert(type_, "Int64");
}

double Variant::AsFloat() const
{
    switch (type_) {
    case TVarType::varBoolean:
    case TVarType::varInteger:
        return static_cast<double>(integer_);
    case TVarType::varDouble:
    case TVarType::varDate:
        return real_;
    case TVarType::varString: {
        double real;
        if (TryStrToFloat(text_, real)) return real;
        break;
    }
    case TVarType::varNull:
        break;
    }
    CannotConvert(type_, "Double");
}

bool Variant::AsBoolean() const
{
    switch (type_) {
    case TVarType::varBoolean:
    case TVarType::varInteger:
        return integer_ != 0;
    case TVarType::varDouble:
    case TVarType::varDate:
        return real_ != 0;
    case TVarType::varString: {
        // "true" and "FALSE" are accepted in any case. Any other numeric text is true when it is
        // not zero.
        if (SameText(Trim(text_), "True")) return true;
        if (SameText(Trim(text_), "False")) return false;
        double real;
        if (TryStrToFloat(text_, real)) return real != 0;
        break;
    }
    case TVarType::varNull:
        break;
    }
    CannotConvert(type_, "Boolean");
}

TDateTime Variant::AsDateTime() const
{
    switch (type_) {
    case TVarType::varBoolean:
    case TVarType::varInteger:
        // Whole numbers are taken as a TDateTime value, its whole part the days.
        return static_cast<double>(integer_);
    case TVarType::varDouble:
    case TVarType::varDate:
        return real_;
    case TVarType::varString: {
        TDateTime value;
        if (TryStrToDateTime(text_, value)) return value;
        break;
    }
    case TVarType::varNull:
        break;
    }
    CannotConvert(type_, "Date");
}

bool Variant::operator==(const Variant& other) const
{
    // The types must match before the values are compared. Integer 1 differs from Double 1.0 and
    // from Boolean true, and text compares byte for byte.
    if (type_ != other.type_) return false;
    switch (type_) {
    case TVarType::varNull:
        return true;
    case TVarType::varBoolean:
    case TVarType::varInteger:
        return integer_ == other.integer_;
    case TVarType::varDouble:
    case TVarType::varDate:
        return real_ == other.real_;
    case TVarType::varString:
        return text_ == other.text_;
    }
    return false;
}
