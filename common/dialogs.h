#pragma once

#include <QHash>
#include <QString>

#include <memory>

class QFileDialog;
class QWidget;

// The modal questions a program asks. The windows talk to this interface only, so tests can
// answer in place of the operator.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Shows the file-open dialog called `dialogName` and returns the chosen path, or an empty
    // string when nothing was chosen. Each name is one dialog that keeps its own folder.
    virtual QString chooseFileToOpen(const QString &dialogName) = 0;
    // The same for a file-save dialog.
    virtual QString chooseFileToSave(const QString &dialogName) = 0;
    // A message box with an OK button and no icon, titled with the program's name.
    virtual void showMessage(const QString &text) = 0;
    // The program's name and version.
    virtual void showAbout() = 0;

    // A message with an OK button that does not wait for it: the window goes on working while
    // the message is shown.
    virtual void showNotice(const QString &text) = 0;
    // The file-save dialog for a log, starting in the user's documents folder.
    virtual QString chooseLogFileToSave() = 0;
};

// The real dialogs: QFileDialog and QMessageBox over `parent`.
class WidgetDialogs : public Dialogs {
public:
    explicit WidgetDialogs(QWidget *parent);

    QString chooseFileToOpen(const QString &dialogName) override;
    QString chooseFileToSave(const QString &dialogName) override;
    void showMessage(const QString &text) override;
    void showAbout() override;
    void showNotice(const QString &text) override;
    QString chooseLogFileToSave() override;

private:
    QFileDialog *fileDialog(const QString &dialogName, bool forSaving);
    QString run(QFileDialog *dialog);

    QWidget *m_parent;
    QHash<QString, QFileDialog *> m_fileDialogs;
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
