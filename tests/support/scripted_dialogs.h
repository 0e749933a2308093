#pragma once

#include "dialogs.h"

#include <QQueue>
#include <QStringList>

// Answers the programs' modal questions from prepared answers and records what was asked.
class ScriptedDialogs : public Dialogs {
public:
    // Paths handed out by the file dialogs, in turn; an empty string is a cancelled dialog.
    // When none is left, a dialog is cancelled.
    QQueue<QString> answers;
    // The names of the file dialogs shown, in order.
    QStringList dialogsShown;
    QStringList messages;
    int aboutShown = 0;
    // The texts of the messages that did not wait.
    QStringList notices;

    QString chooseFileToOpen(const QString &dialogName) override { return answer(dialogName); }
    QString chooseFileToSave(const QString &dialogName) override { return answer(dialogName); }
    void showMessage(const QString &text) override { messages.append(text); }
    void showAbout() override { ++aboutShown; }
    void showNotice(const QString &text) override { notices.append(text); }
    QString chooseLogFileToSave() override { return answer(QStringLiteral("logFile")); }

private:
    QString answer(const QString &dialogName) {
        dialogsShown.append(dialogName);
        return answers.isEmpty() ? QString() : answers.dequeue();
    }
};
