// The pictures of an image list, and Qt icons of them. Form layer internals.
#pragma once

#include <QIcon>
#include <QImage>

#include <vector>

class TCustomImageList;

struct ImageListData {
    std::vector<QImage> images;  // ARGB32, the list's size each
};

QIcon IconOf(const TCustomImageList& list, int index);
QImage ImageOf(const TCustomImageList& list, int index);
