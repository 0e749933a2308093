#pragma once

#include "common/app/dialogs.h"

#include <QKeySequence>
#include <QWidget>

class MatchLog;
class QListView;

// "実況ログ": the match log on screen, newest at the bottom. It only shows the log; copying an
// entry again and saving the log are its own actions, and none of them adds to the log.
//
// A plain window owned by the console: not a tool window, which Qt counts as part of the
// console, so that Ctrl+C here copies instead of closing the console; and not a window of its
// own, so that closing the console still ends the program.
class MatchLogWindow : public QWidget {
    Q_OBJECT

public:
    // `dialogs` answers the save dialog; without one the window uses real dialogs over itself.
    MatchLogWindow(MatchLog &log, Dialogs *dialogs, QWidget *console);

    QListView &view() { return *m_view; }

    // Copies the current entry's text, without its time, unless it is undone.
    void copyCurrent();
    // Copies the texts of the selected entries that stand, in order, each followed by CR LF.
    void copySelected();
    // Asks for a file and saves the whole log there, all or nothing; a file already there is
    // replaced only when the operator says so.
    void save();

private:
    // Ctrl+A and Ctrl+C work wherever the focus is in this window.
    template <typename Slot> void addShortcut(QKeySequence keys, Slot slot);

    MatchLog &m_log;
    QListView *m_view = nullptr;
    WindowDialogs m_dialogs;
};
