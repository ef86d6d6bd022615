// The fractal textures themselves come with the fractal fills; until they are here a cached
// fractal keeps the flat bitmap it was created with.
#include "docengine/FractalGenerators.h"

#include "docengine/CachedFractal.h"

bool GeneratePlasmaFractal(CachedFractal& fractal)
{
    return !fractal.bitmap.IsEmpty();
}

bool GenerateNoiseFractal(CachedFractal& fractal)
{
    return !fractal.bitmap.IsEmpty();
}
