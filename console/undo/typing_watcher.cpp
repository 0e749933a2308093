/*
 * Finds typing by comparing text snapshots taken as focus moves. A newly focused widget is traced
 * up its parents to a registered cell; unless that cell is already being visited, the old visit is
 * closed and a new snapshot taken. Program writes use the same close-then-visit pair around the
 * write.
 */
#include "console/undo/typing_watcher.h"

#include "console/side_columns.h"

#include <QApplication>
#include <QUndoStack>
#include <QWidget>

TypingWatcher::TypingWatcher(MatchSheet &sheet, QUndoStack &stack)
    : m_sheet(sheet)
    , m_stack(stack) {
    for (const TypedCell &typed : typedCells(sheet))
        addCell(typed.cell, typed.name);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { focusMoved(now); });
}

void TypingWatcher::addCell(QWidget *widget, const QString &name) {
    m_cells.insert(widget, {{widget, SheetPlace::Aspect::Text}, name});
}

const TypingWatcher::Cell *TypingWatcher::cellHolding(const QWidget *widget) const {
    // The period box's list is a window of its own, whose parent is the box.
    for (; widget; widget = widget->parentWidget()) {
        if (const auto cell = m_cells.constFind(widget); cell != m_cells.cend())
            return &*cell;
    }
    return nullptr;
}

void TypingWatcher::focusMoved(QWidget *now) {
    const Cell *cell = cellHolding(now);
    if (cell && cell == m_visited)
        return; // into the period box's list or back
    // Must precede visit(), which overwrites the cell and snapshot that close() compares.
    close();
    visit(cell);
}

void TypingWatcher::visit(const Cell *cell) {
    m_visited = cell;
    if (cell)
        m_noted = std::get<QString>(readPlace(cell->place));
}

void TypingWatcher::close() {
    if (!m_visited)
        return;
    QString typed = std::get<QString>(readPlace(m_visited->place));
    if (typed == m_noted)
        return;
    // The snapshot advances with the step: after "1" becomes "12", a second close() finds "12" on
    // both sides and pushes nothing.
    const QString before = std::exchange(m_noted, typed);
    m_stack.push(new SheetStep(m_sheet, QStringLiteral("入力 ") + m_visited->name,
                               {{m_visited->place, before, std::move(typed)}}));
}

void TypingWatcher::runProgramWrite(const std::function<void()> &write) {
    close();
    write();
    // Not focusMoved(), which returns early for the same cell and would keep the snapshot from
    // before the write.
    visit(cellHolding(QApplication::focusWidget()));
}
