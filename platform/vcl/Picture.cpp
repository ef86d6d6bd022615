// TPicture: one graphic of the kind its file holds.
#include "vcl/Picture.h"

#include "vcl/qt/GraphicData.h"
#include "win/Files.h"

namespace {

// Picks the graphic class from the leading bytes, tested in this order. An empty, short or
// unrecognised input matches none of the tests and gets a TBitmap, which is then left to load the
// bytes itself.
std::unique_ptr<TGraphic> GraphicForBytes(const std::string& bytes)
{
    if (bytes.compare(0, 4, "GIF8") == 0) return std::make_unique<TGIFImage>();
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8)
        return std::make_unique<TJPEGImage>();
    if (bytes.compare(0, 4, "\x89PNG") == 0) return std::make_unique<TPNGImage>();
    if (bytes.size() >= 4 && bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 1 && bytes[3] == 0)
        return std::make_unique<TIcon>();
    return std::make_unique<TBitmap>();
}

// Builds an object of the same class by testing dynamic_cast in order, then lets Assign copy the
// content; anything matching none of the tests gets a TBitmap.
std::unique_ptr<TGraphic> CopyOf(const TGraphic& graphic)
{
    std::unique_ptr<TGraphic> copy;
    if (dynamic_cast<const TGIFImage*>(&graphic)) copy = std::make_unique<TGIFImage>();
    else if (dynamic_cast<const TJPEGImage*>(&graphic)) copy = std::make_unique<TJPEGImage>();
    else if (dynamic_cast<const TPNGImage*>(&graphic)) copy = std::make_unique<TPNGImage>();
    else if (dynamic_cast<const TIcon*>(&graphic)) copy = std::make_unique<TIcon>();
    else copy = std::make_unique<TBitmap>();
    copy->Assign(graphic);
    return copy;
}

}  // namespace

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

// The picture now owns the graphic and forwards its OnChange as its own. It also fires once for
// the swap itself, including when cleared to null.
void TPicture::Take(std::unique_ptr<TGraphic> graphic)
{
    graphic_ = std::move(graphic);
    if (graphic_) graphic_->OnChange = [this](TObject*) {
        if (OnChange) OnChange(this);
    };
    if (OnChange) OnChange(this);
}

void TPicture::SetGraphic(const TGraphic* graphic) { Take(graphic ? CopyOf(*graphic) : nullptr); }

// A graphic that is already a bitmap is returned as it is. Otherwise the new bitmap takes the old
// image and transparency and replaces it, which destroys the old graphic, so pointers to it from
// Graphic() go stale.
TBitmap* TPicture::Bitmap()
{
    if (auto* bitmap = dynamic_cast<TBitmap*>(graphic_.get())) return bitmap;
    auto bitmap = std::make_unique<TBitmap>();
    if (graphic_) {
        bitmap->Data().image = graphic_->Data().image;
        bitmap->SetTransparent(graphic_->Transparent());
    }
    auto* result = bitmap.get();
    Take(std::move(bitmap));
    return result;
}

int TPicture::Width() const { return graphic_ ? graphic_->Width() : 0; }
int TPicture::Height() const { return graphic_ ? graphic_->Height() : 0; }

// The bytes load before Take, so if loading throws, the old graphic stays and no OnChange runs.
void TPicture::LoadFromBytes(const std::string& bytes)
{
    auto graphic = GraphicForBytes(bytes);
    graphic->LoadFromBytes(bytes);
    Take(std::move(graphic));
}

void TPicture::LoadFromFile(const std::string& fileName) { LoadFromBytes(ReadFileBytes(fileName)); }

void TPicture::SaveToFile(const std::string& fileName) const
{
    // Only a missing graphic is refused; a present graphic that reports Empty() is still saved.
    if (!graphic_) throw EInvalidGraphic("Cannot write an empty picture");
    graphic_->SaveToFile(fileName);
}

void TPicture::Assign(const TPicture* source)
{
    // A null source clears this picture through SetGraphic.
    if (source == this) return;
    SetGraphic(source ? source->Graphic() : nullptr);
}
