#pragma once

#include "common/app/dialogs.h"

#include <QDialog>
#include <QList>
#include <QQueue>
#include <QStringList>

#include <functional>

// Answers the programs' modal questions from prepared answers and records what was asked.
class ScriptedDialogs : public Dialogs {
public:
    // Paths handed out by the file dialogs, in turn; an empty string is a cancelled dialog.
    // When none is left, a dialog is cancelled.
    QQueue<QString> answers;
    // The names of the file dialogs shown, in order, with the folder each started in and the
    // file name it offered (empty: none).
    QStringList dialogsShown;
    QStringList startFolders;
    QStringList proposedNames;
    QStringList messages;
    // The buttons chosen for the questions, in turn. When none is left, a question gets its
    // Escape answer, as when the operator closes the box.
    QQueue<Choice> replies;
    QList<Question> questions;
    int aboutShown = 0;
    // The texts typed into the one-box dialogs, in turn, each followed by Return; nothing
    // stands for Escape. A text the dialog refuses is followed by the next one, as the operator
    // types again; when none is left, the dialog is escaped.
    QQueue<std::optional<QString>> typed;
    QList<TextRequest> textRequests;
    // The messages the one-box dialogs showed for the texts they refused.
    QStringList textProblems;
    // The texts of the messages that did not wait.
    QStringList notices;
    // What the operator does in the program's own dialogs, in turn: each answer works the dialog
    // it is given and tells whether the dialog was accepted. When none is left, a dialog is
    // cancelled.
    QQueue<std::function<bool(QDialog &)>> dialogAnswers;
    // The names of the program's own dialogs shown, in order.
    QStringList dialogsRun;

    QString chooseFileToOpen(const QString &dialogName, const QString &folder,
                             const QString &fileName) override {
        return answer(dialogName, folder, fileName);
    }
    QString chooseFileToSave(const QString &dialogName, const QString &folder,
                             const QString &fileName) override {
        return answer(dialogName, folder, fileName);
    }
    void showMessage(const QString &text) override { messages.append(text); }
    Choice ask(const Question &question) override {
        questions.append(question);
        if (replies.isEmpty())
            return question.escapeChoice;
        const Choice reply = replies.dequeue();
        if (!question.choices.contains(reply))
            qFatal("the question has no button %s", qPrintable(choiceText(reply)));
        return reply;
    }
    void showAbout() override { ++aboutShown; }
    std::optional<QString> askText(const TextRequest &request) override {
        textRequests.append(request);
        while (!typed.isEmpty()) {
            const std::optional<QString> text = typed.dequeue();
            if (!text)
                return std::nullopt;
            const Problem problem = request.check(*text);
            if (!problem)
                return text;
            textProblems.append(*problem);
        }
        return std::nullopt;
    }
    void showNotice(const QString &text) override { notices.append(text); }
    bool runDialog(QDialog &dialog) override {
        dialogsRun.append(dialog.objectName());
        return !dialogAnswers.isEmpty() && dialogAnswers.dequeue()(dialog);
    }

    // The texts of the questions asked, in order.
    QStringList questionTexts() const {
        QStringList texts;
        for (const Question &question : questions)
            texts.append(question.text);
        return texts;
    }

private:
    QString answer(const QString &dialogName, const QString &folder, const QString &fileName) {
        dialogsShown.append(dialogName);
        startFolders.append(folder);
        proposedNames.append(fileName);
        return answers.isEmpty() ? QString() : answers.dequeue();
    }
};
