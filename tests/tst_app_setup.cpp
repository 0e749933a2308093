// Qt's own texts in dialogs (their buttons, the line edits' context menu) speak Japanese under
// a Japanese locale: on Linux from Qt's installed translations, on Windows from the
// translations folder beside the program. ctest runs this test under a Japanese locale.
#include "common/app/app_setup.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QtTest>

class AppSetupTest : public QObject {
    Q_OBJECT

private slots:
    void dialogButtonsSpeakJapanese() {
        QCOMPARE(QLocale().language(), QLocale::Japanese);
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
    }
};

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    setUpApplication(app, QStringLiteral("Kicktalk"));
    AppSetupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_setup.moc"
