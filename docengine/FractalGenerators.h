// The fractal generators that fill a cached fractal's bitmap from its key (seed and parameters);
// the document's fractal cache calls them for each new entry.
#pragma once

class CachedFractal;

bool GeneratePlasmaFractal(CachedFractal& fractal);
bool GenerateNoiseFractal(CachedFractal& fractal);
