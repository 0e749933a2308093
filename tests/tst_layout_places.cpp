// layout_places.sh, which the scripts driving the real windows read, must list every control of
// both windows at the place the window puts it. The places themselves are checked against the
// layout tables in tst_console_window and tst_rosterpad.
#include "console/console_window.h"
#include "rosterpad/roster_window.h"
#include "tests/support/scripted_dialogs.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The places of one window in layout_places.sh, by control name, in twips.
using Places = QHash<QString, QRect>;

Places readPlaces(const QString &array) {
    QFile file(QStringLiteral(LAYOUT_PLACES));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", LAYOUT_PLACES);
    const QRegularExpression line(
        QStringLiteral(R"re(^%1\['([^']+)'\]="(\d+) (\d+) (\d+) (\d+)"$)re").arg(array));
    Places places;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString &text : lines) {
        const QRegularExpressionMatch m = line.match(text);
        if (m.hasMatch())
            places.insert(m.captured(1), QRect(m.captured(2).toInt(), m.captured(3).toInt(),
                                               m.captured(4).toInt(), m.captured(5).toInt()));
    }
    return places;
}

int px(int twips) {
    return qRound(twips / 15.0);
}

// Every control on the client area is listed, at its place, and every listed control is on it.
// A place of width and height 0 gives only the top left corner.
void expectListedInPlace(const QWidget *client, Places places) {
    const QList<QWidget *> controls = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *control : controls) {
        const QString name = control->objectName();
        QVERIFY2(places.contains(name), qPrintable(name + QStringLiteral(" is not listed")));
        const QRect place = places.take(name);
        QCOMPARE(control->pos(), QPoint(px(place.x()), px(place.y())));
        if (!place.size().isNull()) {
            QCOMPARE(control->x() + control->width(), px(place.x() + place.width()));
            QCOMPARE(control->y() + control->height(), px(place.y() + place.height()));
        }
    }
    QVERIFY2(places.isEmpty(), qPrintable(places.keys().join(u' ') + " stand in no window"));
}

} // namespace

class LayoutPlacesTest : public QObject {
    Q_OBJECT

private slots:
    void kicktalkPlacesListEveryControl() {
        ScriptedDialogs dialogs;
        ConsoleWindow window(&dialogs);
        expectListedInPlace(window.centralWidget(), readPlaces(QStringLiteral("kt_place")));
    }

    void rosterpadPlacesListEveryControl() {
        ScriptedDialogs dialogs;
        RosterWindow window(&dialogs);
        expectListedInPlace(window.centralWidget(), readPlaces(QStringLiteral("rp_place")));
    }
};

QTEST_MAIN(LayoutPlacesTest)
#include "tst_layout_places.moc"
