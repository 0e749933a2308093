#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QStringList>

// A player button's context menu, as the operator opens it: a right click (or the menu key) on
// the button. Gives back the menu shown, or nothing when the button offers none.
inline QMenu *openPlayerMenu(QPushButton *button,
                             QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse) {
    const QPoint at = button->rect().center();
    QContextMenuEvent event(reason, at, button->mapToGlobal(at));
    QApplication::sendEvent(button, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// The texts of a menu's items, in order.
inline QStringList menuItemTexts(const QMenu *menu) {
    QStringList texts;
    if (menu) {
        for (const QAction *item : menu->actions())
            texts << item->text();
    }
    return texts;
}

// Opens the button's context menu and chooses the item `text`, as a click on it does: the menu
// closes, then the item runs. False when the menu has no such item (the menu is closed).
inline bool choosePlayerMenuItem(QPushButton *button, const QString &text) {
    QMenu *menu = openPlayerMenu(button);
    if (!menu)
        return false;
    menu->close();
    for (QAction *item : menu->actions()) {
        if (item->text() == text) {
            item->trigger();
            return true;
        }
    }
    return false;
}
