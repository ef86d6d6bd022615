// TOutlookItems: the design-time contents of a navigation bar (Outlook.h): the header captions,
// one list of item captions per header and one picture per item. Forms keep them as three stored
// properties and set them when they are made:
// - Headers: the header captions, one a line;
// - Contents: for each header in order a line with its number from 0, then its item captions, one
//   a line ("0", "All", "Only Public", "Only Private");
// - Images: the image-list stream of all item pictures, 32 by 32, in header and item order.
// An item caption may carry a hint after a "|": "Diary|Show the diary of the day".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rtl/Object.h"
#include "rtl/StringList.h"

class TBitmap;
class TOutlook;

class TOutlookItems : public TObject {
public:
    explicit TOutlookItems(TOutlook* bar);
    ~TOutlookItems() override;

    // n = 0: the number of headers; 1 .. count: the number of items of header n; more: 0.
    int GetCount(int n) const;
    // 1-based; empty text (no picture) when out of range.
    std::string GetHeader(int n) const;
    std::string GetItem(int n, int i) const;
    TBitmap* GetImage(int n, int i) const;

    std::string Headers() const;
    // Also makes an empty caption list and picture list for each header.
    void SetHeaders(const std::string& text);
    std::string Contents() const;
    // A line that is the next header's number starts that header's list; other lines are items of
    // the current header (lines before the first number are dropped).
    void SetContents(const std::string& text);
    std::string Images() const;
    // Gives every item in order a copy of the next picture and rebuilds the bar; data that is no
    // image-list stream raises EInvalidGraphic.
    void SetImages(const std::string& bytes);

    // From now on these items share the other's headers, captions and pictures.
    void Share(const TOutlookItems& other);
    TOutlook* Bar() const { return bar_; }

private:
    struct Lists {
        TStringList headers;
        std::vector<TStringList> captions;
        std::vector<std::vector<std::unique_ptr<TBitmap>>> pictures;
    };
    std::shared_ptr<Lists> lists_;
    TOutlook* bar_;
};
