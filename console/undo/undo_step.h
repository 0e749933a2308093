#pragma once

#include <QUndoCommand>

class SheetChanges;

// The one convention of the console's undo steps. An operation makes its change on the sheet
// first and then pushes the step that can take it back, so the call of redo() that
// QUndoStack::push() makes finds the change made and does nothing. undo() takes the change
// back; every later redo() makes it again.
class UndoStep : public QUndoCommand {
public:
    explicit UndoStep(const QString &name, QUndoCommand *parent = nullptr)
        : QUndoCommand(name, parent) {}

    void undo() final { takeBack(); }
    void redo() final {
        if (m_pushed)
            makeAgain();
        m_pushed = true;
    }

    // Notes in `changes` what taking the step back or making it again changes, for the match
    // record: what the step holds.
    virtual void noteChanges(SheetChanges &changes) const = 0;

protected:
    virtual void takeBack() = 0;
    virtual void makeAgain() = 0;

private:
    bool m_pushed = false;
};
