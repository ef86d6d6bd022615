// TPicture: the picture of an image control or a button glyph. It holds one graphic of any kind
// (Graphic.h) and chooses the kind by a file's contents when it reads one.
#pragma once

#include <memory>
#include <string>

#include "rtl/Object.h"
#include "vcl/Events.h"
#include "vcl/Graphic.h"

class TPicture : public TObject {
public:
    TPicture();
    ~TPicture() override;

    TGraphic* Graphic() const { return graphic_.get(); }
    // Takes a copy of the graphic (none clears the picture).
    void SetGraphic(const TGraphic* graphic);
    // The picture as a bitmap; an empty picture becomes an empty bitmap, another kind is
    // replaced by a bitmap of its pixels.
    TBitmap* Bitmap();
    int Width() const;
    int Height() const;
    bool Empty() const { return !graphic_ || graphic_->Empty(); }

    // Chooses the kind by the file's contents.
    void LoadFromFile(const std::string& fileName);
    void LoadFromBytes(const std::string& bytes);
    void SaveToFile(const std::string& fileName) const;
    void Assign(const TPicture* source);
    void Clear() { SetGraphic(nullptr); }

    TNotifyEvent OnChange;

private:
    void Take(std::unique_ptr<TGraphic> graphic);
    std::unique_ptr<TGraphic> graphic_;
};
