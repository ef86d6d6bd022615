// The pixels of a picture and the bytes of the file it came from, and the surface a canvas draws
// on. Form layer internals.
#pragma once

#include <QImage>
#include <QPainter>

#include <functional>
#include <string>
#include <vector>

#include "vcl/Colors.h"

struct GraphicData {
    QImage image;             // ARGB32; null for an empty picture
    std::string fileBytes;    // the file read, while the pixels are unchanged since
    std::string fileFormat;   // "BMP", "GIF", "JPG", "PNG", "ICO", or empty
    bool hasAlpha = false;    // the file had an alpha channel or a transparent colour of its own
};

struct CanvasTarget {
    QPainter* painter = nullptr;  // while a control paints
    QImage* image = nullptr;      // a bitmap's pixels, drawn through a painter of each call
    QRect area;                   // the reach of drawing, in the canvas's coordinates
    std::function<void()> changed;  // after drawing into an image
    std::vector<std::string>* texts = nullptr;  // where a printer's canvas notes the texts drawn
};

// The picture's pixels as they are drawn: transparent pixels cleared by its transparent colour.
QImage DrawnImage(const class TGraphic& graphic);
