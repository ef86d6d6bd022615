// DRAttribute: the base of records that set an attribute (line colour, fill, font size ...) for
// the objects after them at their level. Each class names the slot of the render region's
// attribute table that it fills.
#pragma once

#include "docengine/DRecord.h"

// The slots of the attribute table. 8, 10 and 15 have no record class.
namespace AttributeSlot {
constexpr int LineColour = 0;
constexpr int LineTransparency = 1;
constexpr int Fill = 2;
constexpr int FillTransparency = 3;
constexpr int FillRepeat = 4;
constexpr int TransparencyRepeat = 5;
constexpr int FillEffect = 6;
constexpr int LineWidth = 7;
constexpr int LineJoin = 9;
constexpr int DashPattern = 11;
constexpr int LineCap = 12;
constexpr int StartArrow = 13;
constexpr int EndArrow = 14;
constexpr int UserAttribute = 16;
constexpr int Typeface = 17;
constexpr int Bold = 18;
constexpr int Italic = 19;
constexpr int AspectRatio = 20;
constexpr int Justification = 21;
constexpr int Tracking = 22;
constexpr int FontSize = 23;
constexpr int Script = 24;
constexpr int BaseLine = 25;
constexpr int WebAddress = 26;
constexpr int BevelIndent = 27;
constexpr int BevelContrast = 28;
constexpr int BevelType = 29;
constexpr int BevelLightAngle = 30;
}  // namespace AttributeSlot

class DRAttribute : public DRecord {
    CC_DECLARE_CLASS(DRAttribute)

public:
    bool IsAttribute() const override { return true; }
    virtual int GetAttributeSlot() const = 0;
};

CC_DEFINE_CLASS(DRAttribute, DRecord)
