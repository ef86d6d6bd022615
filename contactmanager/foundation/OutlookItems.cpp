// TOutlookItems: the navigation bar's headers, captions and pictures, and their stored forms.
#include "foundation/OutlookItems.h"

#include "foundation/Outlook.h"
#include "rtl/SysUtils.h"
#include "vcl/Graphic.h"
#include "vcl/ImageList.h"

namespace {

constexpr int PictureSize = 32;

}  // namespace

// lists_ is held through a shared pointer so that Share can point two collections at one set of
// lists. bar_ may be null; SetImages then skips the rebuild.
TOutlookItems::TOutlookItems(TOutlook* bar) : lists_(std::make_shared<Lists>()), bar_(bar) {}

TOutlookItems::~TOutlookItems() = default;

int TOutlookItems::GetCount(int n) const
{
    if (n == 0) return lists_->headers.Count();
    // The bound is the number of caption lists rather than the number of headers. SetHeaders sizes
    // both alike, so a header past the last list yields 0 instead of an out-of-range index.
    if (n < 0 || n > static_cast<int>(lists_->captions.size())) return 0;
    return lists_->captions[static_cast<std::size_t>(n - 1)].Count();
}

std::string TOutlookItems::GetHeader(int n) const
{
    if (n < 1 || n > lists_->headers.Count()) return {};
    return lists_->headers.Strings(n - 1);
}

std::string TOutlookItems::GetItem(int n, int i) const
{
    // When n is 0, GetCount returns the header count, so the later n < 1 test is what stops a read
    // of captions[-1].
    if (i < 1 || i > GetCount(n) || n < 1) return {};
    return lists_->captions[static_cast<std::size_t>(n - 1)].Strings(i - 1);
}

TBitmap* TOutlookItems::GetImage(int n, int i) const
{
    if (n < 1 || n > static_cast<int>(lists_->pictures.size())) return nullptr;
    const auto& pictures = lists_->pictures[static_cast<std::size_t>(n - 1)];
    if (i < 1 || i > static_cast<int>(pictures.size())) return nullptr;
    return pictures[static_cast<std::size_t>(i - 1)].get();
}

std::string TOutlookItems::Headers() const { return lists_->headers.Text(); }

void TOutlookItems::SetHeaders(const std::string& text)
{
    // Setting the headers discards every caption and picture. Contents must therefore be set after
    // Headers, and Images after Contents.
    lists_->headers.SetText(text);
    const auto count = static_cast<std::size_t>(lists_->headers.Count());
    lists_->captions.assign(count, TStringList());
    lists_->pictures.clear();
    lists_->pictures.resize(count);
}

std::string TOutlookItems::Contents() const
{
    TStringList lines;
    for (std::size_t n = 0; n < lists_->captions.size(); ++n) {
        // Headers are numbered from 0 here, the form SetContents looks for. The number is written
        // before that header's captions.
        lines.Add(IntToStr(static_cast<int>(n)));
        lines.AddStrings(lists_->captions[n]);
    }
    return lines.Text();
}

void TOutlookItems::SetContents(const std::string& text)
{
    TStringList lines;
    lines.SetText(text);
    int expected = 0;
    int current = -1;
    for (int l = 0; l < lines.Count(); ++l) {
        const std::string& line = lines.Strings(l);
        // Only the next expected number starts a header. For "0", "All", "1", "Diary", header 0
        // gets "All" and header 1 gets "Diary". A "1" read while 0 is still expected is dropped,
        // since it comes before the first header.
        if (line == IntToStr(expected)) {
            current = expected++;
            continue;
        }
        // Lines before the first number, and those of a header the bar does not have, belong nowhere.
        if (current < 0 || current >= static_cast<int>(lists_->captions.size())) continue;
        lists_->captions[static_cast<std::size_t>(current)].Add(line);
        // Each caption gets an empty picture at once, so the pictures stay parallel to the
        // captions for SetImages and GetImage.
        lists_->pictures[static_cast<std::size_t>(current)].push_back(std::make_unique<TBitmap>());
    }
}

std::string TOutlookItems::Images() const
{
    TImageList list(nullptr);
    list.SetWidth(PictureSize);
    list.SetHeight(PictureSize);
    for (const auto& pictures : lists_->pictures)
        for (const auto& picture : pictures) {
            // An item without a picture keeps its place in the stream with a blank one.
            TBitmap blank;
            blank.SetSize(PictureSize, PictureSize);
            // The list is written in header-then-item order. That order is the flat index
            // SetImages reads back.
            list.Add(picture->Empty() ? &blank : picture.get(), nullptr);
        }
    return list.WriteData();
}

void TOutlookItems::SetImages(const std::string& bytes)
{
    TImageList list(nullptr);
    list.ReadData(bytes);
    int next = 0;
    for (auto& pictures : lists_->pictures)
        for (auto& picture : pictures) {
            // next runs through every item in header order. Items beyond the stream's pictures are
            // emptied rather than keeping their old picture.
            if (next < list.Count()) list.GetBitmap(next, picture.get());
            else picture->SetSize(0, 0);
            ++next;
        }
    if (bar_) bar_->RebuildItems();
}

// Afterwards both collections change together. The lists this one held are released once nothing
// else refers to them.
void TOutlookItems::Share(const TOutlookItems& other) { lists_ = other.lists_; }
