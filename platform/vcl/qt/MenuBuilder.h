// Builds Qt menus from the form layer's menu items: the items of a pop-up menu into a QMenu, a
// form's main menu (with an MDI child's merged in) into its menu bar. A chosen item's click is
// posted, so that it runs after the menu has closed. Form layer internals.
#pragma once

#include <QMenu>
#include <QMenuBar>

class TMainMenu;
class TMenuItem;

void FillMenu(QMenu& menu, TMenuItem& parent);
void FillMenuBar(QMenuBar& bar, TMainMenu& menu, TMainMenu* merged);
