// TImageList: pictures of one size, transparent by their mask colour.
#include "vcl/ImageList.h"

#include <QBuffer>
#include <QPainter>

#include "vcl/Canvas.h"
#include "vcl/Graphic.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/GraphicData.h"
#include "vcl/qt/ImageData.h"
#include "vcl/qt/Peer.h"

namespace {

QImage Cut(const QImage& source, int x, int width, int height)
{
    // Copies the width x height window starting at column x of the source's top row. Whatever lies
    // beyond the source stays transparent, so a smaller source is padded.
    QImage result(width, height, QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawImage(QPoint(0, 0), source, QRect(x, 0, width, height));
    return result;
}

QImage ClearColor(QImage image, TColor color)
{
    // Only the RGB bits are compared, with alpha ignored. A matching pixel becomes 0, which is
    // fully transparent. The scan-line cast relies on 32-bit pixels, which is what Cut produces.
    const QRgb clear = ToQColor(color).rgb() & 0xFFFFFF;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == clear) line[x] = 0;
    }
    return image;
}

QImage ApplyMask(QImage image, const QImage& mask)
{
    // A monochrome mask as the original used it: white is transparent.
    for (int y = 0; y < image.height() && y < mask.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width() && x < mask.width(); ++x)
            if (qGray(mask.pixel(x, y)) > 127) line[x] = 0;
    }
    return image;
}

}  // namespace

QImage ImageOf(const TCustomImageList& list, int index)
{
    const auto& images = list.Data().images;
    // An index out of range gives a null image, which IconOf, GetBitmap and Draw treat as no
    // picture.
    if (index < 0 || index >= static_cast<int>(images.size())) return {};
    return images[static_cast<std::size_t>(index)];
}

QIcon IconOf(const TCustomImageList& list, int index)
{
    const QImage image = ImageOf(list, index);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

TCustomImageList::TCustomImageList(TComponent* owner) : TComponent(owner), data_(std::make_unique<ImageListData>())
{
    EnsureQtApplication();
}

TCustomImageList::~TCustomImageList() = default;

int TCustomImageList::Count() const { return static_cast<int>(data_->images.size()); }

void TCustomImageList::SetWidth(int width)
{
    if (width == width_) return;
    width_ = width;
    // The stored pictures have the old size, so a new size drops them all. Clear notifies only if
    // there were any.
    Clear();
}

void TCustomImageList::SetHeight(int height)
{
    if (height == height_) return;
    height_ = height;
    Clear();
}

int TCustomImageList::Add(TBitmap* image, TBitmap* mask)
{
    if (!image || image->Empty()) return -1;
    const int first = Count();
    const QImage& pixels = image->Data().image;
    // A strip is split into whole widths, with at least one piece. Example: with width_ 16, a
    // 40-wide bitmap gives 2 pieces (columns 0–15 and 16–31) and columns 32–39 are dropped. A
    // 10-wide bitmap gives one piece padded to 16.
    const int pieces = std::max(1, pixels.width() / width_);
    for (int i = 0; i < pieces; ++i) {
        QImage piece = Cut(pixels, i * width_, width_, height_);
        // The mask is cut at the same offsets as the picture, so each piece gets its own part of
        // the mask.
        if (mask && !mask->Empty()) piece = ApplyMask(piece, Cut(mask->Data().image, i * width_, width_, height_));
        data_->images.push_back(piece);
    }
    Changed();
    // Changed fires once for the whole batch. The answer is the index of the first piece added.
    return first;
}

int TCustomImageList::AddMasked(TBitmap* image, TColor maskColor)
{
    if (!image || image->Empty()) return -1;
    const int first = Count();
    const QImage& pixels = image->Data().image;
    const int pieces = std::max(1, pixels.width() / width_);
    for (int i = 0; i < pieces; ++i) {
        QImage piece = Cut(pixels, i * width_, width_, height_);
        // With clDefault, each piece takes its own bottom-left pixel's colour as the colour to
        // clear.
        const TColor clear = maskColor == clDefault ? FromQColor(piece.pixelColor(0, height_ - 1)) : maskColor;
        data_->images.push_back(ClearColor(piece, clear));
    }
    Changed();
    return first;
}

int TCustomImageList::AddIcon(TIcon* icon)
{
    if (!icon || icon->Empty()) return -1;
    data_->images.push_back(
        icon->Data().image.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32));
    Changed();
    return Count() - 1;
}

void TCustomImageList::Replace(int index, TBitmap* image, TBitmap* mask)
{
    if (index < 0 || index >= Count() || !image) return;
    // Only the first width_ columns of the image are used.
    QImage piece = Cut(image->Data().image, 0, width_, height_);
    if (mask && !mask->Empty()) piece = ApplyMask(piece, Cut(mask->Data().image, 0, width_, height_));
    data_->images[static_cast<std::size_t>(index)] = piece;
    Changed();
}

void TCustomImageList::ReplaceMasked(int index, TBitmap* image, TColor maskColor)
{
    if (index < 0 || index >= Count() || !image) return;
    data_->images[static_cast<std::size_t>(index)] = ClearColor(Cut(image->Data().image, 0, width_, height_), maskColor);
    Changed();
}

void TCustomImageList::Delete(int index)
{
    if (index < 0 || index >= Count()) return;
    data_->images.erase(data_->images.begin() + index);
    Changed();
}

void TCustomImageList::Clear()
{
    if (data_->images.empty()) return;
    data_->images.clear();
    Changed();
}

void TCustomImageList::Move(int from, int to)
{
    if (from < 0 || from >= Count() || to < 0 || to >= Count() || from == to) return;
    // The picture is copied before it is erased. `to` counts positions after the removal: moving 0
    // to 2 in [A, B, C] gives [B, C, A].
    QImage moved = data_->images[static_cast<std::size_t>(from)];
    data_->images.erase(data_->images.begin() + from);
    data_->images.insert(data_->images.begin() + to, moved);
    Changed();
}

void TCustomImageList::GetBitmap(int index, TBitmap* bitmap) const
{
    if (!bitmap) return;
    const QImage image = ImageOf(*this, index);
    // The bitmap is resized even for an index with no picture; it is then left as SetSize made it.
    bitmap->SetSize(width_, height_);
    if (image.isNull()) return;
    QImage& target = bitmap->Data().image;
    // Transparent parts of the picture come out white in the bitmap.
    target.fill(Qt::white);
    QPainter painter(&target);
    painter.drawImage(0, 0, image);
    painter.end();
    bitmap->Changed();
}

void TCustomImageList::GetIcon(int index, TIcon* icon) const
{
    if (!icon) return;
    icon->Data().image = ImageOf(*this, index);
    // The icon's former file bytes and format are dropped, so only the new image describes it.
    icon->Data().fileBytes.clear();
    icon->Data().fileFormat.clear();
    icon->Changed();
}

void TCustomImageList::Draw(TCanvas* canvas, int x, int y, int index, bool enabled) const
{
    if (!canvas) return;
    QImage image = ImageOf(*this, index);
    if (image.isNull()) return;
    if (!enabled) {
        // The greyed look of a disabled picture: its shape in the shadow colour.
        QImage grey(image.size(), QImage::Format_ARGB32);
        grey.fill(Qt::transparent);
        const QColor shadow = ToQColor(clBtnShadow);
        for (int py = 0; py < image.height(); ++py)
            for (int px = 0; px < image.width(); ++px)
                if (qAlpha(image.pixel(px, py)) > 127) grey.setPixelColor(px, py, shadow);
        image = grey;
    }
    // The image goes through a temporary bitmap because the canvas draws graphics.
    TBitmap picture;
    picture.Data().image = image;
    canvas->Draw(x, y, &picture);
}

std::string TCustomImageList::WriteData() const
{
    // The strip is width_ × Count wide, and at least 1 wide, so an empty list still saves a valid
    // PNG. The count travels as PNG text so that ReadData can split the strip.
    QImage strip(std::max(1, width_ * Count()), height_, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    {
        // The painter sits in its own block so that it finishes before the strip is saved.
        QPainter painter(&strip);
        for (int i = 0; i < Count(); ++i) painter.drawImage(i * width_, 0, data_->images[static_cast<std::size_t>(i)]);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    strip.setText("count", QString::number(Count()));
    if (!strip.save(&buffer, "PNG")) throw EInvalidGraphic("Cannot write the image list");
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void TCustomImageList::ReadData(const std::string& bytes)
{
    QImage strip;
    if (!strip.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "PNG"))
        throw EInvalidGraphic("Cannot read the image list");
    // A missing count reads as 0: the width then becomes the height and the list is left empty.
    // Example: a 48x16 strip with count 3 gives three 16x16 pictures.
    const int count = strip.text("count").toInt();
    const int height = strip.height();
    const int width = count > 0 ? strip.width() / count : height;
    width_ = width;
    height_ = height;
    data_->images.clear();
    // The strip is converted so that the pieces share the 32-bit ARGB format of the other
    // pictures, which ClearColor's scan-line access relies on.
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    for (int i = 0; i < count; ++i) data_->images.push_back(strip.copy(i * width, 0, width, height));
    Changed();
}

void TCustomImageList::Changed()
{
    // OnChange may be empty.
    if (OnChange) OnChange(this);
}
