#include "dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>

WidgetDialogs::WidgetDialogs(QWidget *parent)
    : m_parent(parent) {}

QString WidgetDialogs::chooseFileToOpen(const QString &dialogName) {
    return run(fileDialog(dialogName, false));
}

QString WidgetDialogs::chooseFileToSave(const QString &dialogName) {
    return run(fileDialog(dialogName, true));
}

void WidgetDialogs::showMessage(const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText); // messages may quote what the operator typed
    box.exec();
}

void WidgetDialogs::showAbout() {
    QMessageBox::about(m_parent, QGuiApplication::applicationDisplayName(),
                       QStringLiteral("%1 %2").arg(QGuiApplication::applicationDisplayName(),
                                                   QCoreApplication::applicationVersion()));
}

void WidgetDialogs::showNotice(const QString &text) {
    auto *box = new QMessageBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                                text, QMessageBox::Ok, m_parent);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

QString WidgetDialogs::chooseLogFileToSave() {
    const QString dialogName = QStringLiteral("logFile");
    const bool first = !m_fileDialogs.contains(dialogName);
    QFileDialog *dialog = fileDialog(dialogName, true);
    if (first)
        dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return run(dialog);
}

QFileDialog *WidgetDialogs::fileDialog(const QString &dialogName, bool forSaving) {
    QFileDialog *&dialog = m_fileDialogs[dialogName];
    if (!dialog) {
        dialog = new QFileDialog(m_parent);
        dialog->setObjectName(dialogName);
        dialog->setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog->setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog->setDefaultSuffix(QStringLiteral("txt"));
        // A save replaces an existing file without a question.
        dialog->setOption(QFileDialog::DontConfirmOverwrite, forSaving);
        dialog->setNameFilters(
            {QStringLiteral("テキスト ファイル (*.txt)"), QStringLiteral("すべてのファイル (*)")});
    }
    return dialog;
}

QString WidgetDialogs::run(QFileDialog *dialog) {
    const int result = dialog->exec();
    // A file name typed and accepted with Enter can leave the name completer's list open after
    // the dialog has closed, and that list would swallow the operator's next click.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    if (result != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    return dialog->selectedFiles().constFirst();
}
