// TListView: items with a caption, sub-items and pictures, shown as large or small icons, a list
// or a report with columns. Selecting an item, by the user or by code, runs OnSelectItem and
// OnChange; a click on a column heading runs OnColumnClick. An item's Data is the program's.
// Deleting an item runs OnDeletion; a list view freed with its form runs none.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rtl/StringList.h"
#include "vcl/Control.h"

class TCustomImageList;
class TListItems;
class TListView;
class ListViewModel;

// vsIcon is the style a new TListView starts with (viewStyle_ below).
enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
// The kind of change an OnChange handler receives in its Change argument.
enum TItemChange { ctText, ctImage, ctState };

// One column of the report style. It keeps a pointer back to its view but stores no position of
// its own: Index has no field behind it, and TListColumns names TListColumn a friend, so a column
// can reach the vector it sits in.
class TListColumn {
public:
    explicit TListColumn(TListView* view) : view_(view) {}
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    int Width() const { return width_; }
    void SetWidth(int width);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    int Index() const;

private:
    TListView* view_;
    std::string caption_;
    // A new column starts 50 wide, not auto-sized and left-aligned.
    int width_ = 50;
    bool autoSize_ = false;
    TAlignment alignment_ = taLeftJustify;
};

// The columns of one view, owned through unique_ptr. A pointer returned by Items or Add is valid
// only while its column is still in columns_.
class TListColumns {
public:
    explicit TListColumns(TListView* view) : view_(view) {}
    // size() is narrowed to int to match the int indexes the rest of the interface takes.
    int Count() const { return static_cast<int>(columns_.size()); }
    TListColumn* Items(int index) const;
    TListColumn* operator[](int index) const { return Items(index); }
    TListColumn* Add();
    void Delete(int index);
    void Clear();

private:
    friend class TListColumn;
    TListView* view_;
    std::vector<std::unique_ptr<TListColumn>> columns_;
};

// One row of the view. The constructor is private and only TListItems is a friend, so items are
// made through Add or Insert and always carry the view they were made for. Selected and Focused
// have no field here, and Data is a raw pointer that the item only stores.
class TListItem : public TObject {
public:
    ~TListItem() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // The item owns its sub-items through unique_ptr, so the returned pointer lives as long as the
    // item.
    TStrings* SubItems() { return subItems_.get(); }
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    void* Data() const { return data_; }
    // Only stores the pointer: no event runs, and nothing is freed along with the item.
    void SetData(void* data) { data_ = data; }
    bool Selected() const;
    void SetSelected(bool selected);
    bool Focused() const;
    void SetFocused(bool focused);
    int Index() const;
    TListView* ListView() const { return view_; }
    void Delete();
    void MakeVisible(bool partialOK);
    TRect DisplayRect() const;

    // For the form layer.
    void Changed();

private:
    friend class TListItems;
    explicit TListItem(TListView* view);
    TListView* view_;
    std::string caption_;
    std::unique_ptr<TStringList> subItems_;
    // A new item starts with image index -1.
    int imageIndex_ = -1;
    void* data_ = nullptr;
};

// The items of one view, held as raw pointers in items_. TListView and ListViewModel are friends
// and reach items_ directly.
class TListItems {
public:
    explicit TListItems(TListView* view) : view_(view) {}
    ~TListItems();

    int Count() const { return static_cast<int>(items_.size()); }
    TListItem* Item(int index) const;
    TListItem* operator[](int index) const { return Item(index); }
    TListItem* Add();
    TListItem* Insert(int index);
    void Delete(int index);
    void Clear();
    int IndexOf(const TListItem* item) const;
    // BeginUpdate and EndUpdate are meant to be called in pairs; updating_ is an int count rather
    // than a bool flag.
    void BeginUpdate();
    void EndUpdate();

private:
    friend class TListItem;
    friend class TListView;
    friend class ListViewModel;
    TListView* view_;
    std::vector<TListItem*> items_;
    int updating_ = 0;
};

using TLVColumnClickEvent = std::function<void(TObject* Sender, TListColumn* Column)>;
using TLVSelectItemEvent = std::function<void(TObject* Sender, TListItem* Item, bool Selected)>;
using TLVChangeEvent = std::function<void(TObject* Sender, TListItem* Item, TItemChange Change)>;
using TLVDeletedEvent = std::function<void(TObject* Sender, TListItem* Item)>;
using TLVCompareEvent = std::function<void(TObject* Sender, TListItem* Item1, TListItem* Item2, int Data, int& Compare)>;

// A list view owns its items and columns by value, both built with a pointer back to it, and owns
// its ListViewModel through model_. The image lists are only pointed to, not owned.
class TListView : public TWinControl {
public:
    explicit TListView(TComponent* owner);
    ~TListView() override;

    // Returns the address of a member, so the pointer is valid for the whole life of the view.
    TListItems* Items() { return &items_; }
    TListColumns* Columns() { return &columns_; }
    TViewStyle ViewStyle() const { return viewStyle_; }
    void SetViewStyle(TViewStyle style);
    TCustomImageList* LargeImages() const { return largeImages_; }
    void SetLargeImages(TCustomImageList* images);
    TCustomImageList* SmallImages() const { return smallImages_; }
    void SetSmallImages(TCustomImageList* images);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool RowSelect() const { return rowSelect_; }
    void SetRowSelect(bool rowSelect);
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool multiSelect);
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool hide) { hideSelection_ = hide; }
    bool ShowColumnHeaders() const { return showColumnHeaders_; }
    void SetShowColumnHeaders(bool show);
    bool GridLines() const { return gridLines_; }
    void SetGridLines(bool lines) { gridLines_ = lines; }
    TListItem* Selected() const;
    void SetSelected(TListItem* item);
    TListItem* ItemFocused() const;
    void SetItemFocused(TListItem* item);
    int ItemIndex() const;
    void SetItemIndex(int index);
    int SelCount() const;
    TListItem* GetItemAt(int x, int y) const;
    // Sorts by caption, or by OnCompare (or `compare`) when set.
    void AlphaSort();
    // CustomSort's compare returns a three-way int, while the private Sort takes a before-test
    // that returns bool.
    void CustomSort(const std::function<int(TListItem*, TListItem*)>& compare);
    // Empties the list through TListItems::Clear, so it does for each item whatever that call
    // does.
    void Clear() { items_.Clear(); }

    // The events are plain std::function members: empty until a handler is assigned, and
    // replaceable at any time.
    TLVColumnClickEvent OnColumnClick;
    TLVSelectItemEvent OnSelectItem;
    TLVChangeEvent OnChange;
    TLVDeletedEvent OnDeletion;
    // OnCompare reports its result through the Compare reference rather than through a return
    // value.
    TLVCompareEvent OnCompare;

    // For the form layer.
    ListViewModel& Model() const { return *model_; }
    void ColumnsChanged();
    void ItemChanged(TListItem* item);
    void ItemRemoved(TListItem* item);
    // Takes the item and its new state, the same pair that OnSelectItem receives.
    void SelectionChanged(TListItem* item, bool selected);
    void HeadingClicked(int column);
    bool InternalSelect = false;

protected:
    // Returns true for every list view, whatever its settings.
    bool WantsChars() const override { return true; }
    void Notification(TComponent* component, TOperation operation) override;

private:
    void Sort(const std::function<bool(TListItem*, TListItem*)>& before);
    // Declaration order matters here. Members are destroyed in reverse order after the
    // destructor's body has run, so model_ goes first, then columns_, then items_.
    TListItems items_;
    TListColumns columns_;
    std::unique_ptr<ListViewModel> model_;
    TViewStyle viewStyle_ = vsIcon;
    // Raw pointers to image lists that are owned elsewhere.
    TCustomImageList* largeImages_ = nullptr;
    TCustomImageList* smallImages_ = nullptr;
    bool readOnly_ = false;
    bool rowSelect_ = false;
    bool multiSelect_ = false;
    // HideSelection and ShowColumnHeaders start true; the other flags start false.
    bool hideSelection_ = true;
    bool showColumnHeaders_ = true;
    bool gridLines_ = false;
};
