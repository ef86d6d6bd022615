// Variant: the value of a database field, and what the contact manager's Null-safe readers take:
// Null, a Boolean, a whole number, a floating-point number, a date-time or a text. Conversions
// follow the original run time: a text reads as a number or a date where it can, a date-time is a
// day count with the time as fraction, and a conversion that cannot be made (Null to a number, a
// text that is no number) raises EConvertError.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "rtl/Clock.h"

enum class TVarType { varNull, varBoolean, varInteger, varDouble, varDate, varString };

class Variant {
public:
    Variant() = default;
    Variant(bool value) : type_(TVarType::varBoolean) { integer_ = value; }
    Variant(int value) : type_(TVarType::varInteger) { integer_ = value; }
    Variant(std::int64_t value) : type_(TVarType::varInteger) { integer_ = value; }
    Variant(double value) : type_(TVarType::varDouble) { real_ = value; }
    Variant(const char* value) : type_(TVarType::varString), text_(value) {}
    Variant(std::string value) : type_(TVarType::varString), text_(std::move(value)) {}

    static Variant Null() { return Variant(); }
    static Variant FromDateTime(TDateTime value)
    {
        Variant v;
        v.type_ = TVarType::varDate;
        v.real_ = value;
        return v;
    }

    TVarType Type() const { return type_; }
    bool IsNull() const { return type_ == TVarType::varNull; }

    // The text form: numbers as FloatToStr writes them, Booleans "True" or "False", a date-time in
    // the short date format with the long time format after it unless the time is midnight, and a
    // time alone (day 0) in the long time format. Null gives an empty text.
    std::string AsString() const;
    // Whole numbers: a floating-point value is rounded half to even, as the original rounded.
    std::int64_t AsInteger() const;
    double AsFloat() const;
    // Numbers are true when not 0; a text reads "True"/"False" without case, or as a number.
    bool AsBoolean() const;
    // A text is read as a date, a date and time, or a time (StrToDateTime).
    TDateTime AsDateTime() const;

    // Direct access to what is held, for code that has switched on Type().
    std::int64_t IntegerValue() const { return integer_; }
    double RealValue() const { return real_; }
    const std::string& TextValue() const { return text_; }

    // Same type and value; Null equals Null.
    bool operator==(const Variant& other) const;

private:
    TVarType type_ = TVarType::varNull;
    union {
        std::int64_t integer_ = 0;
        double real_;
    };
    std::string text_;
};
