#pragma once

#include "dialogs.h"
#include "sheet.h"

#include <QMainWindow>

class MatchClock;
class QPushButton;

// Kicktalk's one window, "Live": both squads, the clock, the event kinds and the report box.
class ConsoleWindow : public QMainWindow {
    Q_OBJECT

public:
    // `dialogs` answers the window's modal questions; without one the window uses real dialogs.
    explicit ConsoleWindow(Dialogs *dialogs = nullptr, QWidget *parent = nullptr);
    ~ConsoleWindow() override;

    MatchSheet &sheet() { return m_sheet; }
    MatchClock &clock() { return *m_clock; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTopStrip(QWidget *area);
    void buildPlayerRows(QWidget *area);
    void buildManagerRow(QWidget *area);
    void buildMiddleColumn(QWidget *area);
    void buildReportBox(QWidget *area);
    void buildMenus();
    void bindEvents();
    void setTabOrder();
    void letCloseShortcutWin();
    void startUp();

    MatchSheet m_sheet;
    MatchClock *m_clock = nullptr;
    WindowDialogs m_dialogs;
    QAction *m_close = nullptr;
    // The command buttons that are not the sheet's: Command5, Command6, Command7, Command4,
    // Command8, Command3 and Command9.
    QPushButton *m_homeLoad = nullptr;
    QPushButton *m_awayLoad = nullptr;
    QPushButton *m_kickOff = nullptr;
    QPushButton *m_cheer = nullptr;
    QPushButton *m_nearMiss = nullptr;
    QPushButton *m_status = nullptr;
    QPushButton *m_timeUp = nullptr;
};
