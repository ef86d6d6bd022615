// TTreeView over QTreeWidget: the nodes are the control's; each has a Qt item that shows it.
#include "vcl/TreeView.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

#include "rtl/SysUtils.h"
#include "vcl/Application.h"
#include "vcl/ImageList.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/ImageData.h"
#include "vcl/qt/Peer.h"

// Points to the node's Qt item, which stays null until TTreeNodes::Make creates it. The node
// deletes the item in its destructor.
struct TreeNodeItem {
    QTreeWidgetItem* item = nullptr;
};

namespace {

// Each Qt item stores its TTreeNode pointer under this role. NodeOf reads it back and gives null
// for a null item.
constexpr int nodeRole = Qt::UserRole + 1;

TTreeNode* NodeOf(const QTreeWidgetItem* item)
{
    return item ? static_cast<TTreeNode*>(item->data(0, nodeRole).value<void*>()) : nullptr;
}

// Forwards Qt signals to the owning TTreeView through the peer's Dispatch. Each handler returns
// early while InternalSelect is set, so items that code inserts, refreshes, reorders or makes
// current never come back as user events.
class TreeWidget : public QTreeWidget {
public:
    explicit TreeWidget(TTreeView* owner) : owner_(owner)
    {
        setHeaderHidden(true);
        setColumnCount(1);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setUniformRowHeights(true);
        connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
            if (owner_->InternalSelect) return;
            if (ControlPeer* peer = owner_->Peer(); peer && peer->Alive())
                peer->Dispatch([&] { owner_->UserSelected(NodeOf(current)); });
        });
        connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
            if (owner_->InternalSelect) return;
            TTreeNode* node = NodeOf(item);
            // Only a text that differs from the node's own reaches NodeEdited.
            if (!node || FromQt(item->text(0)) == node->Text()) return;
            if (ControlPeer* peer = owner_->Peer(); peer && peer->Alive())
                peer->Dispatch([&] { owner_->NodeEdited(node, FromQt(item->text(0))); });
        });
        connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
            if (owner_->InternalSelect || !owner_->OnExpanded) return;
            if (ControlPeer* peer = owner_->Peer(); peer && peer->Alive())
                peer->Dispatch([&] { owner_->OnExpanded(owner_, NodeOf(item)); });
        });
        connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
            if (owner_->InternalSelect || !owner_->OnCollapsed) return;
            if (ControlPeer* peer = owner_->Peer(); peer && peer->Alive())
                peer->Dispatch([&] { owner_->OnCollapsed(owner_, NodeOf(item)); });
        });
    }

protected:
    // Vetoing here swallows the press before Qt sees it, so the current item never moves and
    // UserSelected is never reached. OnChanging is asked only for a hit on a node other than the
    // selected one.
    void mousePressEvent(QMouseEvent* event) override
    {
        // A right press selects nothing; a left press on another node first asks OnChanging.
        if (event->button() != Qt::LeftButton) {
            event->accept();
            return;
        }
        TTreeNode* hit = NodeOf(itemAt(event->position().toPoint()));
        if (hit && hit != owner_->Selected() && owner_->OnChanging) {
            bool allow = true;
            owner_->Peer()->Dispatch([&] { owner_->OnChanging(owner_, hit, allow); });
            if (!allow) {
                event->accept();
                return;
            }
        }
        QTreeWidget::mousePressEvent(event);
    }

public:
    // True while Qt's in-place editor is open.
    bool Editing() const { return state() == QAbstractItemView::EditingState; }

private:
    TTreeView* owner_;
};

TreeWidget* Tree(const TTreeView* view) { return static_cast<TreeWidget*>(view->Peer()->Widget()); }

// Visits nodes depth first, each node before its children: for roots A(B, C) and D the order is A,
// B, C, D. A visit returning true sets stop, which ends every level of the recursion.
void Walk(const std::vector<TTreeNode*>& nodes, const std::function<bool(TTreeNode*)>& visit, bool& stop)
{
    for (TTreeNode* node : nodes) {
        if (stop) return;
        if (visit(node)) {
            stop = true;
            return;
        }
        std::vector<TTreeNode*> children;
        for (int i = 0; i < node->Count(); ++i) children.push_back(node->Item(i));
        Walk(children, visit, stop);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TTreeNode

TTreeNode::TTreeNode(TTreeView* tree, TTreeNode* parent)
    : tree_(tree), parent_(parent), item_(std::make_unique<TreeNodeItem>())
{
}

// Children are deleted last first and popped before deletion, so children_ never holds a freed
// pointer. Each child's NodeRemoved runs before this node's, so OnDeletion reaches descendants
// before their ancestor.
TTreeNode::~TTreeNode()
{
    while (!children_.empty()) {
        TTreeNode* child = children_.back();
        children_.pop_back();
        child->parent_ = nullptr;
        delete child;
    }
    if (tree_) tree_->NodeRemoved(this);
    // The Qt item goes with the node; its children went with theirs.
    delete item_->item;
}

void TTreeNode::SetText(const std::string& text)
{
    text_ = text;
    tree_->RefreshItem(this);
    // Sorts this node's siblings (the top level when it has no parent) only when SortType is
    // stText or stBoth.
    if (parent_ || tree_->SortType() == stText || tree_->SortType() == stBoth) {
        if (tree_->SortType() == stText || tree_->SortType() == stBoth) tree_->SortSiblings(parent_);
    }
}

void TTreeNode::SetImageIndex(int index)
{
    imageIndex_ = index;
    tree_->RefreshItem(this);
}

void TTreeNode::SetSelectedIndex(int index) { selectedIndex_ = index; }

void TTreeNode::SetBold(bool bold)
{
    bold_ = bold;
    tree_->RefreshItem(this);
}

// Without a Qt item a node counts as collapsed.
bool TTreeNode::Expanded() const { return item_->item && item_->item->isExpanded(); }

// Does nothing if the node is already in that state. OnExpanding or OnCollapsing can veto.
// setExpanded then makes the widget run OnExpanded or OnCollapsed, because InternalSelect is not
// set here.
void TTreeNode::SetExpanded(bool expanded)
{
    if (expanded == Expanded()) return;
    bool allow = true;
    if (expanded && tree_->OnExpanding) tree_->OnExpanding(tree_, this, allow);
    if (!expanded && tree_->OnCollapsing) tree_->OnCollapsing(tree_, this, allow);
    if (!allow) return;
    item_->item->setExpanded(expanded);
}

// The children are expanded even when OnExpanding vetoed this node.
void TTreeNode::Expand(bool recurse)
{
    SetExpanded(true);
    if (recurse)
        for (TTreeNode* child : children_) child->Expand(true);
}

void TTreeNode::Collapse(bool recurse)
{
    SetExpanded(false);
    if (recurse)
        for (TTreeNode* child : children_) child->Collapse(true);
}

bool TTreeNode::Selected() const { return tree_->Selected() == this; }

void TTreeNode::SetSelected(bool selected)
{
    if (selected) tree_->SetSelected(this);
    else if (Selected()) tree_->SetSelected(nullptr);
}

// A root is level 0 and its child is level 1.
int TTreeNode::Level() const
{
    int level = 0;
    for (const TTreeNode* node = parent_; node; node = node->parent_) ++level;
    return level;
}

// Throws EComponentError for a negative index or one at or past Count.
TTreeNode* TTreeNode::Item(int index) const
{
    if (index < 0 || index >= Count()) throw EComponentError("List index out of bounds");
    return children_[static_cast<std::size_t>(index)];
}

// Gives the position among the siblings, or -1 if the node is not listed there.
int TTreeNode::Index() const
{
    const std::vector<TTreeNode*>& siblings = Owner()->SiblingsOf(parent_);
    const auto found = std::find(siblings.begin(), siblings.end(), this);
    return found == siblings.end() ? -1 : static_cast<int>(found - siblings.begin());
}

// Gives the position in depth-first order: in A(B, C), D the node D is 3. It stays -1 if the walk
// never meets the node.
int TTreeNode::AbsoluteIndex() const
{
    int index = -1;
    int counter = 0;
    bool stop = false;
    Walk(Owner()->roots_, [&](TTreeNode* node) {
        if (node == this) {
            index = counter;
            return true;
        }
        ++counter;
        return false;
    }, stop);
    return index;
}

TTreeNode* TTreeNode::GetNextSibling() const
{
    const std::vector<TTreeNode*>& siblings = Owner()->SiblingsOf(parent_);
    const int index = Index();
    return index >= 0 && index + 1 < static_cast<int>(siblings.size()) ? siblings[static_cast<std::size_t>(index + 1)] : nullptr;
}

TTreeNode* TTreeNode::GetPrevSibling() const
{
    const std::vector<TTreeNode*>& siblings = Owner()->SiblingsOf(parent_);
    const int index = Index();
    return index > 0 ? siblings[static_cast<std::size_t>(index - 1)] : nullptr;
}

// Gives the first child, else the next sibling of this node or of its nearest ancestor that has
// one. In A(B, C), D, C gives D and D gives null.
TTreeNode* TTreeNode::GetNext() const
{
    if (!children_.empty()) return children_.front();
    for (const TTreeNode* node = this; node; node = node->parent_)
        if (TTreeNode* next = node->GetNextSibling()) return next;
    return nullptr;
}

// Gives the deepest last descendant of the previous sibling, else the parent. In A(B, C), D, D
// gives C and B gives A.
TTreeNode* TTreeNode::GetPrev() const
{
    TTreeNode* previous = GetPrevSibling();
    if (!previous) return parent_;
    while (previous->HasChildren()) previous = previous->GetLastChild();
    return previous;
}

TTreeNodes* TTreeNode::Owner() const { return tree_->Items(); }

void TTreeNode::Delete() { Owner()->Delete(this); }

// Taking the last child each time lets Delete's erase remove the tail of the list.
void TTreeNode::DeleteChildren()
{
    while (!children_.empty()) Owner()->Delete(children_.back());
}

// Each ancestor is expanded in turn, and OnExpanding may veto any of them, before the view scrolls
// to the item.
void TTreeNode::MakeVisible()
{
    for (TTreeNode* node = parent_; node; node = node->parent_) node->SetExpanded(true);
    Tree(tree_)->scrollToItem(item_->item);
}

void TTreeNode::EditText()
{
    if (tree_->ReadOnly()) return;
    bool allow = true;
    if (tree_->OnEditing) tree_->OnEditing(tree_, this, allow);
    if (!allow) return;
    tree_->InternalSelect = true;
    // setFlags fires itemChanged, so InternalSelect keeps it from reaching NodeEdited. NodeEdited
    // clears the editable flag again.
    item_->item->setFlags(item_->item->flags() | Qt::ItemIsEditable);
    tree_->InternalSelect = false;
    Tree(tree_)->editItem(item_->item, 0);
}

TRect TTreeNode::DisplayRect(bool) const { return FromQt(Tree(tree_)->visualItemRect(item_->item)); }

void TTreeNode::AlphaSort() { tree_->SortSiblings(this); }

// ---------------------------------------------------------------------------------------------
// TTreeNodes

TTreeNodes::~TTreeNodes() = default;

// Walks every node each call, so it is linear in the tree's size; Item(index) is as well.
int TTreeNodes::Count() const
{
    int count = 0;
    bool stop = false;
    Walk(roots_, [&](TTreeNode*) {
        ++count;
        return false;
    }, stop);
    return count;
}

TTreeNode* TTreeNodes::Item(int index) const
{
    TTreeNode* found = nullptr;
    int counter = 0;
    bool stop = false;
    Walk(roots_, [&](TTreeNode* node) {
        if (counter++ == index) {
            found = node;
            return true;
        }
        return false;
    }, stop);
    // A negative index, or one at or past Count, finds nothing and throws.
    if (!found) throw EComponentError("List index out of bounds (" + IntToStr(index) + ")");
    return found;
}

TTreeNode* TTreeNodes::Make(TTreeNode* parent, int index, const std::string& text, void* data)
{
    auto* node = new TTreeNode(tree_, parent);
    node->text_ = text;
    node->data_ = data;
    std::vector<TTreeNode*>& siblings = SiblingsOf(parent);
    // Clamps the index so that 7 with three siblings appends at 3 and -2 inserts at 0. The node
    // list and the Qt children take the same index, so both keep one order.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, node);
    auto* item = new QTreeWidgetItem;
    item->setData(0, nodeRole, QVariant::fromValue(static_cast<void*>(node)));
    node->item_->item = item;
    // Qt may make the new item current on insertion; InternalSelect keeps that from reaching
    // UserSelected.
    tree_->InternalSelect = true;
    if (parent) parent->item_->item->insertChild(index, item);
    else Tree(tree_)->insertTopLevelItem(index, item);
    tree_->InternalSelect = false;
    tree_->RefreshItem(node);
    // RefreshItem first fills in text, font and icon; a sorted tree may then move the new node
    // away from its index.
    if (tree_->SortType() == stText || tree_->SortType() == stBoth) tree_->SortSiblings(parent);
    return node;
}

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const std::string& text) { return AddObject(sibling, text, nullptr); }

TTreeNode* TTreeNodes::AddObject(TTreeNode* sibling, const std::string& text, void* data)
{
    TTreeNode* parent = sibling ? sibling->Parent() : nullptr;
    // Appends after the sibling's last sibling. A null sibling appends at the top level.
    return Make(parent, static_cast<int>(SiblingsOf(parent).size()), text, data);
}

TTreeNode* TTreeNodes::AddFirst(TTreeNode* sibling, const std::string& text)
{
    return Make(sibling ? sibling->Parent() : nullptr, 0, text, nullptr);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) { return AddChildObject(parent, text, nullptr); }

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* parent, const std::string& text, void* data)
{
    return Make(parent, static_cast<int>(SiblingsOf(parent).size()), text, data);
}

TTreeNode* TTreeNodes::AddChildFirst(TTreeNode* parent, const std::string& text) { return Make(parent, 0, text, nullptr); }

TTreeNode* TTreeNodes::Insert(TTreeNode* sibling, const std::string& text)
{
    if (!sibling) return Add(nullptr, text);
    // Takes the sibling's own index, so the new node lands just before it.
    return Make(sibling->Parent(), sibling->Index(), text, nullptr);
}

// Null is ignored. The node is unlinked from its siblings first; its destructor then frees its
// children and Qt item and runs OnDeletion.
void TTreeNodes::Delete(TTreeNode* node)
{
    if (!node) return;
    std::vector<TTreeNode*>& siblings = SiblingsOf(node->Parent());
    siblings.erase(std::remove(siblings.begin(), siblings.end(), node), siblings.end());
    delete node;
}

void TTreeNodes::Clear()
{
    BeginUpdate();
    while (!roots_.empty()) Delete(roots_.back());
    EndUpdate();
}

void TTreeNodes::BeginUpdate()
{
    // updating_ counts nesting: only the outermost BeginUpdate turns repainting off, and only the
    // matching EndUpdate turns it back on. Begin, Begin, End leaves it off. An extra EndUpdate is
    // ignored.
    if (updating_++ == 0) Tree(tree_)->setUpdatesEnabled(false);
}

void TTreeNodes::EndUpdate()
{
    if (updating_ > 0 && --updating_ == 0) Tree(tree_)->setUpdatesEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// TTreeView

TTreeView::TTreeView(TComponent* owner) : TWinControl(owner), items_(this)
{
    auto peer = std::make_unique<ControlPeer>(this);
    auto* tree = new TreeWidget(this);
    tree->setFocusPolicy(Qt::StrongFocus);
    tree->setIndentation(indent_);
    peer->Attach(tree);
    peer->AddPart(tree->viewport());
    peer->SetClientWidget(tree->viewport());
    peer->SetColorRole(QPalette::Base, false);
    peer->SetNativeMouseFirst(true);
    AttachPeer(std::move(peer));
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 97);
}

TTreeView::~TTreeView()
{
    // MarkDestroying comes first, so NodeRemoved skips OnDeletion and SetSelected and NodeEdited
    // return early. updating_ set to 1 makes Updating() true through the teardown. Each root is
    // popped before deletion.
    MarkDestroying();
    // The nodes go before the widget; their deletion events still run.
    items_.updating_ = 1;
    while (!items_.roots_.empty()) {
        TTreeNode* node = items_.roots_.back();
        items_.roots_.pop_back();
        delete node;
    }
}

void TTreeView::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    if (operation != opRemove) return;
    // Drops a pointer to an image list that is being freed, so RefreshItem never uses it.
    if (component == images_) images_ = nullptr;
    if (component == stateImages_) stateImages_ = nullptr;
}

// Moves the free notification from the old list to the new one, then refreshes every node so icons
// follow the new list.
void TTreeView::SetImages(TCustomImageList* images)
{
    if (images_) images_->RemoveFreeNotification(this);
    images_ = images;
    if (images_) images_->FreeNotification(this);
    bool stop = false;
    Walk(items_.roots_, [this](TTreeNode* node) {
        RefreshItem(node);
        return false;
    }, stop);
}

void TTreeView::SetStateImages(TCustomImageList* images)
{
    if (stateImages_) stateImages_->RemoveFreeNotification(this);
    stateImages_ = images;
    if (stateImages_) stateImages_->FreeNotification(this);
}

void TTreeView::RefreshItem(TTreeNode* node)
{
    QTreeWidgetItem* item = node->Item().item;
    if (!item) return;
    // setText, setFont and setIcon each fire itemChanged; InternalSelect keeps them from reaching
    // NodeEdited. The icon is cleared when there is no list or the index is negative.
    InternalSelect = true;
    item->setText(0, ToQt(node->Text()));
    QFont font = item->font(0);
    font.setBold(node->Bold());
    item->setFont(0, font);
    if (images_ && node->ImageIndex() >= 0) item->setIcon(0, IconOf(*images_, node->ImageIndex()));
    else item->setIcon(0, QIcon());
    InternalSelect = false;
}

void TTreeView::SetSelected(TTreeNode* node)
{
    if (node == selected_) return;
    bool allow = true;
    // OnChanging is asked only when a node is chosen; clearing the selection is never vetoed.
    if (node && OnChanging) OnChanging(this, node, allow);
    if (!allow || Destroying()) return;
    selected_ = node;
    InternalSelect = true;
    // Under InternalSelect the widget's currentItemChanged is ignored, so OnChange runs once, from
    // below.
    Tree(this)->setCurrentItem(node ? node->Item().item : nullptr);
    InternalSelect = false;
    // As the system's tree did, a selection by code is a change like the user's.
    if (OnChange && !Destroying()) OnChange(this, node);
}

// Asks no OnChanging; for a left click, mousePressEvent already did.
void TTreeView::UserSelected(TTreeNode* node)
{
    if (node == selected_) return;
    selected_ = node;
    if (OnChange) OnChange(this, node);
}

void TTreeView::NodeEdited(TTreeNode* node, const std::string& text)
{
    // OnEdited gets a copy it may change. The result goes straight into text_ without SetText, so
    // no resort follows.
    std::string edited = text;
    if (OnEdited) OnEdited(this, node, edited);
    if (Destroying()) return;
    node->text_ = edited;
    InternalSelect = true;
    node->Item().item->setFlags(node->Item().item->flags() & ~Qt::ItemIsEditable);
    InternalSelect = false;
    RefreshItem(node);
}

void TTreeView::NodeRemoved(TTreeNode* node)
{
    // Deleting a node runs OnDeletion; a tree freed with its form runs none (the form frees what
    // its nodes' Data hold itself).
    if (OnDeletion && !Destroying()) Application->RunGuarded([&] { OnDeletion(this, node); });
    // Clearing selected_ keeps it from pointing at a node being freed.
    if (selected_ == node) selected_ = nullptr;
}

// The row under point (2, 2) of the view is taken as the top visible node.
TTreeNode* TTreeView::TopItem() const { return NodeOf(Tree(this)->itemAt(2, 2)); }

TTreeNode* TTreeView::GetNodeAt(int x, int y) const { return NodeOf(Tree(this)->itemAt(x, y)); }

void TTreeView::SetRowSelect(bool rowSelect)
{
    rowSelect_ = rowSelect;
    Tree(this)->setAllColumnsShowFocus(rowSelect);
}

void TTreeView::SetIndent(int indent)
{
    indent_ = indent;
    Tree(this)->setIndentation(indent);
}

void TTreeView::SetShowRoot(bool show)
{
    showRoot_ = show;
    Tree(this)->setRootIsDecorated(show);
}

int TTreeView::Compare(TTreeNode* a, TTreeNode* b)
{
    // Compares texts without regard to case; OnCompare may overwrite the result and always
    // receives 0 as Data.
    int result = AnsiCompareText(a->Text(), b->Text());
    if (OnCompare) OnCompare(this, a, b, 0, result);
    return result;
}

void TTreeView::SortSiblings(TTreeNode* parent)
{
    std::vector<TTreeNode*>& siblings = items_.SiblingsOf(parent);
    // stable_sort keeps nodes that compare equal in their present order.
    std::stable_sort(siblings.begin(), siblings.end(), [this](TTreeNode* a, TTreeNode* b) { return Compare(a, b) < 0; });
    // The Qt items follow the new order.
    InternalSelect = true;
    QTreeWidget* tree = Tree(this);
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        QTreeWidgetItem* item = siblings[i]->Item().item;
        const bool expanded = item->isExpanded();
        if (parent) {
            QTreeWidgetItem* owner = parent->Item().item;
            // Each Qt item is taken out and reinserted at position i, so after the loop Qt's order
            // matches siblings. Its expanded state is saved before and restored after.
            owner->takeChild(owner->indexOfChild(item));
            owner->insertChild(static_cast<int>(i), item);
        } else {
            tree->takeTopLevelItem(tree->indexOfTopLevelItem(item));
            tree->insertTopLevelItem(static_cast<int>(i), item);
        }
        item->setExpanded(expanded);
    }
    // Moving items can move Qt's current item, so the selected node's item is made current again.
    if (selected_) tree->setCurrentItem(selected_->Item().item);
    InternalSelect = false;
}

void TTreeView::SetSortType(TSortType sortType)
{
    sortType_ = sortType;
    // Only stText and stBoth sort; stNone and stData keep the present order.
    if (sortType == stText || sortType == stBoth) AlphaSort();
}

void TTreeView::AlphaSort()
{
    // Sorts the top level first, then the children of each node in depth-first order. Walk copies
    // a node's children only after the visit has sorted them.
    SortSiblings(nullptr);
    bool stop = false;
    Walk(items_.roots_, [this](TTreeNode* node) {
        if (node->HasChildren()) SortSiblings(node);
        return false;
    }, stop);
}

void TTreeView::FullExpand()
{
    // Each root and all its descendants, every level subject to OnExpanding.
    for (TTreeNode* node : items_.roots_) node->Expand(true);
}

void TTreeView::FullCollapse()
{
    for (TTreeNode* node : items_.roots_) node->Collapse(true);
}

// True while a node's text is open for in-place editing.
bool TTreeView::IsEditing() const { return Tree(this)->Editing(); }
