// The layout floor against the console window it stands for: the same controls, of the same Qt
// classes, in the same places, with the same texts and fonts, and the same menu titles. Should
// the console's window change, the start-up figure against the floor means nothing until the
// floor follows.

#include "bench/layout_floor_window.h"
#include "console/console_window.h"
#include "tests/support/scripted_dialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The Qt class a control is, or is made from.
QString qtClass(const QWidget *control) {
    const QMetaObject *meta = control->metaObject();
    while (!QByteArray(meta->className()).startsWith('Q'))
        meta = meta->superClass();
    return QString::fromLatin1(meta->className());
}

QString shownText(const QWidget *control) {
    if (auto *box = qobject_cast<const QLineEdit *>(control))
        return box->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    return QString();
}

// The controls of a window by name, each as its class, place, text and font.
QMap<QString, QString> controls(const QMainWindow &window) {
    QMap<QString, QString> found;
    const QList<QWidget *> all =
        window.centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *control : all) {
        const QRect place = control->geometry();
        found.insert(control->objectName(),
                     QStringLiteral("%1 %2,%3 %4x%5 「%6」 %7")
                         .arg(qtClass(control))
                         .arg(place.x())
                         .arg(place.y())
                         .arg(place.width())
                         .arg(place.height())
                         .arg(shownText(control), control->font().toString()));
    }
    return found;
}

QStringList menuTitles(const QMainWindow &window) {
    QStringList titles;
    for (const QAction *menu : window.menuBar()->actions())
        titles.append(menu->text());
    return titles;
}

} // namespace

class LayoutFloorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void sameControlsAsTheConsole() {
        ScriptedDialogs dialogs;
        ConsoleWindow console(&dialogs);
        LayoutFloorWindow floor;
        const QMap<QString, QString> expected = controls(console);
        const QMap<QString, QString> actual = controls(floor);
        QStringList names = expected.keys() + actual.keys();
        names.removeDuplicates();
        QStringList differences;
        for (const QString &name : names) {
            if (expected.value(name) != actual.value(name))
                differences.append(QStringLiteral("%1: %2 / %3")
                                       .arg(name, expected.value(name), actual.value(name)));
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
        QCOMPARE(menuTitles(floor), menuTitles(console));
        QCOMPARE(floor.geometry(), console.geometry());
    }
};

QTEST_MAIN(LayoutFloorTest)
#include "tst_layout_floor.moc"
