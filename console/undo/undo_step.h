#pragma once

#include <QUndoCommand>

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

protected:
    virtual void takeBack() = 0;
    virtual void makeAgain() = 0;

private:
    bool m_pushed = false;
};
