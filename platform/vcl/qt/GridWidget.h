// The widget behind grids: a scroll area whose inside the grid paints and whose scroll bars count
// rows and columns. Form layer internals.
#pragma once

#include <QAbstractScrollArea>

class TCustomGrid;
class ControlPeer;

class GridWidget : public QAbstractScrollArea {
public:
    GridWidget(TCustomGrid* grid, ControlPeer* peer);
    // While the grid sets the bars itself their moves are not the user's.
    bool settingBars = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int, int) override {}
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    TCustomGrid* grid_;
    ControlPeer* peer_;
};
