#include "raster/Pipeline.h"

// The stages that do nothing: the defaults of a fresh pipeline and the no-op slots of a chain.
void NoFillStart(Pipeline&, std::int32_t) {}
void NoRowStage(Pipeline&, std::int32_t) {}
void NoSpan(Pipeline&, std::int32_t, std::int32_t, std::int32_t, std::uint8_t*) {}
void NoFillEnd(Pipeline&) {}
