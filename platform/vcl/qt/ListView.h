// The QListView behind list boxes: a right click selects nothing, a left press that lands on an
// item is reported as the user's choice, and a check list box toggles the tick box it draws.
// Form layer internals.
#pragma once

#include <QListView>
#include <QMouseEvent>

class TCustomListBox;

class ListBoxView : public QListView {
public:
    explicit ListBoxView(TCustomListBox* owner) : owner_(owner) {}
    bool checkable = false;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TCustomListBox* owner_;
};
