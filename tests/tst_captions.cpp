#include "common/app_setup.h"
#include "console/console_window.h"
#include "rosterpad/roster_window.h"
#include "tests/support/scripted_dialogs.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QtTest>

namespace {

// The room a control's caption has: inside the button's frame, beside the option's round mark,
// inside the label's margins.
QRect captionRoom(QWidget *control) {
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    if (auto *radio = qobject_cast<QRadioButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        return radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    }
    return control->contentsRect();
}

QString caption(QWidget *control) {
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    return qobject_cast<QLabel *>(control)->text();
}

// Every button, option and label of `window` whose caption is wider than its room.
QStringList tooNarrow(QWidget *window) {
    QStringList found;
    QList<QWidget *> controls;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        controls.append(button);
    for (QLabel *label : window->findChildren<QLabel *>())
        controls.append(label);
    for (QWidget *control : controls) {
        const int needed = control->fontMetrics().horizontalAdvance(caption(control));
        const int room = captionRoom(control).width();
        if (needed > room)
            found.append(QStringLiteral("%1 「%2」: %3 px in %4 px")
                             .arg(control->objectName(), caption(control))
                             .arg(needed)
                             .arg(room));
    }
    return found;
}

} // namespace

// The captions of both windows, in the font the programs set up for themselves.
class CaptionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        setUpApplication(*qApp, QStringLiteral("Kicktalk"));
#ifndef Q_OS_WIN
        QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("IPAPGothic"));
#endif
    }

    void everyCaptionFitsItsControl_data() {
        QTest::addColumn<bool>("console");
        QTest::newRow("Kicktalk") << true;
        QTest::newRow("Rosterpad") << false;
    }

    void everyCaptionFitsItsControl() {
        QFETCH(bool, console);
        ScriptedDialogs dialogs;
        std::unique_ptr<QWidget> window;
        if (console)
            window = std::make_unique<ConsoleWindow>(&dialogs);
        else
            window = std::make_unique<RosterWindow>(&dialogs);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QStringList narrow = tooNarrow(window.get());
        QVERIFY2(narrow.isEmpty(), qPrintable(narrow.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(CaptionsTest)
#include "tst_captions.moc"
