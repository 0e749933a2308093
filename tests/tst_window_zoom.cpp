#include "common/app/app_setup.h"
#include "common/files/shared_settings.h"
#include "common/layout/zoom_fit.h"
#include "common/look/window_zoom.h"
#include "console/console_window.h"
#include "rosterpad/roster_window.h"
#include "tests/support/own_screen.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temporary_settings.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QtTest>

namespace {

// A window of Kicktalk's size with a menu bar of 20 pixels and a frame of 8 around it.
QSize consoleFrameAt(int zoom) {
    return QSize(qRound(9900 * zoom / 1500.0) + 16, qRound(7725 * zoom / 1500.0) + 36);
}

std::unique_ptr<QMainWindow> makeWindow(bool console, Dialogs *dialogs) {
    if (console)
        return std::make_unique<ConsoleWindow>(dialogs);
    return std::make_unique<RosterWindow>(dialogs);
}

WindowZoom &zoomOf(QMainWindow &window) {
    return *window.findChild<WindowZoom *>();
}

QAction *menuItem(QMainWindow &window, const QString &name) {
    return window.findChild<QMenu *>(QStringLiteral("view"))->findChild<QAction *>(name);
}

} // namespace

class WindowZoomTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(*qApp, QStringLiteral("Kicktalk")); }

    void largestZoomThatFits_data() {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("zoom");
        // Work areas of 1366 x 768 and 1920 x 1080 screens with a 40-pixel taskbar, in logical
        // pixels at the system's scaling.
        QTest::newRow("1366 x 768 at 100 %") << 100 << QSize(1366, 728) << 100;
        QTest::newRow("1366 x 768 at 100 %, 200 % chosen") << 200 << QSize(1366, 728) << 125;
        QTest::newRow("1366 x 768 at 125 %") << 100 << QSize(1093, 582) << 100;
        QTest::newRow("1366 x 768 at 150 %") << 100 << QSize(911, 485) << 85;
        QTest::newRow("1366 x 768 at 150 %, 200 % chosen") << 200 << QSize(911, 485) << 85;
        QTest::newRow("1920 x 1080 at 100 %, 200 % chosen") << 200 << QSize(1920, 1040) << 175;
        QTest::newRow("1920 x 1080 at 125 %, 175 % chosen") << 175 << QSize(1536, 832) << 150;
        QTest::newRow("1920 x 1080 at 150 %, 150 % chosen") << 150 << QSize(1280, 693) << 125;
        QTest::newRow("just large enough") << 100 << consoleFrameAt(95) << 95;
        QTest::newRow("one pixel too low") << 100 << consoleFrameAt(95) - QSize(0, 1) << 90;
        QTest::newRow("one pixel too narrow") << 125 << consoleFrameAt(125) - QSize(1, 0) << 100;
        QTest::newRow("too small for any") << 100 << QSize(400, 300) << 75;
    }

    void largestZoomThatFits() {
        QFETCH(int, chosen);
        QFETCH(QSize, area);
        QFETCH(int, zoom);
        QCOMPARE(zoomThatFits(chosen, 75, area, consoleFrameAt), zoom);
    }

    void movedInsideTheArea_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("moved");
        QTest::newRow("inside stays") << QRect(100, 50, 600, 400) << QRect(100, 50, 600, 400);
        QTest::newRow("below the bottom") << QRect(85, 47, 577, 454) << QRect(85, 31, 577, 454);
        QTest::newRow("past the right") << QRect(500, 0, 600, 400) << QRect(311, 0, 600, 400);
        QTest::newRow("above and left") << QRect(-30, -5, 600, 400) << QRect(0, 0, 600, 400);
        QTest::newRow("taller than the area")
            << QRect(100, 80, 600, 500) << QRect(100, 0, 600, 500);
        QTest::newRow("larger than the area") << QRect(50, 50, 1000, 600) << QRect(0, 0, 1000, 600);
    }

    void movedInsideTheArea() {
        QFETCH(QRect, frame);
        QFETCH(QRect, moved);
        QCOMPARE(movedInside(frame, QRect(0, 0, 911, 485)), moved);
    }

    // Each row runs in a copy of this program on a screen of its own: both windows, at the
    // standard zoom and with the largest chosen, lie wholly inside the screen at the largest zoom
    // that lets them, every control with them, and the menu shows that zoom.
    void windowsFitTheScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("scaleFactor");
        QTest::addColumn<QList<int>>("zooms"); // Kicktalk at 100 and 200 %, Rosterpad likewise
        QTest::newRow("1366x768 at 100%")
            << QSize(1366, 768) << 100 << false << QList<int>{100, 125, 100, 100};
        QTest::newRow("1366x768 at 125%")
            << QSize(1366, 768) << 125 << false << QList<int>{100, 100, 90, 90};
        QTest::newRow("1366x768 at 150%")
            << QSize(1366, 768) << 150 << false << QList<int>{95, 95, 75, 75};
        // Less than a 1366 x 768 screen's work area at 150 %, below a taskbar and the windows'
        // frames: Rosterpad at its smallest zoom is cut to the area below its controls.
        QTest::newRow("1366x660 at 150%")
            << QSize(1366, 660) << 150 << false << QList<int>{80, 80, 70, 70};
        QTest::newRow("1366x768 at QT_SCALE_FACTOR 1.5")
            << QSize(1366, 768) << 150 << true << QList<int>{95, 95, 75, 75};
        QTest::newRow("1920x1080 at 100%")
            << QSize(1920, 1080) << 100 << false << QList<int>{100, 200, 100, 150};
        QTest::newRow("1920x1080 at 125%")
            << QSize(1920, 1080) << 125 << false << QList<int>{100, 150, 100, 125};
        QTest::newRow("1920x1080 at 150%")
            << QSize(1920, 1080) << 150 << false << QList<int>{100, 125, 100, 100};
    }

    void windowsFitTheScreen() {
        QFETCH(QSize, screen);
        QFETCH(int, scale);
        QFETCH(bool, scaleFactor);
        QFETCH(QList<int>, zooms);
        if (!onItsOwnScreen()) {
            QString output;
            QVERIFY2(passesOnItsOwnScreen(screen, scale, scaleFactor, &output), qPrintable(output));
            return;
        }
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(area.size(), screen * 100 / scale);
        for (int i = 0; i < zooms.size(); ++i) {
            const bool console = i < 2;
            const int chosen = i % 2 == 0 ? 100 : 200;
            TemporarySettings settings;
            qtSettings().setValue(console ? "kicktalkZoom" : "rosterpadZoom", chosen);
            ScriptedDialogs dialogs;
            const std::unique_ptr<QMainWindow> window = makeWindow(console, &dialogs);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            const QString which =
                QStringLiteral("%1 with %2 % chosen").arg(window->objectName()).arg(chosen);
            QVERIFY2(zoomOf(*window).inUse() == zooms[i],
                     qPrintable(QStringLiteral("%1: %2 % in use, not %3 %")
                                    .arg(which)
                                    .arg(zoomOf(*window).inUse())
                                    .arg(zooms[i])));
            QVERIFY2(area.contains(window->frameGeometry()),
                     qPrintable(QStringLiteral("%1: the window stands at %2, %3, %4 x %5")
                                    .arg(which)
                                    .arg(window->frameGeometry().x())
                                    .arg(window->frameGeometry().y())
                                    .arg(window->frameGeometry().width())
                                    .arg(window->frameGeometry().height())));
            const QList<QWidget *> controls =
                window->centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            for (QWidget *control : controls) {
                const QRect shown(control->mapToGlobal(QPoint(0, 0)), control->size());
                QVERIFY2(
                    !control->isVisibleTo(window.get()) || area.contains(shown),
                    qPrintable(
                        QStringLiteral("%1: %2 off the screen").arg(which, control->objectName())));
            }
            expectMenuShows(*window, zooms[i], chosen);
        }
    }

    // On a 1920 x 1080 screen, Ctrl++ (or Ctrl+=) and Ctrl+- step through the zooms and Ctrl+0
    // goes back to the standard one, wherever the focus is: every control and font is scaled in
    // place, the match and its typing kept, and the choice is kept for the next start.
    void zoomKeys_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl++") << int(Qt::Key_Plus);
        QTest::newRow("Ctrl+=") << int(Qt::Key_Equal);
    }

    void zoomKeys() {
        QFETCH(int, key);
        if (!onItsOwnScreen()) {
            QString output;
            QVERIFY2(passesOnItsOwnScreen(QSize(1920, 1080), 100, false, &output),
                     qPrintable(output));
            return;
        }
        TemporarySettings settings;
        ScriptedDialogs dialogs;
        ConsoleWindow window(&dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QLineEdit *name = window.sheet().home.names[4];
        auto *report = window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        QLabel *score = window.sheet().home.score;
        const qreal nameSize = name->font().pointSizeF();
        const qreal scoreSize = score->font().pointSizeF();
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Suzuki"));

        QTest::keyClick(name, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(zoomOf(window).inUse(), 125);
        QCOMPARE(window.centralWidget()->size(), QSize(825, 644));
        QCOMPARE(report->geometry(), QRect(130, 570, 561, 61));
        QCOMPARE(name->font().pointSizeF(), nameSize * 1.25);
        QCOMPARE(score->font().pointSizeF(), scoreSize * 1.25);
        QCOMPARE(name->text(), QStringLiteral("Suzuki"));
        QVERIFY(name->hasFocus());
        QCOMPARE(qtSettings().value("kicktalkZoom").toInt(), 125);
        QVERIFY(menuItem(window, QStringLiteral("zoom125"))->isChecked());

        QTest::keyClick(name, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(zoomOf(window).inUse(), 100);
        QCOMPARE(report->geometry(), QRect(104, 456, 449, 49));
        QCOMPARE(name->font().pointSizeF(), nameSize);
        QTest::keyClick(name, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(zoomOf(window).inUse(), 100);

        QTest::keyClick(name, Qt::Key(key), Qt::ControlModifier);
        QTest::keyClick(name, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(zoomOf(window).inUse(), 100);
        QCOMPARE(qtSettings().value("kicktalkZoom").toInt(), 100);
        QCOMPARE(name->text(), QStringLiteral("Suzuki"));
    }

    // The zoom chosen last time is used at the next start; what is not one of the steps (an
    // edited or damaged settings file) is the standard zoom.
    void chosenZoomAtTheNextStart_data() {
        QTest::addColumn<QVariant>("kept");
        QTest::addColumn<int>("zoom");
        QTest::newRow("125 %") << QVariant(125) << 125;
        QTest::newRow("none") << QVariant() << 100;
        QTest::newRow("no step") << QVariant(130) << 100;
        QTest::newRow("below the steps") << QVariant(75) << 100;
        QTest::newRow("not a number") << QVariant(QStringLiteral("groß")) << 100;
    }

    void chosenZoomAtTheNextStart() {
        QFETCH(QVariant, kept);
        QFETCH(int, zoom);
        if (!onItsOwnScreen()) {
            QString output;
            QVERIFY2(passesOnItsOwnScreen(QSize(1920, 1080), 100, false, &output),
                     qPrintable(output));
            return;
        }
        TemporarySettings settings;
        if (kept.isValid())
            qtSettings().setValue("kicktalkZoom", kept);
        ScriptedDialogs dialogs;
        ConsoleWindow window(&dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(zoomOf(window).chosen(), zoom);
        QCOMPARE(zoomOf(window).inUse(), zoom);
        QCOMPARE(window.centralWidget()->width(), qRound(660 * zoom / 100.0));
    }

    // A zoom the screen cannot hold is not offered: on the 800 x 800 test screen Rosterpad takes
    // no step above 100 %.
    void stepsTooLargeForTheScreenAreNotOffered() {
        TemporarySettings settings;
        ScriptedDialogs dialogs;
        RosterWindow window(&dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!menuItem(window, QStringLiteral("zoomIn"))->isEnabled());
        QVERIFY(!menuItem(window, QStringLiteral("zoom125"))->isEnabled());
        QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(zoomOf(window).inUse(), 100);
        QVERIFY(
            QGuiApplication::primaryScreen()->availableGeometry().contains(window.frameGeometry()));
    }

private:
    // The step in use is checked, a zoom below the steps shows as an item of its own, and the
    // steps above the zoom in use, where it is less than the chosen one, are not offered.
    void expectMenuShows(QMainWindow &window, int zoom, int chosen) {
        QAction *reduced = menuItem(window, QStringLiteral("zoomReduced"));
        QCOMPARE(reduced->isVisible(), zoom < 100);
        if (zoom < 100) {
            QVERIFY(reduced->isChecked());
            QCOMPARE(reduced->text(), QStringLiteral("%1%（画面に合わせて縮小）").arg(zoom));
        }
        for (int step : Zoom::Steps) {
            QAction *item = menuItem(window, QStringLiteral("zoom%1").arg(step));
            QCOMPARE(item->isChecked(), step == zoom);
            if (step > std::max(zoom, 100) && step <= chosen)
                QVERIFY2(!item->isEnabled(), qPrintable(item->text()));
        }
        if (zoom < chosen)
            QVERIFY(!menuItem(window, QStringLiteral("zoomIn"))->isEnabled());
    }
};

QTEST_MAIN(WindowZoomTest)
#include "tst_window_zoom.moc"
