#pragma once

#include "common/roster/roster_file.h"
#include "rosterpad/roster_window.h"
#include "tests/support/scripted_dialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// The object name of the box for a roster row: Text1(0) to Text1(24).
inline QString boxName(int row) {
    return QStringLiteral("Text1(%1)").arg(row);
}

// Types as the operator does: ASCII on the keyboard, Japanese through the input method.
inline void typeInto(QWidget *box, const QString &text) {
    QTest::mouseClick(box, Qt::LeftButton);
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(box, char(c.unicode()));
            continue;
        }
        QInputMethodEvent commit;
        commit.setCommitString(c);
        QCoreApplication::sendEvent(box, &commit);
    }
}

// A real Rosterpad window on screen, answering its dialogs from a script.
struct RosterpadFixture {
    ScriptedDialogs dialogs;
    std::unique_ptr<RosterWindow> window = std::make_unique<RosterWindow>(&dialogs);

    // Shows the window and waits until it has the keyboard.
    bool start() {
        window->show();
        return QTest::qWaitForWindowActive(window.get());
    }

    template <typename T> T *find(const QString &name) const {
        T *child = window->findChild<T *>(name);
        if (!child)
            qFatal("no %s in the window", qPrintable(name));
        return child;
    }
    QLineEdit *box(int row) const { return find<QLineEdit>(boxName(row)); }
    QPlainTextEdit *preview() const { return find<QPlainTextEdit>(QStringLiteral("Text2")); }
    void compose() const {
        QTest::mouseClick(find<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);
    }
    void save() const { find<QAction>(QStringLiteral("save"))->trigger(); }
    void open() const { find<QAction>(QStringLiteral("open"))->trigger(); }
    void newRoster() const { find<QAction>(QStringLiteral("new"))->trigger(); }

    QStringList boxTexts() const {
        QStringList out;
        for (int row = 0; row < RosterSize; ++row)
            out.append(box(row)->text());
        return out;
    }
};
