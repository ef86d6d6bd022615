// Qt menus from menu items.
#include "vcl/qt/MenuBuilder.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>

#include <algorithm>
#include <map>
#include <vector>

#include "vcl/Application.h"
#include "vcl/ImageList.h"
#include "vcl/MainMenu.h"
#include "vcl/MenuItem.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/ImageData.h"
#include "win/VirtualKeys.h"

namespace {

// The bits kept by the 0x1FFF mask go to QtKeyOf as the virtual key, and the scShift, scCtrl and
// scAlt bits become Qt modifiers. A zero shortcut, or a key that QtKeyOf answers with 0, gives an
// empty sequence, which means no shortcut.
QKeySequence SequenceOf(TShortCut shortCut)
{
    if (shortCut == 0) return {};
    const int key = QtKeyOf(static_cast<WORD>(shortCut & 0x1FFF));
    if (key == 0) return {};
    int modifiers = 0;
    if (shortCut & scShift) modifiers |= Qt::SHIFT;
    if (shortCut & scCtrl) modifiers |= Qt::CTRL;
    if (shortCut & scAlt) modifiers |= Qt::ALT;
    return QKeySequence(key | modifiers);
}

// An item becomes checkable only when it is checked or is a radio item, so an ordinary unchecked
// item shows no tick space. A default item is drawn bold. An icon needs both an image list on the
// item's menu and an image index of at least 0.
void FillAction(QAction& action, TMenuItem& item)
{
    action.setText(ToQt(item.Caption()));
    action.setEnabled(item.Enabled());
    action.setVisible(item.Visible());
    if (item.Checked() || item.RadioItem()) {
        action.setCheckable(true);
        action.setChecked(item.Checked());
    }
    action.setShortcut(SequenceOf(item.ShortCut()));
    if (item.Default()) {
        QFont font = action.font();
        font.setBold(true);
        action.setFont(font);
    }
    TMenu* menu = item.Menu();
    if (menu && menu->Images() && item.ImageIndex() >= 0) action.setIcon(IconOf(*menu->Images(), item.ImageIndex()));
    // The click runs once the menu has closed, with the next messages; the item may be gone by then.
    QObject::connect(&action, &QAction::triggered, [item = &item, life = item.LifeToken()] {
        Application->Post(nullptr, [item, life] {
            if (!life.expired()) item->Click();
        });
    });
}

}  // namespace

// Builds the tree recursively. A line becomes a separator that keeps the line's visibility. An
// item with children becomes a submenu whose own action gets no click handler. Only leaf items run
// Click.
void FillMenu(QMenu& menu, TMenuItem& parent)
{
    for (int i = 0; i < parent.Count(); ++i) {
        TMenuItem& item = *parent.Items(i);
        if (item.IsLine()) {
            QAction* separator = menu.addSeparator();
            separator->setVisible(item.Visible());
            continue;
        }
        if (item.Count() > 0) {
            QMenu* sub = menu.addMenu(ToQt(item.Caption()));
            sub->menuAction()->setEnabled(item.Enabled());
            sub->menuAction()->setVisible(item.Visible());
            FillMenu(*sub, item);
            continue;
        }
        QAction* action = menu.addAction(QString());
        FillAction(*action, item);
    }
}

// The bar is cleared first, so each call rebuilds it from scratch. Merge example: frame groups 0,
// 1 and 5 with a child's groups 1 and 3 remove the frame's group-1 item, giving 0 and 5. The
// child's 1 then goes before 5, and its 3 goes before 5 too, giving 0, 1, 3, 5.
void FillMenuBar(QMenuBar& bar, TMainMenu& menu, TMainMenu* merged)
{
    bar.clear();
    // The frame's top items, with a merged menu's items taking the places of those of the same
    // group and standing among them by group.
    std::vector<TMenuItem*> tops;
    for (int i = 0; i < menu.Items()->Count(); ++i) tops.push_back(menu.Items()->Items(i));
    if (merged) {
        std::vector<TMenuItem*> own;
        for (int i = 0; i < merged->Items()->Count(); ++i) own.push_back(merged->Items()->Items(i));
        // Every frame item that shares a group with any merged item is removed, not only the first
        // one, before any merged item is placed.
        for (TMenuItem* item : own)
            tops.erase(std::remove_if(tops.begin(), tops.end(),
                                      [&](TMenuItem* top) { return top->GroupIndex() == item->GroupIndex(); }),
                       tops.end());
        // Each merged item goes before the first item of a higher group. Two merged items of the
        // same group therefore keep their own order.
        for (TMenuItem* item : own) {
            auto place = std::find_if(tops.begin(), tops.end(),
                                      [&](TMenuItem* top) { return top->GroupIndex() > item->GroupIndex(); });
            tops.insert(place, item);
        }
    }
    for (TMenuItem* item : tops) {
        if (item->Count() > 0) {
            QMenu* sub = bar.addMenu(ToQt(item->Caption()));
            sub->menuAction()->setEnabled(item->Enabled());
            sub->menuAction()->setVisible(item->Visible());
            FillMenu(*sub, *item);
        } else {
            QAction* action = bar.addAction(QString());
            FillAction(*action, *item);
        }
    }
}
