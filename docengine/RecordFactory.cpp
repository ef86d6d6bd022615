// The tag table of the native document format.
#include "docengine/RecordFactory.h"

#include <new>

#include "docengine/DRBevel.h"
#include "docengine/DRBevelContrast.h"
#include "docengine/DRBevelIndent.h"
#include "docengine/DRBevelInk.h"
#include "docengine/DRBevelLightAngle.h"
#include "docengine/DRBevelType.h"
#include "docengine/DRBitmap.h"
#include "docengine/DRBitmapFill.h"
#include "docengine/DRBitmapTransFill.h"
#include "docengine/DRBlend.h"
#include "docengine/DRBlender.h"
#include "docengine/DRColour.h"
#include "docengine/DRConicalFill.h"
#include "docengine/DRConicalTransFill.h"
#include "docengine/DRDiamondFill.h"
#include "docengine/DRDiamondTransFill.h"
#include "docengine/DRDibRef.h"
#include "docengine/DRDown.h"
#include "docengine/DRFillEffect.h"
#include "docengine/DRFillMapping.h"
#include "docengine/DRFlatFill.h"
#include "docengine/DRFlatTransFill.h"
#include "docengine/DRFourColourFill.h"
#include "docengine/DRFourColourTransFill.h"
#include "docengine/DRJpegRef.h"
#include "docengine/DRLayer.h"
#include "docengine/DRLineArrowHeadTail.h"
#include "docengine/DRLineCap.h"
#include "docengine/DRLineColour.h"
#include "docengine/DRLineDashPattern.h"
#include "docengine/DRLineJoin.h"
#include "docengine/DRLineTrans.h"
#include "docengine/DRLineWidth.h"
#include "docengine/DRLinearFill.h"
#include "docengine/DRLinearTransFill.h"
#include "docengine/DRMould.h"
#include "docengine/DRMouldPath.h"
#include "docengine/DRPath.h"
#include "docengine/DRPathRef.h"
#include "docengine/DRPngRef.h"
#include "docengine/DRRadialFill.h"
#include "docengine/DRRadialTransFill.h"
#include "docengine/DRRegularShape.h"
#include "docengine/DRTemporary.h"
#include "docengine/DRTextAspectRatio.h"
#include "docengine/DRTextBaseLine.h"
#include "docengine/DRTextBold.h"
#include "docengine/DRTextChar.h"
#include "docengine/DRTextEOL.h"
#include "docengine/DRTextFontInfo.h"
#include "docengine/DRTextFontSize.h"
#include "docengine/DRTextFontTypeface.h"
#include "docengine/DRTextItalic.h"
#include "docengine/DRTextJustification.h"
#include "docengine/DRTextKern.h"
#include "docengine/DRTextLine.h"
#include "docengine/DRTextLineInfo.h"
#include "docengine/DRTextScript.h"
#include "docengine/DRTextStory.h"
#include "docengine/DRTextStoryIndentInfo.h"
#include "docengine/DRTextStoryWordWrapInfo.h"
#include "docengine/DRTextString.h"
#include "docengine/DRTextTracking.h"
#include "docengine/DRThreeColourFill.h"
#include "docengine/DRThreeColourTransFill.h"
#include "docengine/DRTransFillMapping.h"
#include "docengine/DRUp.h"
#include "docengine/DRWebAddress.h"

namespace {

// Allocates without throwing, so a memory shortage yields null instead of an exception. The
// arguments are taken by value and passed on as copies.
template <class T, class... Args>
DRecord* Make(Args... args)
{
    return new (std::nothrow) T(args...);
}

// Shape tags are scattered values and ranges: 1105 lies in 1100 to 1115 and matches, while 1116
// does not.
bool IsRegularShapeTag(std::uint32_t tag)
{
    return tag == 1000 || tag == 1001 || (tag >= 1100 && tag <= 1115) || tag == 1200 || tag == 1201 ||
           (tag >= 1212 && tag <= 1217) || tag == 1901;
}

// The record for a tag of the table; `known` is false for a tag the table does not name.
DRecord* Create(std::uint32_t tag, bool& known)
{
    // Set before the switch, so every returning case keeps it true, including a case whose
    // allocation failed and returned null.
    known = true;
    switch (tag) {
    case 0: return Make<DRUp>();
    case 1: return Make<DRDown>();
    // These tags, which the format header lists as acted on by the reader itself, get a
    // placeholder record built with 0u.
    case 3:
    case 10:
    case 11:
    case 48:
    case 49:
    case 80:
    case 4012:
    case 4030:
    case 4031: return Make<DRTemporary>(0u);
    // The start and end of a compressed section get the same placeholder type, built with 1u
    // instead.
    case 30:
    case 31: return Make<DRTemporary>(1u);
    case 43: return Make<DRLayer>();
    case 50:
    case 51: return Make<DRColour>();
    case 65: return Make<DRDibRef>();
    case 67: return Make<DRJpegRef>(false);
    case 68: return Make<DRPngRef>();
    case 71: return Make<DRJpegRef>(true);
    // Absolute and relative path tags, whether filled, stroked or both, all share one record type.
    case 101:
    case 102:
    case 103:
    case 113:
    case 114:
    case 115:
    case 116: return Make<DRPath>();
    case 105: return Make<DRBlend>();
    case 106: return Make<DRBlender>();
    // Mould and mould envelope share a record type.
    case 107:
    case 108: return Make<DRMould>();
    case 110: return Make<DRMouldPath>();
    case 118:
    case 4013:
    case 4014: return Make<DRPathRef>();
    case 150:
    case 190:
    case 191:
    case 192: return Make<DRFlatFill>();
    case 151:
    case 193:
    case 194:
    case 195: return Make<DRLineColour>();
    case 152: return Make<DRLineWidth>();
    case 153: return Make<DRLinearFill>();
    case 154:
    case 155: return Make<DRRadialFill>();
    case 156: return Make<DRConicalFill>();
    case 157:
    case 158:
    case 159:
    case 4010: return Make<DRBitmapFill>();
    case 160:
    case 161:
    case 162: return Make<DRFillEffect>();
    case 163:
    case 164:
    case 165: return Make<DRFillMapping>();
    case 166: return Make<DRFlatTransFill>();
    case 167: return Make<DRLinearTransFill>();
    case 168:
    case 169: return Make<DRRadialTransFill>();
    case 170: return Make<DRConicalTransFill>();
    case 171:
    case 172:
    case 4011: return Make<DRBitmapTransFill>();
    case 173: return Make<DRLineTrans>();
    case 174: return Make<DRLineCap>();
    case 176: return Make<DRLineJoin>();
    case 180:
    case 181:
    case 182: return Make<DRTransFillMapping>();
    case 183:
    case 184:
    case 188: return Make<DRLineDashPattern>();
    case 185:
    case 186:
    case 187: return Make<DRLineArrowHeadTail>();
    case 189:
    case 4020:
    case 4021: return Make<DRWebAddress>();
    case 198:
    case 199: return Make<DRBitmap>();
    case 200: return Make<DRDiamondFill>();
    case 201: return Make<DRDiamondTransFill>();
    case 202: return Make<DRThreeColourFill>();
    case 203: return Make<DRThreeColourTransFill>();
    case 204: return Make<DRFourColourFill>();
    case 205: return Make<DRFourColourTransFill>();
    case 2000: return Make<DRTextFontInfo>();
    case 2150: return Make<DRTextStoryWordWrapInfo>();
    case 2151: return Make<DRTextStoryIndentInfo>();
    case 2200: return Make<DRTextLine>();
    case 2201: return Make<DRTextString>();
    case 2202: return Make<DRTextChar>();
    case 2203: return Make<DRTextEOL>();
    case 2204: return Make<DRTextKern>();
    case 2206: return Make<DRTextLineInfo>();
    case 2902:
    case 2903:
    case 2904:
    case 2905: return Make<DRTextJustification>();
    case 2906: return Make<DRTextFontSize>();
    case 2907: return Make<DRTextFontTypeface>();
    case 2908:
    case 2909: return Make<DRTextBold>();
    case 2910:
    case 2911: return Make<DRTextItalic>();
    case 2914:
    case 2915:
    case 2916:
    case 2917: return Make<DRTextScript>();
    case 2918: return Make<DRTextTracking>();
    case 2919: return Make<DRTextAspectRatio>();
    case 2920: return Make<DRTextBaseLine>();
    case 4052: return Make<DRBevel>();
    case 4053: return Make<DRBevelIndent>();
    case 4054: return Make<DRBevelLightAngle>();
    case 4055: return Make<DRBevelContrast>();
    case 4056: return Make<DRBevelType>();
    case 4057: return Make<DRBevelInk>();
    default: break;
    }
    // The ranges are checked only after the switch finds no case: 1105 reaches here and gets a
    // shape record.
    if (IsRegularShapeTag(tag)) return Make<DRRegularShape>();
    // Tags 2100 to 2117 inclusive are story records: 2105 is one, 2118 is not.
    if (tag >= 2100 && tag <= 2117) return Make<DRTextStory>();
    // Reached only for a tag that neither the switch nor the two range checks cover, such as 1116
    // or 2118.
    known = false;
    return nullptr;
}

}  // namespace

// Null comes back in four cases: skip-children, ignored, unknown, and a known tag whose allocation
// failed. Only the last has kind Record, so callers must check the pointer as well as the kind.
DRecord* CreateRecordForTag(std::uint32_t tag, TagKind& kind)
{
    // Tag 3510 is decided before the table is consulted; no record stands for it, and its child
    // level is to be skipped.
    if (tag == 3510) {
        kind = TagKind::SkipChildren;
        return nullptr;
    }
    // Tags 4015 and 4040 to 4042 are recognised, so they are not reported unknown, yet they get no
    // record.
    if (tag == 4015 || (tag >= 4040 && tag <= 4042)) {
        kind = TagKind::Ignored;
        return nullptr;
    }
    bool known;
    DRecord* record = Create(tag, known);
    // An allocation failure for a known tag still reports Record alongside the null pointer.
    kind = known ? TagKind::Record : TagKind::Unknown;
    return record;
}
