// TImageList: a numbered set of small pictures of one size (button glyphs, tree and list icons,
// menu pictures). Pictures added with a mask colour show that colour as transparent. Streams of a
// whole list (ReadData/WriteData) are PNG strips of our own making: the pictures side by side.
#pragma once

#include <memory>
#include <string>

#include "vcl/Colors.h"
#include "vcl/Component.h"
#include "vcl/Events.h"

class TBitmap;
class TCanvas;
class TIcon;
struct ImageListData;  // the pictures (form layer internals)

class TCustomImageList : public TComponent {
public:
    explicit TCustomImageList(TComponent* owner);
    ~TCustomImageList() override;

    int Width() const { return width_; }
    void SetWidth(int width);
    int Height() const { return height_; }
    void SetHeight(int height);
    int Count() const;
    TColor BkColor() const { return bkColor_; }
    void SetBkColor(TColor color) { bkColor_ = color; }
    bool Masked() const { return masked_; }
    void SetMasked(bool masked) { masked_ = masked; }

    // Adds a picture (cut or padded to the list's size; a wider one adds one picture per width)
    // and answers the index of the first one added.
    int Add(TBitmap* image, TBitmap* mask);
    int AddMasked(TBitmap* image, TColor maskColor);
    int AddIcon(TIcon* icon);
    void Replace(int index, TBitmap* image, TBitmap* mask);
    void ReplaceMasked(int index, TBitmap* image, TColor maskColor);
    void Delete(int index);
    void Clear();
    void Move(int from, int to);
    // The picture as a bitmap of the list's size.
    void GetBitmap(int index, TBitmap* bitmap) const;
    void GetIcon(int index, TIcon* icon) const;
    // Draws the picture; a disabled one greyed.
    void Draw(TCanvas* canvas, int x, int y, int index, bool enabled = true) const;

    std::string WriteData() const;
    // Raises EInvalidGraphic for data that is not an image strip.
    void ReadData(const std::string& bytes);

    TNotifyEvent OnChange;

    // For the form layer.
    ImageListData& Data() const { return *data_; }
    void Changed();

private:
    std::unique_ptr<ImageListData> data_;
    int width_ = 16;
    int height_ = 16;
    TColor bkColor_ = clNone;
    bool masked_ = true;
};

class TImageList : public TCustomImageList {
public:
    explicit TImageList(TComponent* owner) : TCustomImageList(owner) {}
};
