#pragma once

#include "console/console_window.h"
#include "console/match_clock.h"
#include "tests/support/player_menu.h"
#include "tests/support/scripted_dialogs.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

// A real console window on screen, answering its dialogs from a script, with the clock held at
// a known time. Nothing here runs the event loop after set-up, so the clock stays put.
struct ConsoleFixture {
    ScriptedDialogs dialogs;
    std::unique_ptr<ConsoleWindow> window = std::make_unique<ConsoleWindow>(&dialogs);

    MatchSheet &sheet() { return window->sheet(); }

    // Shows the window and sets the clock to minutes:seconds.
    bool start(int minutes, int seconds) {
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        window->clock().kickOff();
        for (int i = 0; i < 60 * minutes + seconds; ++i)
            window->clock().tick();
        return true;
    }

    template <typename Widget> Widget *find(const QString &name) {
        return window->findChild<Widget *>(name);
    }

    // Command1(row) for Home, Command2(row) for Away.
    QPushButton *playerButton(Side side, int row) {
        const char *name = side == Side::Home ? "Command1" : "Command2";
        return find<QPushButton>(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(row));
    }

    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Chooses an item of a player button's context menu; false when it offers no such item.
    bool chooseMenuItem(Side side, int row, const QString &text) {
        return choosePlayerMenuItem(playerButton(side, row), text);
    }
    void click(const QString &buttonName) { click(find<QPushButton>(buttonName)); }

    // Selects an event kind the way the operator does, by clicking its option's round mark.
    void chooseKind(EventKind kind) {
        auto *option =
            find<QRadioButton>(QStringLiteral("Option1(%1)").arg(static_cast<int>(kind)));
        QStyleOptionButton style;
        style.initFrom(option);
        const QRect mark =
            option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
        QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, mark.center());
    }

    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    static void setClipboardText(const QString &text) {
        QGuiApplication::clipboard()->setText(text);
    }
};
