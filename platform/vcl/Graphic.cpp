// Pictures: pixels in a QImage, the file's bytes kept while the pixels are unchanged, reading of
// BMP, GIF, JPEG, PNG and ICO by content, writing through Qt's image writers.
#include "vcl/Graphic.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include "vcl/qt/Convert.h"
#include "vcl/qt/GraphicData.h"
#include "vcl/qt/Peer.h"
#include "win/Files.h"

namespace {

// The kind of a picture file by its first bytes.
std::string FormatOfBytes(const std::string& bytes)
{
    // Each test compares against a known file signature. compare at position 0 is valid on shorter
    // input and simply fails to match. An empty result means the format is not recognised, and
    // LoadFromBytes rejects it.
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return "BMP";
    if (bytes.compare(0, 4, "GIF8") == 0) return "GIF";
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8)
        return "JPG";
    if (bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) return "PNG";
    if (bytes.size() >= 4 && bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 1 && bytes[3] == 0) return "ICO";
    return "";
}

// Maps these format names to Qt's reader and writer names. Any other name becomes BMP.
const char* QtFormat(const std::string& format)
{
    if (format == "JPG") return "JPEG";
    if (format == "ICO") return "ICO";
    if (format == "GIF") return "GIF";
    if (format == "PNG") return "PNG";
    return "BMP";
}

}  // namespace

// On a transparent graphic, returns a copy in which every pixel whose RGB equals the transparent
// colour becomes fully clear (0). The 0xFFFFFF mask ignores the alpha byte when matching.
// Otherwise it returns the stored image itself.
QImage DrawnImage(const TGraphic& graphic)
{
    const GraphicData& data = graphic.Data();
    if (!graphic.Transparent() || data.image.isNull()) return data.image;
    QImage image = data.image.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = ToQColor(graphic.TransparentColor()).rgb() & 0xFFFFFF;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == transparent) line[x] = 0;
    }
    return image;
}

TGraphic::TGraphic() : data_(std::make_unique<GraphicData>()) {}

TGraphic::~TGraphic() = default;

int TGraphic::Width() const { return data_->image.width(); }
int TGraphic::Height() const { return data_->image.height(); }
bool TGraphic::Empty() const { return data_->image.isNull(); }

void TGraphic::SetTransparent(bool transparent)
{
    if (transparent_ == transparent) return;
    transparent_ = transparent;
    Changed();
}

TColor TGraphic::TransparentColor() const
{
    if (transparentColor_ != clDefault) return transparentColor_;
    // The original's automatic choice: the colour of the bottom-left pixel.
    if (data_->image.isNull()) return clNone;
    // This is row height - 1, so for a 16x16 image it reads pixel (0, 15).
    return FromQColor(data_->image.pixelColor(0, data_->image.height() - 1));
}

void TGraphic::SetTransparentColor(TColor color)
{
    transparentColor_ = color;
    Changed();
}

void TGraphic::LoadFromBytes(const std::string& bytes)
{
    EnsureQtApplication();
    QImage image;
    // The picture is decoded before anything is stored, so bytes that are unrecognised or
    // undecodable throw and leave the picture as it was.
    const std::string format = FormatOfBytes(bytes);
    if (format.empty() ||
        !image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), QtFormat(format)))
        throw EInvalidGraphic("Bitmap image is not valid");
    // This is read before the conversion, because ARGB32 always reports an alpha channel.
    data_->hasAlpha = image.hasAlphaChannel();
    data_->image = image.convertToFormat(QImage::Format_ARGB32);
    // The bytes are kept so that SaveToBytes can return them unchanged while the format matches
    // and the pixels are untouched.
    data_->fileBytes = bytes;
    data_->fileFormat = format;
    Changed();
}

void TGraphic::LoadFromFile(const std::string& fileName)
{
    LoadFromBytes(ReadFileBytes(fileName));
}

std::string TGraphic::SaveToBytes() const
{
    const std::string format = FormatName();
    // The stored bytes are reused only when they are non-empty and their format equals
    // FormatName(). Otherwise the picture is re-encoded, and GIF is refused.
    if (data_->fileFormat == format && !data_->fileBytes.empty()) return data_->fileBytes;
    if (format == "GIF") throw EInvalidGraphic("Cannot write a GIF picture made from pixels");
    if (data_->image.isNull()) throw EInvalidGraphic("Cannot write an empty picture");
    EnsureQtApplication();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QtFormat(format));
    if (format == "JPG") {
        const auto* jpeg = dynamic_cast<const TJPEGImage*>(this);
        // A TJPEGImage supplies its own quality; any other graphic saved as JPG uses 90.
        writer.setQuality(jpeg ? jpeg->CompressionQuality() : 90);
    }
    // JPG and BMP are written from RGB32, which drops the alpha channel. Other formats keep
    // ARGB32.
    const QImage image = format == "JPG" || format == "BMP" ? data_->image.convertToFormat(QImage::Format_RGB32) : data_->image;
    if (!writer.write(image)) throw EInvalidGraphic("Cannot write the picture: " + FromQt(writer.errorString()));
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void TGraphic::SaveToFile(const std::string& fileName) const
{
    WriteFileBytes(fileName, SaveToBytes());
}

void TGraphic::Assign(const TGraphic& source)
{
    // A self-assignment returns early. Otherwise the whole GraphicData is copied, including
    // pixels, file bytes and format, so saved bytes carry over.
    if (&source == this) return;
    *data_ = *source.data_;
    transparent_ = source.transparent_;
    transparentColor_ = source.transparentColor_;
    Changed();
}

void TGraphic::Changed()
{
    if (OnChange) OnChange(this);
}

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height)
{
    // Negative sizes count as 0, and a 0 in either dimension empties the picture. Otherwise old
    // pixels stay at the top-left on white: 10x10 resized to 20x5 keeps the old top 10x5.
    width = std::max(0, width);
    height = std::max(0, height);
    GraphicData& data = Data();
    if (data.image.width() == width && data.image.height() == height) return;
    if (width == 0 || height == 0) {
        data.image = QImage();
    } else {
        QImage resized(width, height, QImage::Format_ARGB32);
        resized.fill(Qt::white);
        if (!data.image.isNull()) {
            QPainter painter(&resized);
            painter.drawImage(0, 0, data.image);
        }
        data.image = resized;
    }
    // The resized pixels no longer match the file, so its bytes are dropped.
    data.fileBytes.clear();
    data.fileFormat.clear();
    if (target_) target_->area = data.image.rect();
    Changed();
}

void TBitmap::SetWidth(int width) { SetSize(width, Height()); }
void TBitmap::SetHeight(int height) { SetSize(Width(), height); }

TCanvas* TBitmap::Canvas()
{
    // The canvas is made on first use. Its target points at the image member itself, so later
    // assignments to that image are seen through it.
    if (!canvas_) {
        target_ = std::make_unique<CanvasTarget>();
        target_->image = &Data().image;
        target_->area = Data().image.rect();
        target_->changed = [this] {
            // Drawing makes the pixels the picture's truth; the file's bytes no longer are.
            Data().fileBytes.clear();
            Data().fileFormat.clear();
            Changed();
        };
        canvas_ = std::make_unique<TCanvas>();
        canvas_->Bind(target_.get());
    }
    // The area is refreshed on every call, since loading or assigning may have changed the image
    // size since the canvas was made.
    target_->area = Data().image.rect();
    return canvas_.get();
}
