#pragma once

#include "common/app/dialogs.h"
#include "console/lines/line_style.h"
#include "console/match_clock.h"
#include "console/match_sheet.h"
#include "console/operations/player_events.h"
#include "console/recovery/match_snapshot.h"
#include "console/recovery/recovery_files.h"
#include "console/story/match_story.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class MatchLog;
class MatchLogWindow;
class MatchRecorder;
class PostLengthCorner;
struct SheetPlace;
class QMenu;
class QPushButton;
class QRadioButton;
class QUndoCommand;
class QUndoStack;
class TypingWatcher;

// The clocks the console runs on; tests pass their own.
struct ConsoleClocks {
    MatchClock::TimeSource monotonic;
    WallClock wall;
};

// Kicktalk's one window, "Live": both squads, the clock, the event kinds and the report box.
class ConsoleWindow : public QMainWindow {
    Q_OBJECT

public:
    // `dialogs` answers the window's modal questions; without one the window uses real dialogs.
    // `clocks` are the clock's monotonic and wall clocks, the real ones unless a test passes its
    // own.
    explicit ConsoleWindow(Dialogs *dialogs = nullptr, QWidget *parent = nullptr,
                           ConsoleClocks clocks = {});
    ~ConsoleWindow() override;

    MatchSheet &sheet() { return m_sheet; }
    MatchClock &clock() { return *m_clock; }
    MatchLog &log() { return *m_log; }

    // "実況ログ": shows the log window, made on first use.
    MatchLogWindow &showLog();
    // Adds what changed since the last write to this run's recovery record; with OnDisk, the
    // wait for the disk follows.
    void saveMatch(RecoveryFiles::Durability durability = RecoveryFiles::Durability::Quick);

    // The line style in use and the own templates.
    const LineStyles &lineStyles() const { return m_lineStyles; }

    // The operations of the match, one step each, for "元に戻す" and "やり直し".
    QUndoStack &undoStack() { return *m_undoStack; }

    // Every operation of the window runs through here: `operation` changes the sheet and gives
    // back the step that takes that change back, or nothing when it changed nothing; the step
    // goes on the undo stack, after the step of the typing before it, and the match goes to the
    // recovery file.
    void runOperation(const std::function<std::unique_ptr<QUndoCommand>()> &operation);
    // An operation that changes nothing on the sheet outside `places`, as the step `name`; it
    // changes the match log from its last entry on, or from `firstCopy` (captureStep()).
    void runSheetStep(const QString &name, const QList<SheetPlace> &places,
                      const std::function<void()> &change,
                      std::optional<qsizetype> firstCopy = std::nullopt);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTopStrip(QWidget *area);
    void buildPlayerRows(QWidget *area);
    void buildManagerRow(QWidget *area);
    void buildMiddleColumn(QWidget *area);
    void buildReportBox(QWidget *area);
    void buildMenus();
    void closeTypingFirst(QMenu *edit, QAction *undo, QAction *redo);
    // "時計を合わせる…" and the four nudges of the clock, in `menu`.
    void addClockItems(QMenu *menu);
    // The posts, "続きを写す" and "アディショナルタイム…", in `menu`.
    void addPostItems(QMenu *menu);
    // The item with the access letter H as the period box's period ends.
    void showPeriodEnd();
    // Whether "続きを写す" has a part to copy, and the length of the report box.
    void showWaitingParts();
    // "アディショナルタイム…": asks for the minutes on the board.
    void reportAddedTime();
    // The service the posts go to.
    void usePostService(PostService service);
    // An item of `menu` whose key works wherever the focus is in the window.
    QAction *addWindowItem(QMenu *menu, const char *name, const QString &text,
                           const QKeySequence &key);
    // "時計を合わせる…": asks for the time the clock is to show.
    void setClock();
    // Moves the clock by `seconds`, or back when negative.
    void nudgeClock(qint64 seconds);
    void buildZoom();
    // "文面の設定…", in `menu`.
    void addStyleItem(QMenu *menu);
    // The styles of the settings file, and once the window shows, what could not be used there.
    void readLineStylesAtStart();
    // "文面の設定…": the style dialog; what it keeps goes to the settings file.
    void editLineStyles();
    void useLineStyles(const LineStyles &styles);
    // The context menu of each player button, for the events no option records.
    void addPlayerMenus();
    void showPlayerMenu(Side side, int row, const QPoint &at);
    void runMenuEvent(Side side, int row, MenuEvent event);
    void addKindKey(QRadioButton *option, int number);
    void bindEvents();
    void runPlayerEvent(Side side, int row);
    void setTabOrder();
    void watchTextBoxKeys();
    void startUp();
    // "前回の試合を復元": puts back the newest match of an earlier run and gives back its step,
    // or nothing when there is none to read.
    std::unique_ptr<QUndoCommand> restorePreviousMatch();

    MatchSheet m_sheet;
    MatchClock *m_clock = nullptr;
    Dialogs *m_givenDialogs;
    QUndoStack *m_undoStack = nullptr;
    std::unique_ptr<TypingWatcher> m_typing;
    WindowDialogs m_dialogs;
    QAction *m_close = nullptr;
    QAction *m_periodEnd = nullptr;
    QAction *m_nextPart = nullptr;
    PostLengthCorner *m_corner = nullptr;
    // The command buttons that are not the sheet's: Command5, Command6, Command7, Command4,
    // Command8, Command3 and Command9.
    QPushButton *m_homeLoad = nullptr;
    QPushButton *m_awayLoad = nullptr;
    QPushButton *m_kickOff = nullptr;
    QPushButton *m_cheer = nullptr;
    QPushButton *m_nearMiss = nullptr;
    QPushButton *m_status = nullptr;
    QPushButton *m_timeUp = nullptr;
    MatchLog *m_log = nullptr;
    MatchStory m_story;
    LineStyles m_lineStyles;
    MatchLogWindow *m_logWindow = nullptr;
    std::unique_ptr<MatchRecorder> m_recorder;
};
