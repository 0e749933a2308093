#pragma once

#include "console/match_sheet.h"
#include "console/undo/sheet_step.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <utility>

class QUndoStack;
class QWidget;

// Makes the operator's typing in the name, goal and yellow cells, the period box and the report
// box steps on the undo stack. A visit lasts while the cursor stays in one cell (the period box's
// list counts as the box); all its typing becomes one step when the cursor leaves, or sooner,
// when the program is about to change the sheet. A visit that leaves the text as it found it
// makes no step. The clock box takes no part: the clock puts its text right at once.
class TypingWatcher : public QObject {
    Q_OBJECT

public:
    TypingWatcher(MatchSheet &sheet, QUndoStack &stack);

    // Makes the step of the visit's typing so far, if it changed the cell; the visit goes on
    // from the text as it stands.
    void close();
    // Runs `write`, a change the program makes to the sheet (an operation, an undo, a redo): the
    // typing before it becomes a step first, and typing after it starts from what it left. What
    // `write` itself puts into the cell under the cursor is never typing.
    void runProgramWrite(const std::function<void()> &write);

private:
    struct Cell {
        SheetPlace place;
        QString name; // how the step names it: "ホーム 得点 選手 7", "期間"
    };

    void addCell(QWidget *widget, const QString &name);
    // The cell that `widget` is or belongs to, or nothing.
    const Cell *cellHolding(const QWidget *widget) const;
    void focusMoved(QWidget *now);
    // Starts a visit to `cell`, noting its text; nothing for no cell.
    void visit(const Cell *cell);

    MatchSheet &m_sheet;
    QUndoStack &m_stack;
    QHash<const QWidget *, Cell> m_cells;
    const Cell *m_visited = nullptr; // in m_cells, which never changes after the start
    QString m_noted; // the visited cell's text when the visit began or the program last wrote
};
