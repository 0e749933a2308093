#pragma once

#include "clock.h"
#include "dialogs.h"
#include "match_record.h"
#include "recovery_files.h"
#include "sheet.h"

#include <QMainWindow>
#include <QTimer>

class MatchLog;
class MatchLogWindow;

// The clocks the console runs on; tests pass their own.
struct ConsoleClocks {
    MatchClock::TimeSource monotonic;
    MatchClock::WallClock wall;
};

// Kicktalk's one window, "Live": both squads, the clock, the event kinds and the report box.
class ConsoleWindow : public QMainWindow {
    Q_OBJECT

public:
    // `dialogs` answers the window's modal questions; without one the window uses real dialogs.
    explicit ConsoleWindow(Dialogs *dialogs = nullptr, QWidget *parent = nullptr,
                           ConsoleClocks clocks = {});
    ~ConsoleWindow() override;

    MatchSheet &sheet() { return m_sheet; }
    MatchClock &clock() { return *m_clock; }
    MatchLog &log() { return *m_log; }

    // "実況ログ": shows the log window, made on first use.
    MatchLogWindow &showLog();
    // "前回の試合を復元": puts back the newest match of an earlier run.
    void restoreLastMatch();
    // Writes the match to this run's recovery file if it changed since the last write (or, for
    // a write to disk, if the last one was quick).
    void saveMatch(RecoveryFiles::Durability durability = RecoveryFiles::Durability::Quick);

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
    void watchTyping();
    // Writes the match to disk shortly, however long the typing goes on.
    void saveSoon();
    // Runs an operation and then writes the recovery file, so that a kill never loses an
    // operation that has returned.
    template <typename Operation> void runOperation(Operation operation);

    MatchSheet m_sheet;
    MatchClock *m_clock = nullptr;
    Dialogs *m_givenDialogs;
    WindowDialogs m_dialogs;
    QAction *m_close = nullptr;
    MatchLog *m_log = nullptr;
    MatchLogWindow *m_logWindow = nullptr;
    RecoveryFiles m_recovery;
    MatchRecord m_saved; // what the recovery file holds, or the start-up state
    bool m_savedOnDisk = true;
    QTimer m_diskSave;
    bool m_toldWriteFailure = false;
};
