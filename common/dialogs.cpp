/*
 * Shows file choosers, questions, messages and a one-line text prompt as Qt widgets over one
 * parent window. Apart from showNotice, which returns at once, the calls that show a dialog block
 * until the operator has answered. File dialogs are kept by name and reused, so fileDialog sets
 * their mode again on each call before run shows them; the other dialogs are built for a single
 * call. Backing out gives an empty string, no value or the question's escape choice, depending on
 * the call.
 */
#include "common/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// Qt filters by the pattern in the parentheses; the words before it are only for the operator.
const QString AllFiles = QStringLiteral("すべてのファイル (*)");
const QString TextFiles = QStringLiteral("テキスト ファイル (*.txt)");

// The standard button that stands for a choice: it takes the platform's place and role, while
// its text is ours, so that it does not depend on the locale or Qt's translations.
QMessageBox::StandardButton standardButton(Choice choice) {
    switch (choice) {
    case Choice::Yes:
        return QMessageBox::Yes;
    case Choice::No:
        return QMessageBox::No;
    case Choice::Save:
        return QMessageBox::Save;
    case Choice::Discard:
        return QMessageBox::Discard;
    case Choice::Cancel:
        // Cancel shares the return after the switch. With no default label, a compiler can warn
        // when a new Choice has no case here.
        break;
    }
    return QMessageBox::Cancel;
}

// The flags form a set, so the order of the choices is lost; the platform's style arranges the
// buttons.
QMessageBox::StandardButtons standardButtons(const QList<Choice> &choices) {
    QMessageBox::StandardButtons buttons;
    for (Choice choice : choices)
        buttons |= standardButton(choice);
    return buttons;
}

} // namespace

QString choiceText(Choice choice) {
    switch (choice) {
    case Choice::Yes:
        return QStringLiteral("はい");
    case Choice::No:
        return QStringLiteral("いいえ");
    case Choice::Save:
        return QStringLiteral("保存");
    case Choice::Discard:
        return QStringLiteral("破棄");
    case Choice::Cancel:
        break;
    }
    return QStringLiteral("キャンセル");
}

WidgetDialogs::WidgetDialogs(QWidget *parent)
    : m_parent(parent) {}

QString WidgetDialogs::chooseFileToOpen(const QString &dialogName, const QString &folder) {
    QFileDialog *dialog = fileDialog(dialogName, false);
    dialog->setDirectory(folder);
    dialog->selectFile(QString());
    return run(dialog);
}

QString WidgetDialogs::chooseFileToSave(const QString &dialogName, const QString &folder,
                                        const QString &fileName) {
    QFileDialog *dialog = fileDialog(dialogName, true);
    dialog->setDirectory(folder);
    // A bare file name is taken within the directory set just above.
    dialog->selectFile(fileName);
    return run(dialog);
}

void WidgetDialogs::showMessage(const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText); // messages may quote what the operator typed
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

Choice WidgetDialogs::ask(const Question &question) {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), question.text,
                    standardButtons(question.choices), m_parent);
    box.setTextFormat(Qt::PlainText);
    // The constructor made a button for each of these choices, so button() finds one every time.
    for (Choice choice : question.choices)
        box.button(standardButton(choice))->setText(choiceText(choice));
    // The default and escape choices must both be among question.choices, since button() gives
    // null for a choice that has no button.
    box.setDefaultButton(standardButton(question.defaultChoice));
    // Closing the box with Esc or from its title bar counts as a click on this button, so the loop
    // below finds it too.
    box.setEscapeButton(box.button(standardButton(question.escapeChoice)));
    box.exec();
    for (Choice choice : question.choices) {
        if (box.clickedButton() == box.button(standardButton(choice)))
            return choice;
    }
    // Reached when the box ended with none of the choices' buttons clicked.
    return question.escapeChoice;
}

void WidgetDialogs::showAbout() {
    // A plain message, so that its one button too says "OK" whatever the translations.
    showMessage(QStringLiteral("%1 %2").arg(QGuiApplication::applicationDisplayName(),
                                            QCoreApplication::applicationVersion()));
}

// Asks for one line of text and keeps asking until request.check has no objection or the operator
// cancels. The text returned has therefore passed the check.
std::optional<QString> WidgetDialogs::askText(const TextRequest &request) {
    QDialog dialog(m_parent);
    dialog.setObjectName(request.dialogName);
    dialog.setWindowTitle(request.title);
    auto *prompt = new QLabel(request.prompt, &dialog);
    prompt->setTextFormat(Qt::PlainText);
    auto *box = new QLineEdit(request.text, &dialog);
    box->setObjectName(QStringLiteral("text"));
    // Typing at once replaces the proposed text.
    box->selectAll();
    prompt->setBuddy(box);
    auto *problem = new QLabel(&dialog);
    problem->setObjectName(QStringLiteral("problem"));
    problem->setTextFormat(Qt::PlainText); // it may quote what the operator typed
    problem->setWordWrap(true);
    // Hidden, the label takes no room in the layout until there is a problem to show.
    problem->hide();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(choiceText(Choice::Cancel));

    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(prompt);
    layout->addWidget(box);
    layout->addWidget(problem);
    layout->addWidget(buttons);
    // OK does not close the dialog by itself: only dialog.accept() below does, after the check.
    // Capturing the locals by reference works because exec() runs inside this function, while they
    // still exist.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        // A Problem that holds a text is true and stops here with the dialog still open; an empty
        // one lets the text through.
        if (const Problem found = request.check(box->text())) {
            problem->setText(*found);
            problem->show();
            box->selectAll();
            box->setFocus();
            return;
        }
        dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Cancel gives no value, whereas OK on an empty box gives an empty string if the check lets it
    // pass.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return box->text();
}

void WidgetDialogs::showNotice(const QString &text) {
    // Made on the heap because show() returns at once, and a local box would vanish with this
    // call. It deletes itself when closed, or goes with its parent if that is destroyed first.
    auto *box = new QMessageBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                                text, QMessageBox::Ok, m_parent);
    box->setTextFormat(Qt::PlainText);
    // A message box is modal by default; this one lets the operator go on working in the window
    // behind it.
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

QFileDialog *WidgetDialogs::fileDialog(const QString &dialogName, bool forSaving) {
    // A name seen for the first time gets a null entry, and the reference stores the new dialog in
    // that entry for the next call.
    QFileDialog *&dialog = m_fileDialogs[dialogName];
    if (!dialog) {
        dialog = new QFileDialog(m_parent);
        dialog->setObjectName(dialogName);
        // When saving, a name typed as "team" comes back as "team.txt".
        dialog->setDefaultSuffix(QStringLiteral("txt"));
    }
    // One dialog may serve both for opening and for saving.
    dialog->setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile accepts the name of a file that does not exist yet, as a save needs; ExistingFile
    // refuses one.
    dialog->setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A save replaces an existing file without a question.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, forSaving);
    // A roster saved without ".txt" must show when opening; a save proposes ".txt".
    dialog->setNameFilters(forSaving ? QStringList{TextFiles, AllFiles}
                                     : QStringList{AllFiles, TextFiles});
    return dialog;
}

QString WidgetDialogs::run(QFileDialog *dialog) {
    const int result = dialog->exec();
    // A file name typed and accepted with Enter can leave the name completer's list open after
    // the dialog has closed, and that list would swallow the operator's next click.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    // Callers recognise a cancelled dialog by the empty string.
    if (result != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    // Both file modes set in fileDialog select a single file, so the first is the whole choice.
    return dialog->selectedFiles().constFirst();
}
