// Small sets of enumeration values, as the original library's set properties (the styles of a
// font, the icons of a window's border, the options of a grid, the keys held with a click):
//   SetStyle(fsBold | fsItalic);  if (Shift.Contains(ssCtrl)) ...;  SetBorderIcons({});
// The values of an enumeration used as a set are 0, 1, 2 ... (at most 63).
#pragma once

#include <cstdint>
#include <initializer_list>

template <class E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(E value) : bits_(Bit(value)) {}
    constexpr TSet(std::initializer_list<E> values)
    {
        for (E value : values) bits_ |= Bit(value);
    }

    constexpr bool Contains(E value) const { return (bits_ & Bit(value)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr TSet& Include(E value)
    {
        bits_ |= Bit(value);
        return *this;
    }
    constexpr TSet& Exclude(E value)
    {
        bits_ &= ~Bit(value);
        return *this;
    }
    constexpr TSet operator|(TSet other) const { return FromBits(bits_ | other.bits_); }
    constexpr TSet operator&(TSet other) const { return FromBits(bits_ & other.bits_); }
    constexpr TSet operator-(TSet other) const { return FromBits(bits_ & ~other.bits_); }
    constexpr TSet& operator|=(TSet other)
    {
        bits_ |= other.bits_;
        return *this;
    }
    constexpr TSet& operator-=(TSet other)
    {
        bits_ &= ~other.bits_;
        return *this;
    }
    constexpr bool operator==(const TSet&) const = default;
    constexpr std::uint64_t Bits() const { return bits_; }
    static constexpr TSet FromBits(std::uint64_t bits)
    {
        TSet set;
        set.bits_ = bits;
        return set;
    }

private:
    static constexpr std::uint64_t Bit(E value) { return std::uint64_t(1) << static_cast<unsigned>(value); }
    std::uint64_t bits_ = 0;
};

// `a | b` of two values of the enumeration gives their set.
#define DISC_SET_OF(E)                                                         \
    using E##s = TSet<E>;                                                      \
    constexpr TSet<E> operator|(E a, E b) { return TSet<E>(a) | TSet<E>(b); }
