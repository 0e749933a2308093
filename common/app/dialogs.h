#pragma once

#include "common/result.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QWidget;

// The buttons a question can offer, each with its fixed Japanese text (see choiceText).
enum class Choice { Yes, No, Save, Discard, Cancel };

// "はい", "いいえ", "保存", "破棄", "キャンセル".
QString choiceText(Choice choice);

// A question for the operator: its text, the buttons offered, the one Enter presses and the one
// Escape (or closing the box) stands for.
struct Question {
    QString text;
    QList<Choice> choices;
    Choice defaultChoice = Choice::Cancel;
    Choice escapeChoice = Choice::Cancel;
};

// A question answered by typing one line: the dialog's name and title, the prompt beside its
// box, the text the box holds at first, and what is wrong with a text typed, if anything.
struct TextRequest {
    QString dialogName;
    QString title;
    QString prompt;
    QString text;
    std::function<Problem(const QString &)> check;
};

// The modal questions a program asks. The windows talk to this interface only, so tests can
// answer in place of the operator.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Shows the file-open dialog called `dialogName`, starting in `folder` and offering
    // `fileName` there (none when empty), and returns the chosen path, or an empty string when
    // nothing was chosen. It shows every file at first. In Qt's own dialog a typed name that
    // names an existing file is that file, with no extension added; Windows' own dialog decides
    // for itself.
    virtual QString chooseFileToOpen(const QString &dialogName, const QString &folder,
                                     const QString &fileName) = 0;
    // The same for a file-save dialog: a name typed with an extension of its own is kept as
    // typed, one without gets ".txt". It asks nothing about a file that exists: the program asks
    // (see mayReplaceFile).
    virtual QString chooseFileToSave(const QString &dialogName, const QString &folder,
                                     const QString &fileName) = 0;
    // A message box with an OK button and no icon, titled with the program's name.
    virtual void showMessage(const QString &text) = 0;
    // A question box titled with the program's name; returns the button chosen.
    virtual Choice ask(const Question &question) = 0;
    // The program's name and version.
    virtual void showAbout() = 0;
    // A small dialog with one box, its text selected. Return gives back the text typed when
    // the request's check finds nothing wrong with it; otherwise the check's message shows in
    // the dialog, which stays open. Escape gives back nothing.
    virtual std::optional<QString> askText(const TextRequest &request) = 0;

    // A message with an OK button that does not wait for it: the window goes on working while
    // the message is shown.
    virtual void showNotice(const QString &text) = 0;

    // Shows one of the program's own dialogs, modal, and tells whether it was accepted.
    virtual bool runDialog(QDialog &dialog) = 0;
};

// Whether a save may go to `path`. An ordinary file there (also behind a link) is replaced only
// when the operator answers "はい"; Enter and Escape keep it.
bool mayReplaceFile(Dialogs &dialogs, const QString &path);

// The real dialogs: QFileDialog and QMessageBox over `parent`.
class WidgetDialogs : public Dialogs {
public:
    explicit WidgetDialogs(QWidget *parent);

    QString chooseFileToOpen(const QString &dialogName, const QString &folder,
                             const QString &fileName) override;
    QString chooseFileToSave(const QString &dialogName, const QString &folder,
                             const QString &fileName) override;
    void showMessage(const QString &text) override;
    Choice ask(const Question &question) override;
    void showAbout() override;
    std::optional<QString> askText(const TextRequest &request) override;
    void showNotice(const QString &text) override;
    bool runDialog(QDialog &dialog) override;

private:
    QString chooseFile(const QString &dialogName, bool forSaving, const QString &folder,
                       const QString &fileName);

    QWidget *m_parent;
};

// The dialogs a window asks through: the ones it was given (a test's), or else real ones over
// the window itself.
class WindowDialogs {
public:
    WindowDialogs(Dialogs *given, QWidget *window)
        : m_own(given ? nullptr : std::make_unique<WidgetDialogs>(window))
        , m_dialogs(given ? given : m_own.get()) {}

    Dialogs &operator*() const { return *m_dialogs; }
    Dialogs *operator->() const { return m_dialogs; }

private:
    std::unique_ptr<Dialogs> m_own;
    Dialogs *m_dialogs;
};

// Shows each problem that the shared settings tell (see SharedSettings::problem) as a notice of
// `dialogs`, over `window` once it is there, for as long as the window lives.
void tellSettingsProblems(QWidget *window, Dialogs &dialogs);
