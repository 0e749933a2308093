#pragma once

#include "clock.h"
#include "dialogs.h"
#include "sheet.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QPushButton;
class QRadioButton;
class QUndoCommand;
class QUndoStack;

// Kicktalk's one window, "Live": both squads, the clock, the event kinds and the report box.
class ConsoleWindow : public QMainWindow {
    Q_OBJECT

public:
    // `dialogs` answers the window's modal questions; without one the window uses real dialogs.
    // `now` is the clock's monotonic time, the real one unless a test passes its own.
    explicit ConsoleWindow(Dialogs *dialogs = nullptr, QWidget *parent = nullptr,
                           MatchClock::TimeSource now = {});
    ~ConsoleWindow() override;

    MatchSheet &sheet() { return m_sheet; }
    MatchClock &clock() { return *m_clock; }
    // The operations of the match, one step each, for "元に戻す" and "やり直し".
    QUndoStack &undoStack() { return *m_undoStack; }

    // Every operation of the window runs through here: `operation` changes the sheet and gives
    // back the step that takes that change back, or nothing when it changed nothing; the step
    // goes on the undo stack.
    void runOperation(const std::function<std::unique_ptr<QUndoCommand>()> &operation);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTopStrip(QWidget *area);
    void buildPlayerRows(QWidget *area);
    void buildManagerRow(QWidget *area);
    void buildMiddleColumn(QWidget *area);
    void buildReportBox(QWidget *area);
    void buildMenus();
    void addKindKey(QRadioButton *option, int number);
    void bindEvents();
    void recordPlayerStep(Side side, int row);
    void setTabOrder();
    void watchTextBoxKeys();
    void startUp();

    MatchSheet m_sheet;
    MatchClock *m_clock = nullptr;
    QUndoStack *m_undoStack = nullptr;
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
