#pragma once

#include "console/recovery/recovery_files.h"
#include "console/undo/sheet_changes.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QTimer>

class Dialogs;
class MatchClock;
class MatchLog;
struct MatchSheet;
class QUndoStack;

// Keeps the window's match in this run's recovery record as it changes: each operation, undo
// and redo adds what its step changed, the typing and the event kind follow within half a
// second, and every change is on the disk within half a second too, waited for on the record's
// own thread. A failed write is tried again until it goes through; the operator hears of it
// once.
class MatchRecorder : public QObject {
    Q_OBJECT

public:
    MatchRecorder(MatchSheet &sheet, MatchLog &log, MatchClock &clock, QUndoStack &stack,
                  Dialogs &dialogs, const QDateTime &startUtc);

    RecoveryFiles &files() { return m_files; }

    // Adds what changed since the last write to the record; with OnDisk, the wait for the disk
    // follows.
    void save(RecoveryFiles::Durability durability = RecoveryFiles::Durability::Quick);
    // The restore about to be pushed puts this record's match into the window: the record
    // takes it as it is, with no need to encode it again.
    void restoring(const QByteArray &record) { m_restored = record; }
    // A clean close: the record compacted to the whole match, on the disk.
    void close();

private:
    void watchStack();
    void watchTyping();
    // Writes the match to disk shortly, however long the typing goes on.
    void saveSoon();
    // The entries of the whole match the window shows.
    QByteArray wholeEntries();
    MatchSnapshot snapshotToKeep() const;
    void tell(const Problem &problem);

    MatchSheet &m_sheet;
    MatchLog &m_log;
    MatchClock &m_clock;
    QUndoStack &m_stack;
    Dialogs &m_dialogs;
    RecoveryFiles m_files;
    SheetChanges m_changes;
    QByteArray m_restored;
    int m_recordedIndex = 0; // the undo stack's index the record has followed to
    QTimer m_diskSave;
    bool m_told = false;
};
