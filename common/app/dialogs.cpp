#include "common/app/dialogs.h"

#include "common/files/file_names.h"
#include "common/text/quoted_text.h"
#include "common/files/shared_settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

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
        break;
    }
    return QMessageBox::Cancel;
}

QMessageBox::StandardButtons standardButtons(const QList<Choice> &choices) {
    QMessageBox::StandardButtons buttons;
    for (Choice choice : choices)
        buttons |= standardButton(choice);
    return buttons;
}

// A message box with an OK button and no icon, titled with the program's name.
void showPlainMessage(QWidget *parent, const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText); // messages may quote what the operator typed
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

// Qt's own open dialog adds the default suffix to a typed name that has none, and so takes
// "nosuffix" for "nosuffix.txt", which it then does not find or finds in place of the file
// typed. Here a typed name that names an existing file is that file. Windows' own dialog has no
// name field of Qt's and keeps its own behaviour. A name too long for a file is refused with a
// word, where Qt's save dialog would stay open without one.
class TypedNameDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const auto *typed = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (acceptMode() == QFileDialog::AcceptSave && !nameFits())
            return;
        if (fileMode() == QFileDialog::ExistingFile && typed) {
            const QFileInfo asTyped(directory(), typed->text());
            if (asTyped.isFile()) {
                setDefaultSuffix(QString());
                selectFile(asTyped.absoluteFilePath());
            }
        }
        QFileDialog::accept();
    }

private:
    // Qt's dialog stays open without a word for a name too long; here the operator is told.
    bool nameFits() {
        const QFileInfo chosen(selectedFiles().value(0));
        if (chosen.fileName().isEmpty() || chosen.exists() || fitsInAFileName(chosen.fileName()))
            return true;
        showPlainMessage(this, QStringLiteral("「%1」は保存できません。%2")
                                   .arg(quotedText(chosen.fileName()), fileNameTooLong()));
        return false;
    }
};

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

bool mayReplaceFile(Dialogs &dialogs, const QString &path) {
    if (!QFileInfo(path).isFile())
        return true;
    const Question replace{QStringLiteral("「%1」はすでにあります。置き換えますか？")
                               .arg(QDir::toNativeSeparators(path)),
                           {Choice::Yes, Choice::No},
                           Choice::No,
                           Choice::No};
    return dialogs.ask(replace) == Choice::Yes;
}

WidgetDialogs::WidgetDialogs(QWidget *parent)
    : m_parent(parent) {}

QString WidgetDialogs::chooseFileToOpen(const QString &dialogName, const QString &folder,
                                        const QString &fileName) {
    return chooseFile(dialogName, false, folder, fileName);
}

QString WidgetDialogs::chooseFileToSave(const QString &dialogName, const QString &folder,
                                        const QString &fileName) {
    return chooseFile(dialogName, true, folder, fileName);
}

void WidgetDialogs::showMessage(const QString &text) {
    showPlainMessage(m_parent, text);
}

Choice WidgetDialogs::ask(const Question &question) {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), question.text,
                    standardButtons(question.choices), m_parent);
    box.setTextFormat(Qt::PlainText);
    for (Choice choice : question.choices)
        box.button(standardButton(choice))->setText(choiceText(choice));
    box.setDefaultButton(standardButton(question.defaultChoice));
    box.setEscapeButton(box.button(standardButton(question.escapeChoice)));
    box.exec();
    for (Choice choice : question.choices) {
        if (box.clickedButton() == box.button(standardButton(choice)))
            return choice;
    }
    return question.escapeChoice;
}

void WidgetDialogs::showAbout() {
    // A plain message, so that its one button too says "OK" whatever the translations.
    showMessage(QStringLiteral("%1 %2").arg(QGuiApplication::applicationDisplayName(),
                                            QCoreApplication::applicationVersion()));
}

std::optional<QString> WidgetDialogs::askText(const TextRequest &request) {
    QDialog dialog(m_parent);
    dialog.setObjectName(request.dialogName);
    dialog.setWindowTitle(request.title);
    auto *prompt = new QLabel(request.prompt, &dialog);
    prompt->setTextFormat(Qt::PlainText);
    auto *box = new QLineEdit(request.text, &dialog);
    box->setObjectName(QStringLiteral("text"));
    box->selectAll();
    prompt->setBuddy(box);
    auto *problem = new QLabel(&dialog);
    problem->setObjectName(QStringLiteral("problem"));
    problem->setTextFormat(Qt::PlainText); // it may quote what the operator typed
    problem->setWordWrap(true);
    problem->hide();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(choiceText(Choice::Cancel));

    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(prompt);
    layout->addWidget(box);
    layout->addWidget(problem);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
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
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return box->text();
}

void WidgetDialogs::showNotice(const QString &text) {
    auto *box = new QMessageBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                                text, QMessageBox::Ok, m_parent);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

bool WidgetDialogs::runDialog(QDialog &dialog) {
    return dialog.exec() == QDialog::Accepted;
}

// A dialog of its own for each showing: one shown again keeps the name last chosen in it, since
// selectFile() with no name leaves the name as it was (Qt 6.4).
QString WidgetDialogs::chooseFile(const QString &dialogName, bool forSaving, const QString &folder,
                                  const QString &fileName) {
    TypedNameDialog dialog(m_parent);
    dialog.setObjectName(dialogName);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program asks before it replaces a file, in its own words, whichever dialog was shown.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, forSaving);
    // Every file shows at first: when opening, a roster saved without ".txt"; when saving, so
    // that Windows' dialog keeps a name typed with an extension of its own (it adds the shown
    // filter's extension to any other: "away.csv.txt").
    dialog.setNameFilters({AllFiles, TextFiles});
    dialog.setDirectory(folder);
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    const int result = dialog.exec();
    // A file name typed and accepted with Enter can leave the name completer's list open after
    // the dialog has closed, and that list would swallow the operator's next click.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog.selectedFiles().constFirst();
    // A name typed without an extension is saved with ".txt", whichever dialog left it without.
    if (forSaving && !QFileInfo(chosen).fileName().contains(u'.'))
        return chosen + QStringLiteral(".txt");
    return chosen;
}

void tellSettingsProblems(QWidget *window, Dialogs &dialogs) {
    // Queued: a problem found while the window is being built shows once the window does.
    QObject::connect(
        &SharedSettings::instance(), &SharedSettings::problem, window,
        [&dialogs](const QString &text) { dialogs.showNotice(text); }, Qt::QueuedConnection);
}
