// TTreeView: nodes in a tree. Items holds them; Items[i] counts every node depth first. Selecting
// a node, by the user or by code, runs OnChange (the user's choice first asks OnChanging). A node
// carries a text, a Data pointer that the program owns, picture indexes and a state index it may
// use as it likes. BeginUpdate and EndUpdate bracket a batch that repaints once. EditText starts
// renaming a node in place; OnEdited may change the new text. Deleting a node runs OnDeletion; a
// tree freed with its form runs none, so the form frees what its nodes' Data hold itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vcl/Control.h"

class TCustomImageList;
class TTreeNodes;
class TTreeView;
struct TreeNodeItem;  // the node's Qt item (form layer internals)

enum TSortType { stNone, stData, stText, stBoth };

class TTreeNode : public TObject {
public:
    ~TTreeNode() override;

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    void* Data() const { return data_; }
    void SetData(void* data) { data_ = data; }
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index);
    int StateIndex() const { return stateIndex_; }
    void SetStateIndex(int index) { stateIndex_ = index; }
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    bool Expanded() const;
    void SetExpanded(bool expanded);
    void Expand(bool recurse);
    void Collapse(bool recurse);
    bool Selected() const;
    void SetSelected(bool selected);
    bool Focused() const { return Selected(); }

    TTreeNode* Parent() const { return parent_; }
    int Level() const;
    int Count() const { return static_cast<int>(children_.size()); }
    TTreeNode* Item(int index) const;
    bool HasChildren() const { return !children_.empty(); }
    int Index() const;
    int AbsoluteIndex() const;
    TTreeNode* GetFirstChild() const { return children_.empty() ? nullptr : children_.front(); }
    TTreeNode* GetLastChild() const { return children_.empty() ? nullptr : children_.back(); }
    TTreeNode* GetNextSibling() const;
    TTreeNode* GetPrevSibling() const;
    // The next node depth first, and the one before.
    TTreeNode* GetNext() const;
    TTreeNode* GetPrev() const;
    TTreeView* TreeView() const { return tree_; }
    TTreeNodes* Owner() const;

    void Delete();
    void DeleteChildren();
    void MakeVisible();
    void EditText();
    TRect DisplayRect(bool textOnly) const;
    void AlphaSort();

    // For the form layer.
    TreeNodeItem& Item() const { return *item_; }

private:
    friend class TTreeNodes;
    friend class TTreeView;
    TTreeNode(TTreeView* tree, TTreeNode* parent);
    TTreeView* tree_;
    TTreeNode* parent_;
    std::vector<TTreeNode*> children_;
    std::string text_;
    void* data_ = nullptr;
    int imageIndex_ = -1;
    int selectedIndex_ = -1;
    int stateIndex_ = -1;
    bool bold_ = false;
    std::unique_ptr<TreeNodeItem> item_;
};

class TTreeNodes {
public:
    explicit TTreeNodes(TTreeView* tree) : tree_(tree) {}
    ~TTreeNodes();

    // Every node, depth first.
    int Count() const;
    TTreeNode* Item(int index) const;
    TTreeNode* operator[](int index) const { return Item(index); }
    TTreeNode* GetFirstNode() const { return roots_.empty() ? nullptr : roots_.front(); }

    // A node after the last sibling of `sibling` (at the top level without one).
    TTreeNode* Add(TTreeNode* sibling, const std::string& text);
    TTreeNode* AddObject(TTreeNode* sibling, const std::string& text, void* data);
    TTreeNode* AddFirst(TTreeNode* sibling, const std::string& text);
    TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
    TTreeNode* AddChildObject(TTreeNode* parent, const std::string& text, void* data);
    TTreeNode* AddChildFirst(TTreeNode* parent, const std::string& text);
    // A node before `sibling`.
    TTreeNode* Insert(TTreeNode* sibling, const std::string& text);
    void Delete(TTreeNode* node);
    void Clear();
    void BeginUpdate();
    void EndUpdate();

private:
    friend class TTreeNode;
    friend class TTreeView;
    TTreeNode* Make(TTreeNode* parent, int index, const std::string& text, void* data);
    std::vector<TTreeNode*>& SiblingsOf(TTreeNode* parent) { return parent ? parent->children_ : roots_; }
    TTreeView* tree_;
    std::vector<TTreeNode*> roots_;
    int updating_ = 0;
};

using TTVChangedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;
using TTVChangingEvent = std::function<void(TObject* Sender, TTreeNode* Node, bool& AllowChange)>;
using TTVEditingEvent = std::function<void(TObject* Sender, TTreeNode* Node, bool& AllowEdit)>;
using TTVEditedEvent = std::function<void(TObject* Sender, TTreeNode* Node, std::string& S)>;
using TTVExpandingEvent = std::function<void(TObject* Sender, TTreeNode* Node, bool& AllowExpansion)>;
using TTVCompareEvent = std::function<void(TObject* Sender, TTreeNode* Node1, TTreeNode* Node2, int Data, int& Compare)>;

class TTreeView : public TWinControl {
public:
    explicit TTreeView(TComponent* owner);
    ~TTreeView() override;

    TTreeNodes* Items() { return &items_; }
    TTreeNode* Selected() const { return selected_; }
    void SetSelected(TTreeNode* node);
    TTreeNode* TopItem() const;
    TTreeNode* GetNodeAt(int x, int y) const;
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* images);
    TCustomImageList* StateImages() const { return stateImages_; }
    void SetStateImages(TCustomImageList* images);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool RowSelect() const { return rowSelect_; }
    void SetRowSelect(bool rowSelect);
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool hide) { hideSelection_ = hide; }
    int Indent() const { return indent_; }
    void SetIndent(int indent);
    bool ShowLines() const { return showLines_; }
    void SetShowLines(bool show) { showLines_ = show; }
    bool ShowRoot() const { return showRoot_; }
    void SetShowRoot(bool show);
    bool ShowButtons() const { return showButtons_; }
    void SetShowButtons(bool show) { showButtons_ = show; }
    TSortType SortType() const { return sortType_; }
    void SetSortType(TSortType sortType);
    void AlphaSort();
    void FullExpand();
    void FullCollapse();
    bool IsEditing() const;

    TTVChangedEvent OnChange;
    TTVChangingEvent OnChanging;
    TTVEditingEvent OnEditing;
    TTVEditedEvent OnEdited;
    TTVExpandingEvent OnExpanding;
    TTVChangedEvent OnExpanded;
    TTVExpandingEvent OnCollapsing;
    TTVChangedEvent OnCollapsed;
    TTVChangedEvent OnDeletion;
    TTVCompareEvent OnCompare;

    // For the form layer.
    void UserSelected(TTreeNode* node);
    void NodeEdited(TTreeNode* node, const std::string& text);
    void NodeRemoved(TTreeNode* node);
    void SortSiblings(TTreeNode* parent);
    void RefreshItem(TTreeNode* node);
    bool Updating() const { return items_.updating_ > 0; }
    bool InternalSelect = false;

protected:
    bool WantsChars() const override { return true; }
    void Notification(TComponent* component, TOperation operation) override;

private:
    int Compare(TTreeNode* a, TTreeNode* b);
    TTreeNodes items_;
    TTreeNode* selected_ = nullptr;
    TCustomImageList* images_ = nullptr;
    TCustomImageList* stateImages_ = nullptr;
    bool readOnly_ = false;
    bool rowSelect_ = false;
    bool hideSelection_ = true;
    int indent_ = 19;
    bool showLines_ = true;
    bool showRoot_ = true;
    bool showButtons_ = true;
    TSortType sortType_ = stNone;
};
