// Drawing a laid-out page with QPainter, for the viewer, the printer and pictures of pages. Report
// engine internals: only the engine's .cpp files include this.
#pragma once

#include <string>
#include <vector>

#include "reports/ppPage.h"

class QPainter;

// Draws the page with the paper's top-left corner at the painter's origin, `pixelsPerMm` device
// pixels to the millimetre. Fonts are sized for the painter's device, so a 10-point text is 10
// points high on paper and in the preview at 100 %. The texts drawn are added to `texts` when given.
void RenderPage(const TppPage& page, QPainter& painter, double pixelsPerMm, std::vector<std::string>* texts = nullptr);
