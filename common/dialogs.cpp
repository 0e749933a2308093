#include "dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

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
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    return dialog->selectedFiles().constFirst();
}
