/*
 * Fills one drawing call's Pipeline with the stage functions for the current fill.
 * SelectFillStages first checks the target. It then copies the target address, stride, pattern
 * rows and exclusive-or word into the pipeline, along with pointers to the context's coverage row,
 * span buffer, capture and clip. Next it chooses stages by fill kind on the aliased or
 * anti-aliased path. A clip region is applied last: its stages replace the chosen ones and keep
 * them as the inner stages they call on.
 */
#include "raster/StageSelection.h"

#include "raster/CoverageRow.h"
#include "raster/RasterContext.h"
#include "raster/RasterFailure.h"
#include "raster/RegionCapture.h"
#include "raster/RegionClip.h"
#include "raster/Resolve.h"
#include "raster/SpanWriters.h"

namespace {

// Turns the coverage row's Accumulate template into a plain stage function. The coarse form is
// paired with CoverageScale::Coarse on 4-bit and palette targets.
void AccumulateCoverageFine(Pipeline& p, std::int32_t xl, std::int32_t xr)
{
    p.coverage->Accumulate<CoverageFine>(xl, xr);
}

void AccumulateCoverageCoarse(Pipeline& p, std::int32_t xl, std::int32_t xr)
{
    p.coverage->Accumulate<CoverageCoarse>(xl, xr);
}

// Picks the anti-aliased resolve for the target format. For 16-bit it also depends on the target
// mode, and any format not listed, including transparent 32-bit, takes the default.
SpanStage ResolveFor(std::uint32_t format, std::uint32_t mode)
{
    switch (format) {
    case TargetFormat4Bit: return ResolveCoverage4;
    case TargetFormat8BitPalette: return ResolveCoverage8Palette;
    case TargetFormat8BitGrey: return ResolveCoverage8Grey;
    case TargetFormat16Bit: return Resolve16ForMode(mode);
    case TargetFormat32Bit: return ResolveCoverage32;
    default: return ResolveCoverage32Transparent;
    }
}

bool IsTrueColour(std::uint32_t format) { return format == TargetFormat32Bit || format == TargetFormat32BitTransparent; }

// Called before a NotInThisMode failure, so a fill that needs a 32-bit target reports
// NeedsTrueColour on smaller targets.
void RequireTrueColour(std::uint32_t format)
{
    if (!IsTrueColour(format)) RasterFail(RastixErrorNeedsTrueColour);
}

// The row address stays null because nothing is written. The span stage's throw leaves the fill at
// the first span reached, and no row-end stage runs.
void HitTestStages(Pipeline& p)
{
    p.stageFillStart = StageSelection::HitTestRowFirst;
    p.stageSpan = StageSelection::HitTestSpan;
    p.stageRowEnd = NoRowStage;
}

// The row-end stage adds one stride per row, so rows must come in consecutive increasing order
// from the row passed to the fill start. For example, row 5 with stride 64 starts at targetBits +
// 320, and the next row is at + 384.
void RowStages(Pipeline& p, SpanStage span)
{
    p.stageFillStart = StageSelection::FillRowFirst;
    p.stageRowEnd = StageSelection::FillRowNext;
    p.stageSpan = span;
}

}  // namespace

void StageSelection::FillRowFirst(Pipeline& p, std::int32_t row)
{
    // The cast makes row times stride use pointer-width arithmetic rather than 32-bit arithmetic.
    p.rowAddress = p.targetBits + static_cast<std::ptrdiff_t>(row) * p.targetStride;
}

void StageSelection::FillRowNext(Pipeline& p, std::int32_t) { p.rowAddress += p.targetStride; }

void StageSelection::HitTestRowFirst(Pipeline& p, std::int32_t) { p.rowAddress = nullptr; }

void StageSelection::HitTestSpan(Pipeline&, std::int32_t, std::int32_t, std::int32_t, std::uint8_t*)
{
    throw RasterHitFound{};
}

void StageSelection::SelectFillStages(RasterContext& c, Pipeline& p, bool subpixel)
{
    const RastixState& s = c.state_;
    // Region capture and hit testing write no pixels, so they run without target bits and skip the
    // 1-bit check.
    const bool drawsTarget = s.fillKind != FillKindRegionCapture && s.fillKind != FillKindHitTest;
    if (!s.targetBits && drawsTarget) RasterFail(RastixErrorNoTarget);
    // A 1-bit target has no anti-aliased rendering; only a sub-pixel clip region asks for it there.
    if (subpixel && s.targetFormat == TargetFormat1Bit && drawsTarget) RasterFail(RastixErrorNotInThisMode);

    p.subpixel = subpixel;
    p.targetBits = s.targetBits;
    p.targetStride = s.targetStride;
    p.targetMode = s.targetMode;
    for (int i = 0; i < 4; ++i) p.patternRows[i] = c.patternRows_[i];
    p.xorPixelWord = c.xorPixelWord_;
    p.coverage = &c.coverage_;
    p.spanBuffer = c.spanBuffer_;
    p.capture = &c.capture_;
    p.clip = &c.clip_;

    // Kind stages must be chosen before the clip wrap, because the wrap saves them as its inner
    // stages.
    SelectKindStages(c, p, subpixel);
    if (s.clipRegion) {
        c.clip_.Begin(s.clipRegion);
        WrapForClipRegion(p, subpixel);
    }
}

void StageSelection::SelectKindStages(RasterContext& c, Pipeline& p, bool subpixel)
{
    // Only region capture sets these two stages; every other kind keeps the no-ops set here.
    p.stageRowStart = NoRowStage;
    p.stageFillEnd = NoFillEnd;
    if (!subpixel) {
        SelectKindAliased(c, p);
        return;
    }
    const RastixState& s = c.state_;
    const bool coarse = s.targetFormat == TargetFormat4Bit || s.targetFormat == TargetFormat8BitPalette;
    p.stageCoverage = coarse ? AccumulateCoverageCoarse : AccumulateCoverageFine;
    p.coverageScale = coarse ? CoverageScale::Coarse : CoverageScale::Fine;
    // The anti-aliased flat kind may replace this resolve below.
    p.stageResolve = ResolveFor(s.targetFormat, s.targetMode);
    SelectKindAntialiased(c, p);
}

void StageSelection::SelectKindAliased(RasterContext& c, Pipeline& p)
{
    const RastixState& s = c.state_;
    const std::uint32_t kind = s.fillKind;
    if (kind == FillKindNone) RasterFail(RastixErrorNoFill);
    if (kind == FillKindXor) return RowStages(p, SpanStageForFormat<XorWriter>(s.targetFormat));
    if (kind == FillKindFlat) return RowStages(p, SpanStageForFormat<FlatWriter>(s.targetFormat));
    if (kind == FillKindPrepared) return SelectPreparedFillStages(c, p, false);
    if (kind == FillKindRegionCapture) {
        p.stageFillStart = RegionCapture::RegionCaptureStart;
        p.stageRowStart = RegionCapture::RegionCaptureRow;
        p.stageSpan = RegionCapture::RegionCaptureSpan;
        p.stageRowEnd = RegionCapture::RegionCaptureRowEnd;
        p.stageFillEnd = RegionCapture::RegionCaptureEnd;
        return;
    }
    if (kind == FillKindHitTest) return HitTestStages(p);
    // Flat-mix kinds past the first twenty fail with NotInThisMode whatever the target. The
    // remaining kinds fail too, with NeedsTrueColour first on a target that is not 32-bit.
    if (kind >= FillKindFlatMixFirst + 20 && kind <= FillKindFlatMixLast) RasterFail(RastixErrorNotInThisMode);
    // Kinds 4-23 and 26-29 need a 32-bit target. Their plotters (the transparency types and the
    // statistics fill) come with the transparency fills; until then they have no renderer here.
    RequireTrueColour(s.targetFormat);
    RasterFail(RastixErrorNotInThisMode);
}

void StageSelection::SelectKindAntialiased(RasterContext& c, Pipeline& p)
{
    const RastixState& s = c.state_;
    const std::uint32_t kind = s.fillKind;
    if (kind == FillKindNone) RasterFail(RastixErrorNoFill);
    if (kind == FillKindFlat) {
        switch (s.targetFormat) {
        case TargetFormat8BitPalette:
            // The palette flat resolve blends through the active tables and the blend table
            // itself, so no span stage writes the span buffer.
            p.paletteTables = &c.ActiveTables();
            p.paletteBlendTable = c.PaletteBlendTable();
            RowStages(p, NoSpan);
            p.stageResolve = ResolveCoverage8PaletteFlat;
            return;
        case TargetFormat32Bit:
        case TargetFormat32BitTransparent:
            // `SetupAntialiasFlat32` and `SetupAntialiasFlat32Transparent`: nothing goes to the span
            // buffer; the resolve blends the pattern word's colour in.
            RowStages(p, NoSpan);
            p.stageResolve = s.targetFormat == TargetFormat32Bit ? ResolveFlat32 : ResolveFlat32Transparent;
            p.stageResolveRows = s.targetFormat == TargetFormat32Bit ? ResolveFlat32Rows : ResolveFlat32TransparentRows;
            return;
        default:
            // The flat writer fills the span buffer, the target's resolve merges it.
            return RowStages(p, SpanStageForFormat<FlatWriter>(s.targetFormat));
        }
    }
    if (kind == FillKindPrepared) return SelectPreparedFillStages(c, p, true);
    if (kind == FillKindRegionCapture) {
        p.stageFillStart = RegionCapture::RegionCaptureStartSubpixel;
        p.stageSubRowStart = RegionCapture::RegionCaptureSubRow;
        // Sub-spans go to the capture in place of the coverage row, and the span and resolve
        // stages do nothing.
        p.stageCoverage = RegionCapture::RegionCaptureSubSpan;
        p.coverageScale = CoverageScale::Stage;
        p.stageSubRowEnd = RegionCapture::RegionCaptureSubRowEnd;
        p.stageFillEnd = RegionCapture::RegionCaptureEndSubpixel;
        p.stageSpan = NoSpan;
        p.stageResolve = NoSpan;
        return;
    }
    if (kind == FillKindHitTest) return HitTestStages(p);
    // On a smaller target these kinds end with NeedsTrueColour; on a 32-bit target they end with
    // NotInThisMode below.
    if (kind >= FillKindFlatMixFirst && kind <= FillKindFlatMixFirst + 19) {
        // Kinds 4-23 draw anti-aliased through their plotters, which come with the transparency fills.
        RequireTrueColour(s.targetFormat);
    }
    // Kind 1, kinds 24-29, and the plotters not built yet.
    RasterFail(RastixErrorNotInThisMode);
}

void StageSelection::SelectPreparedFillStages(RasterContext&, Pipeline&, bool)
{
    // The graduated, multi-colour and bitmap fills come with their own span families; no fill setter
    // of this build selects kind 3 yet.
    RasterFail(RastixErrorNotInThisMode);
}

void StageSelection::WrapForClipRegion(Pipeline& p, bool subpixel)
{
    // Runs once per call, after kind selection. The aliased path wraps the row-start and span
    // stages. The anti-aliased path wraps the sub-row start and coverage stages instead, leaving
    // span, resolve and row-end stages unwrapped.
    p.stageClipInnerStart = p.stageFillStart;
    if (!subpixel) {
        p.stageClipInnerRow = p.stageRowStart;
        p.stageClipInnerSpan = p.stageSpan;
        p.stageFillStart = RegionClip::ClipRegionStart;
        p.stageRowStart = RegionClip::ClipRegionRow;
        p.stageSpan = RegionClip::ClipRegionSpan;
        return;
    }
    p.stageFillStart = RegionClip::ClipRegionStartSubpixel;
    p.coverageScale = CoverageScale::Stage;
    p.stageClipInnerSubRow = p.stageSubRowStart;
    p.stageSubRowStart = RegionClip::ClipRegionSubRow;
    p.stageClipInnerCoverage = p.stageCoverage;
    p.stageCoverage = RegionClip::ClipRegionCoverage;
}
