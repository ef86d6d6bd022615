// Pictures: TGraphic and its kinds (TBitmap, TJPEGImage, TGIFImage, TPNGImage, TIcon), and TPicture,
// the holder a TImage shows. A picture keeps its pixels and, when it was read from a file, the
// file's own bytes, so that saving it again in its own format writes those bytes unchanged.
// Reading understands BMP, GIF, JPEG, PNG and ICO files whatever their names say; saving writes
// BMP, JPEG and PNG, and GIF only for a picture that was read from a GIF. TPicture (Picture.h) holds
// one graphic of any kind. A picture that cannot be
// read or written raises EInvalidGraphic (EFOpenError/EFCreateError for a missing or unwritable
// file). Paths go through the path helper.
#pragma once

#include <memory>
#include <string>

#include "rtl/Exceptions.h"
#include "rtl/Object.h"
#include "vcl/Canvas.h"
#include "vcl/Colors.h"
#include "vcl/Events.h"

class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

struct GraphicData;  // the pixels and the file bytes (form layer internals)

class TGraphic : public TObject {
public:
    TGraphic();
    ~TGraphic() override;

    int Width() const;
    int Height() const;
    bool Empty() const;
    // Transparent pictures are drawn without their transparent colour: for a bitmap the colour of
    // its bottom-left pixel unless TransparentColor says otherwise; other kinds have their own
    // transparency.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    TColor TransparentColor() const;
    void SetTransparentColor(TColor color);

    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;
    // The bytes of a picture file of any kind that reading understands.
    void LoadFromBytes(const std::string& bytes);
    // The picture as a file of this kind.
    std::string SaveToBytes() const;
    void Assign(const TGraphic& source);

    TNotifyEvent OnChange;

    // For the form layer.
    GraphicData& Data() const { return *data_; }
    void Changed();

protected:
    // The file format this kind writes: "BMP", "JPG", "GIF", "PNG" or "ICO".
    virtual const char* FormatName() const = 0;

private:
    std::unique_ptr<GraphicData> data_;
    bool transparent_ = false;
    TColor transparentColor_ = clDefault;
};

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit };

class TBitmap : public TGraphic {
public:
    TBitmap();
    ~TBitmap() override;
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);
    TPixelFormat PixelFormat() const { return pixelFormat_; }
    void SetPixelFormat(TPixelFormat format) { pixelFormat_ = format; }
    // Draws into the bitmap.
    TCanvas* Canvas();

protected:
    const char* FormatName() const override { return "BMP"; }

private:
    std::unique_ptr<TCanvas> canvas_;
    std::unique_ptr<CanvasTarget> target_;
    TPixelFormat pixelFormat_ = pfDevice;
};

class TJPEGImage : public TGraphic {
public:
    int CompressionQuality() const { return quality_; }
    void SetCompressionQuality(int quality) { quality_ = quality; }

protected:
    const char* FormatName() const override { return "JPG"; }

private:
    int quality_ = 90;
};

class TGIFImage : public TGraphic {
protected:
    const char* FormatName() const override { return "GIF"; }
};

class TPNGImage : public TGraphic {
protected:
    const char* FormatName() const override { return "PNG"; }
};

class TIcon : public TGraphic {
protected:
    const char* FormatName() const override { return "ICO"; }
};
