// The items of a combo box or list box: a string list that keeps the lines (with an object each,
// not owned, and a tick for check list boxes) and tells a Qt item model about every change, so the
// widget shows them. A batch (BeginUpdate/EndUpdate) tells the model once, at its end. In a sorted
// list Add puts the line in its place (without regard to case) and answers that place; Insert and
// Put are refused there, as in the original. Form layer internals.
#pragma once

#include <QAbstractListModel>

#include <functional>
#include <string>
#include <vector>

#include "rtl/StringList.h"

class ItemsModel;

class ItemStrings : public TStrings {
public:
    ItemStrings();
    ~ItemStrings() override;

    int Count() const override { return static_cast<int>(lines_.size()); }
    const std::string& Get(int index) const override;
    void Put(int index, const std::string& text) override;
    TObject* GetObject(int index) const override;
    void PutObject(int index, TObject* object) override;
    void Insert(int index, const std::string& text) override;
    void Delete(int index) override;
    void Clear() override;
    int Add(const std::string& text) override;

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    bool Checked(int index) const;
    void SetChecked(int index, bool checked);
    bool ItemEnabled(int index) const;
    void SetItemEnabled(int index, bool enabled);

    ItemsModel* Model() const { return model_; }
    // Runs after every change that reached the model (the control keeps its selection right).
    std::function<void()> OnChanged;

protected:
    void SetUpdateState(bool updating) override;

private:
    friend class ItemsModel;
    void Check(int index) const;
    void InsertAt(int index, const std::string& text);
    struct Line {
        std::string text;
        TObject* object = nullptr;
        bool checked = false;
        bool enabled = true;
    };
    std::vector<Line> lines_;
    bool sorted_ = false;
    bool resetting_ = false;
    ItemsModel* model_;
};

class ItemsModel : public QAbstractListModel {
public:
    explicit ItemsModel(ItemStrings* strings) : strings_(strings) {}
    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Check list boxes show a tick box beside each item.
    bool checkable = false;
    // Called when the user ticks or unticks an item.
    std::function<void(int)> OnTicked;

private:
    friend class ItemStrings;
    ItemStrings* strings_;
};
