/*
 * Drives a real ConsoleWindow through Qt Test and checks its start-up state, layout, captions,
 * keyboard handling, menus and name cells. Each test starts from a freshly shown window that
 * init() builds on scripted dialogs, and cleanup() destroys it. Tests reach the window's parts
 * either through its MatchSheet or by object name through control(). Methods ending in _data
 * supply the rows that the method of the same name fetches and runs once for each row.
 */
#include "console/console_window.h"
#include "tests/support/scripted_dialogs.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

class ConsoleWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls these two around each test function, and for a data-driven one around each
    // row, so rows can't see each other's edits. The clipboard belongs to the application and does
    // outlive a row.
    void init();
    void cleanup();

    void startUpState();
    void reportCopiesWithCrLf_data();
    void reportCopiesWithCrLf();
    void controlsStandInPlace_data();
    void controlsStandInPlace();
    void clientArea();
    void resizingMovesNothing();
    void captionsAndAlignment();
    void scoreLabelFont();
    void periodBoxKeepsItsItems();
    void ctrlCCloses_data();
    void ctrlCCloses();
    void tabOrderStartsWithPlayerButtons();
    void aboutBox();
    void controlMenu();
    void nameCellsNameTheirRow();
    void longNamesShowTheirBeginning_data();
    void longNamesShowTheirBeginning();

private:
    // Looks a control up by object name and by type, so a name on a widget of another class counts
    // as missing too. qFatal ends the whole run, which is why callers use the result without a
    // null check.
    template <typename T> T *control(const QString &name) {
        auto *widget = m_window->findChild<T *>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }

    // Declared before m_window because the window is given a pointer to it: members are destroyed
    // in reverse order, so the window goes first.
    ScriptedDialogs m_dialogs;
    std::unique_ptr<ConsoleWindow> m_window;
};

void ConsoleWindowTest::init() {
    // Assigning a new value clears what an earlier test recorded, such as aboutShown. The object's
    // address stays the same, and cleanup() has already removed the window that pointed to it.
    m_dialogs = ScriptedDialogs();
    m_window = std::make_unique<ConsoleWindow>(&m_dialogs);
    m_window->show();
    // Showing a window is asynchronous. Tests of focus, visibility and screen position need it to
    // be on the screen before they begin.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void ConsoleWindowTest::cleanup() {
    m_window.reset();
}

void ConsoleWindowTest::startUpState() {
    MatchSheet &sheet = m_window->sheet();
    QCOMPARE(sheet.clock->text(), QStringLiteral("0:00"));
    QCOMPARE(sheet.bar->value(), 0);
    QCOMPARE(sheet.bar->maximum(), 3300);
    QCOMPARE(sheet.home.score->text(), QStringLiteral("0"));
    QCOMPARE(sheet.away.score->text(), QStringLiteral("0"));
    QCOMPARE(sheet.periodText(), QStringLiteral("1st"));
    // No kind of event is selected until the operator picks one.
    QCOMPARE(sheet.selectedKind(), std::nullopt);
    QVERIFY(sheet.report->toPlainText().isEmpty());
    for (Side side : {Side::Home, Side::Away}) {
        const SideCells &cells = sheet.cells(side);
        // The names take in the manager and team cells as well as the players, while goals and
        // yellows are checked for the player rows.
        for (QLineEdit *name : cells.names)
            QVERIFY(name->text().isEmpty());
        for (int i = 0; i < PlayerRows; ++i) {
            QVERIFY(cells.goals[i]->text().isEmpty());
            QVERIFY(cells.yellows[i]->text().isEmpty());
        }
        for (QPushButton *button : cells.buttons)
            QVERIFY(button->isEnabled() && button->isVisible());
    }

    // A known text goes in first, so that an empty clipboard afterwards proves that copying an
    // empty report replaces the old content and doesn't leave it alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    sheet.copyReport();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

void ConsoleWindowTest::reportCopiesWithCrLf_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("copied");
    QTest::newRow("CR LF") << "a\r\nb"
                           << "a\r\nb";
    QTest::newRow("lone LF") << "a\nb"
                             << "a\r\nb";
    QTest::newRow("lone CR") << "a\rb"
                             << "a\r\nb";
    // The first CR has no LF after it and counts as a break of its own; the CR LF that follows is
    // the second. Treating the three characters as one break would lose an empty line.
    QTest::newRow("CR CR LF stays two breaks") << "a\r\r\nb"
                                               << "a\r\n\r\nb";
    // U+2028 is the character Qt's text documents use for a line break inside a paragraph, so it
    // has to come out as an ordinary break.
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << "a\r\nb";
    // A break at the end is neither dropped nor doubled.
    QTest::newRow("trailing break") << "a\r\n"
                                    << "a\r\n";
}

void ConsoleWindowTest::reportCopiesWithCrLf() {
    QFETCH(QString, text);
    QFETCH(QString, copied);
    MatchSheet &sheet = m_window->sheet();
    sheet.setReportText(text);
    sheet.copyReport();
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    // The sheet's own reading of the report uses the same line ends as the clipboard, whatever
    // form the text was set in.
    QCOMPARE(sheet.reportText(), copied);
}

void ConsoleWindowTest::controlsStandInPlace_data() {
    // Positions and sizes in twips, one logical pixel being 15 twips.
    QTest::addColumn<QString>("name");
    // QRect serves only as a holder for x, y, width and height here; the numbers become pixels in
    // the test itself.
    QTest::addColumn<QRect>("twips");
    QTest::newRow("home load") << "Command5" << QRect(480, 480, 975, 255);
    QTest::newRow("home team") << "Text6(24)" << QRect(1560, 480, 1695, 270);
    QTest::newRow("bar") << "ProgressBar1" << QRect(2400, 240, 5055, 135);
    QTest::newRow("home score") << "Label8" << QRect(3480, 360, 375, 375);
    QTest::newRow("period") << "Combo1" << QRect(4080, 480, 975, 300);
    QTest::newRow("clock") << "Text10" << QRect(5040, 480, 615, 270);
    QTest::newRow("away score") << "Label9" << QRect(6000, 360, 375, 375);
    QTest::newRow("away team") << "Text7(24)" << QRect(6600, 480, 1695, 270);
    QTest::newRow("away load") << "Command6" << QRect(8400, 480, 975, 255);
    QTest::newRow("home goals row 0") << "Text2(0)" << QRect(480, 840, 375, 270);
    // Rows are 240 twips, or 16 pixels, apart, starting at 840: row 5 is at 840 + 5 * 240 = 2040
    // and row 22 at 840 + 22 * 240 = 6120.
    QTest::newRow("home yellows row 5") << "Text3(5)" << QRect(960, 2040, 375, 270);
    QTest::newRow("home button row 22") << "Command1(22)" << QRect(1560, 6120, 400, 255);
    QTest::newRow("home name row 22") << "Text6(22)" << QRect(2040, 6120, 1695, 270);
    QTest::newRow("away name row 0") << "Text7(0)" << QRect(6120, 840, 1695, 270);
    QTest::newRow("away button row 11") << "Command2(11)" << QRect(7920, 3480, 400, 255);
    QTest::newRow("away goals row 22") << "Text4(22)" << QRect(8520, 6120, 375, 270);
    QTest::newRow("away yellows row 22") << "Text5(22)" << QRect(9000, 6120, 375, 270);
    QTest::newRow("manager goals head") << "Label3" << QRect(480, 6480, 375, 255);
    QTest::newRow("manager yellows head") << "Label4" << QRect(960, 6480, 495, 255);
    QTest::newRow("home manager button") << "Command1(23)" << QRect(1440, 6480, 400, 255);
    QTest::newRow("home manager") << "Text6(23)" << QRect(1920, 6480, 1695, 270);
    QTest::newRow("manager label") << "Label5" << QRect(4680, 6480, 495, 255);
    QTest::newRow("away manager") << "Text7(23)" << QRect(6240, 6480, 1695, 270);
    QTest::newRow("away manager button") << "Command2(23)" << QRect(8040, 6480, 400, 255);
    QTest::newRow("away goals head") << "Label6" << QRect(8520, 6480, 375, 255);
    QTest::newRow("away yellows head") << "Label7" << QRect(9000, 6480, 375, 255);
    QTest::newRow("kick off") << "Command7" << QRect(4440, 840, 975, 255);
    QTest::newRow("goal option") << "Option1(0)" << QRect(4560, 1200, 735, 255);
    // Index 4 stands above index 3, at 2280 against 2640, so the option buttons' indices don't run
    // strictly from top to bottom.
    QTest::newRow("OUT above") << "Option1(4)" << QRect(4560, 2280, 735, 255);
    QTest::newRow("IN below") << "Option1(3)" << QRect(4560, 2640, 615, 255);
    QTest::newRow("no event option") << "Option1(8)" << QRect(4560, 4080, 975, 255);
    QTest::newRow("cheer") << "Command4" << QRect(4440, 4440, 975, 255);
    QTest::newRow("status") << "Command3" << QRect(4440, 5160, 975, 255);
    QTest::newRow("time up") << "Command9" << QRect(4440, 6000, 975, 255);
    QTest::newRow("report box") << "Text1" << QRect(1560, 6840, 6735, 735);
}

void ConsoleWindowTest::controlsStandInPlace() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    auto *widget = control<QWidget>(name);
    // Dividing by 15.0 keeps the fraction for qRound; integer division would cut it off. 400 twips
    // are 26.67 pixels and become 27, not 26.
    const auto px = [](int t) { return qRound(t / 15.0); };
    // A widget's x and y are relative to its parent, so the numbers below mean places on the
    // client area only if the central widget is the direct parent.
    QCOMPARE(widget->parentWidget(), m_window->centralWidget());
    QCOMPARE(widget->x(), px(twips.x()));
    QCOMPARE(widget->y(), px(twips.y()));
    // The far edges are compared, each rounded from the sum in twips. For Command1(22), 1560 + 400
    // = 1960 twips gives an edge at 131; with its left side at 104 the button is 27 pixels wide.
    QCOMPARE(widget->x() + widget->width(), px(twips.x() + twips.width()));
    QCOMPARE(widget->y() + widget->height(), px(twips.y() + twips.height()));
}

void ConsoleWindowTest::clientArea() {
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Kicktalk"));
    QWidget *client = m_window->centralWidget();
    QCOMPARE(client->size(), QSize(660, 515));
    // The point is the corner of the client area, not of the window's frame, so the title bar and
    // menu lie above y = 80.
    QCOMPARE(client->mapToGlobal(QPoint(0, 0)), QPoint(100, 80));
}

void ConsoleWindowTest::resizingMovesNothing() {
    auto *name = control<QLineEdit>(QStringLiteral("Text7(12)"));
    auto *report = control<QPlainTextEdit>(QStringLiteral("Text1"));
    const QRect nameBefore = name->geometry();
    const QRect reportBefore = report->geometry();
    m_window->resize(900, 700);
    // The window system may apply a new size later, so the test waits for it. Comparing at once
    // could pass simply because nothing had been resized yet.
    QTRY_COMPARE(m_window->centralWidget()->width(), 900);
    QCOMPARE(name->geometry(), nameBefore);
    QCOMPARE(report->geometry(), reportBefore);
}

void ConsoleWindowTest::captionsAndAlignment() {
    QCOMPARE(control<QPushButton>(QStringLiteral("Command1(0)"))->text(), QStringLiteral("←"));
    QCOMPARE(control<QPushButton>(QStringLiteral("Command2(22)"))->text(), QStringLiteral("→"));
    QCOMPARE(control<QPushButton>(QStringLiteral("Command1(23)"))->text(), QStringLiteral("○"));
    QCOMPARE(control<QPushButton>(QStringLiteral("Command2(23)"))->text(), QStringLiteral("○"));
    QCOMPARE(control<QPushButton>(QStringLiteral("Command8"))->text(),
             QStringLiteral("おしい・・・"));
    QCOMPARE(control<QRadioButton>(QStringLiteral("Option1(8)"))->text(),
             QStringLiteral("＜なし＞"));
    // A line edit's alignment also carries a vertical flag, which the mask removes so that the
    // rest can be compared with a single horizontal value.
    const auto horizontal = [this](const QString &name) {
        return control<QLineEdit>(name)->alignment() & Qt::AlignHorizontal_Mask;
    };
    // The away column is mixed: its team cell is aligned left, its player cells right. The home
    // cells checked here are aligned left.
    QCOMPARE(horizontal(QStringLiteral("Text7(24)")), Qt::AlignLeft);
    QCOMPARE(horizontal(QStringLiteral("Text7(3)")), Qt::AlignRight);
    QCOMPARE(horizontal(QStringLiteral("Text6(3)")), Qt::AlignLeft);
    QCOMPARE(horizontal(QStringLiteral("Text10")), Qt::AlignRight);
    QCOMPARE(horizontal(QStringLiteral("Text2(0)")), Qt::AlignRight);
    // A radio button draws its caption in the palette's WindowText colour, so this reads the
    // colour set for that one option.
    const auto captionColour = [this](int index) {
        auto *option = control<QRadioButton>(QStringLiteral("Option1(%1)").arg(index));
        return option->palette().color(QPalette::WindowText);
    };
    QCOMPARE(captionColour(1), QColor(255, 0, 0));
    QCOMPARE(captionColour(2), QColor(255, 255, 0));
    QCOMPARE(captionColour(3), QColor(0, 0, 255));
    QCOMPARE(captionColour(4), QColor(0, 255, 0));
    // Either of the other policies passes: a bar that is always there or one that appears when
    // needed.
    QVERIFY(control<QPlainTextEdit>(QStringLiteral("Text1"))->verticalScrollBarPolicy() !=
            Qt::ScrollBarAlwaysOff);
}

void ConsoleWindowTest::scoreLabelFont() {
    for (const char *name : {"Label8", "Label9"}) {
        auto *score = control<QLabel>(QLatin1String(name));
        QCOMPARE(score->font().families().value(0), QStringLiteral("ＭＳ Ｐゴシック"));
        // The first family is the preferred one; the others are fallbacks for systems that lack
        // it, so only the presence of this one matters and not its position.
        QVERIFY(score->font().families().contains(QStringLiteral("IPAPGothic")));
        // pointSizeF is needed because pointSize returns an integer and would lose the quarter
        // point.
        QCOMPARE(score->font().pointSizeF(), 14.25);
        QVERIFY(score->font().bold());
        QCOMPARE(score->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    // The score font belongs to the two labels alone: a name cell still has the application's
    // font.
    QCOMPARE(control<QLineEdit>(QStringLiteral("Text6(0)"))->font(), QApplication::font());
}

void ConsoleWindowTest::periodBoxKeepsItsItems() {
    auto *period = control<QComboBox>(QStringLiteral("Combo1"));
    QStringList items;
    for (int i = 0; i < period->count(); ++i)
        items << period->itemText(i);
    QCOMPARE(items, QStringList({"1st", "2nd", "Ex1st", "Ex2nd", "PK"}));
    period->setFocus();
    // With the old text selected, the first key replaces it; otherwise the typing would be added
    // to "1st".
    period->lineEdit()->selectAll();
    QTest::keyClicks(period->lineEdit(), QStringLiteral("Half time"));
    QTest::keyClick(period->lineEdit(), Qt::Key_Return);
    // By default an editable combo box adds the typed text to its list on Return. The count must
    // stay at 5 while the free text still becomes the current period.
    QCOMPARE(period->count(), 5);
    QCOMPARE(m_window->sheet().periodText(), QStringLiteral("Half time"));
}

void ConsoleWindowTest::ctrlCCloses_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("name cell") << "Text6(3)";
    QTest::newRow("away team") << "Text7(24)";
    QTest::newRow("report box") << "Text1";
    QTest::newRow("period box") << "Combo1";
    QTest::newRow("player button") << "Command1(0)";
}

// Ctrl+C is the standard copy key of text boxes, yet here the close action has to win wherever the
// focus is. The test gives the boxes something to copy and then checks that the window closed and
// nothing was copied.
void ConsoleWindowTest::ctrlCCloses() {
    QFETCH(QString, focus);
    MatchSheet &sheet = m_window->sheet();
    // These three texts fill the cells that the rows "Text6(3)", "Text7(24)" and "Text1" focus, so
    // that each has a selection a copy could take.
    sheet.home.names[3]->setText(QStringLiteral("山田"));
    sheet.away.names[TeamRow]->setText(QStringLiteral("Away FC"));
    sheet.setReportText(QStringLiteral("a line"));
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));

    auto *target = control<QWidget>(focus);
    m_window->activateWindow();
    target->setFocus();
    QWidget *focused = QApplication::focusWidget();
    // A compound control may hand the focus to a widget inside it, so a direct child of the target
    // is accepted as well.
    QVERIFY(focused == target || focused->parentWidget() == target);
    if (auto *edit = qobject_cast<QLineEdit *>(focused))
        edit->selectAll();
    if (auto *box = qobject_cast<QPlainTextEdit *>(focused))
        box->selectAll();

    // The spy must be connected before the key is sent, since it counts only signals emitted after
    // its creation.
    QSignalSpy closed(m_window->findChild<QAction *>(QStringLiteral("close")), &QAction::triggered);
    QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
}

void ConsoleWindowTest::tabOrderStartsWithPlayerButtons() {
    // The whole chain: the player buttons, home then away, then every other control in the
    // order the window was laid out in, and round to the first button again.
    m_window->activateWindow();
    // Activation is asynchronous, hence the waiting. This also checks that a new window gives the
    // focus to the first player button without any help.
    QTRY_COMPARE(QApplication::focusWidget(), control<QWidget>(QStringLiteral("Command1(0)")));
    QStringList expected;
    for (int i = 0; i < 23; ++i)
        expected << QStringLiteral("Command1(%1)").arg(i);
    for (int i = 0; i < 23; ++i)
        expected << QStringLiteral("Command2(%1)").arg(i);
    expected << "Command5"
             << "Text6(24)"
             << "Combo1"
             << "Text10"
             << "Text7(24)"
             << "Command6";
    // Within a row Tab moves across the window from left to right: home goals, yellows and name,
    // then away name, goals and yellows. Only then does it go down to the next row.
    for (int i = 0; i < 23; ++i) {
        for (const char *column : {"Text2", "Text3", "Text6", "Text7", "Text4", "Text5"})
            expected << QStringLiteral("%1(%2)").arg(QLatin1String(column)).arg(i);
    }
    expected << "Command1(23)"
             << "Text6(23)"
             << "Text7(23)"
             << "Command2(23)"
             << "Command7";
    // The option buttons are one stop, the first of them while none has had the focus: the arrow
    // keys move within them.
    expected << "Option1(0)";
    // A plain text edit normally takes Tab as text. The step from Text1 back to Command1(0) holds
    // only if the report box passes the key on.
    expected << "Command4"
             << "Command8"
             << "Command3"
             << "Command9"
             << "Text1"
             << "Command1(0)";
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // The name is recorded before the key is pressed, so the first entry is the starting focus
        // and the last one shows that the chain has closed. The final Tab moves on once more
        // without being recorded.
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, expected);
}

void ConsoleWindowTest::aboutBox() {
    auto *file = m_window->findChild<QMenu *>(QStringLiteral("file"));
    auto *help = m_window->findChild<QMenu *>(QStringLiteral("help"));
    QVERIFY(file && help);
    QCOMPARE(file->title(), QStringLiteral("コントロール"));
    QCOMPARE(help->title(), QStringLiteral("ヘルプ"));
    auto *close = m_window->findChild<QAction *>(QStringLiteral("close"));
    QCOMPARE(close->text(), QStringLiteral("閉じる(&C)"));
    QCOMPARE(close->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    auto *info = m_window->findChild<QAction *>(QStringLiteral("info"));
    QCOMPARE(info->text(), QStringLiteral("バージョン情報"));
    // With the cursor at 0, its rectangle marks where the first character is drawn. The cells
    // tested are 1695 twips or 113 pixels wide, so it has to lie less than 28 pixels from the
    // left; a box scrolled to the end of the name would put it outside.
    info->trigger();
    // init() supplied fresh dialogs, so 1 means that this trigger asked for the box exactly once.
    QCOMPARE(m_dialogs.aboutShown, 1);
    QVERIFY(m_window->isVisible());
}

// The items of "コントロール" in order, each with its key; every access letter is the only one of
// its kind in the menu, and the clock's nudges have none.
void ConsoleWindowTest::controlMenu() {
    auto *file = m_window->findChild<QMenu *>(QStringLiteral("file"));
    QStringList items;
    QStringList letters;
    for (const QAction *item : file->actions()) {
        if (item->isSeparator())
            continue;
        // An item without a shortcut yields an empty key and so ends in a space, as "前回の試合を復元(&R)
        // " does below. toString() uses the portable key names, which don't change with the
        // system's language.
        items << item->text() + u' ' + item->shortcut().toString();
        // The access letter is the character after the ampersand: "閉じる(&C)" gives C. Upper case
        // makes letters that differ only in case count as the same.
        const qsizetype amp = item->text().indexOf(u'&');
        if (amp >= 0)
            letters << item->text().mid(amp + 1, 1).toUpper();
    }
    QCOMPARE(
        items,
        QStringList({"実況ログ(&L) Ctrl+L", "前回の試合を復元(&R) ", "時計を合わせる…(&T) Ctrl+T",
                     "時計を1秒戻す Alt+Left", "時計を1秒進める Alt+Right",
                     "時計を1分戻す Alt+PgDown", "時計を1分進める Alt+PgUp", "前半終了(&H) Ctrl+H",
                     "試合終了(&E) Ctrl+F", "スタメン(&S) Ctrl+S", "続きを写す(&N) Ctrl+N",
                     "アディショナルタイム…(&A) Ctrl+P", "文面の設定…(&W) ", "閉じる(&C) Ctrl+C"}));
    // A set drops duplicates, so the sizes agree only if no letter occurs twice. The 14 items
    // include four nudges without a letter, which leaves 10.
    QCOMPARE(QSet<QString>(letters.cbegin(), letters.cend()).size(), letters.size());
}

// Each name cell's tool tip names its row, and shows a name the cell cuts off in full.
void ConsoleWindowTest::nameCellsNameTheirRow() {
    MatchSheet &sheet = m_window->sheet();
    // The tip counts players from 1 while the array counts from 0, so index 22 is player 23.
    QCOMPARE(sheet.home.names[0]->toolTip(), QStringLiteral("選手 1"));
    QCOMPARE(sheet.away.names[22]->toolTip(), QStringLiteral("選手 23"));
    QCOMPARE(sheet.home.names[ManagerRow]->toolTip(), QStringLiteral("監督"));
    QCOMPARE(sheet.away.names[TeamRow]->toolTip(), QStringLiteral("チーム名"));
    const QString longName =
        QStringLiteral("ジョアン・フェリペ・ダ・シルバ・サントス・ジュニオール");
    sheet.away.names[4]->setText(longName);
    QCOMPARE(sheet.away.names[4]->toolTip(), QStringLiteral("選手 5\n") + longName);
    // Going back to a short name has to remove the second line again, so the tip must follow each
    // change and not only grow.
    sheet.away.names[4]->setText(QStringLiteral("短い"));
    QCOMPARE(sheet.away.names[4]->toolTip(), QStringLiteral("選手 5"));
}

namespace {

// What a box sees when the operator turns to another program.
void leaveForAnotherWindow(QLineEdit *box) {
    // The event goes straight to the box without any real change of window, so the outcome doesn't
    // depend on the window system. The reason given is what tells this case from a move to another
    // control.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(box, &out);
}

} // namespace

void ConsoleWindowTest::longNamesShowTheirBeginning_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("cursor");
    QTest::newRow("home name written") << "Text6(4)"
                                       << "written" << 0;
    QTest::newRow("away name written, aligned right") << "Text7(4)"
                                                      << "written" << 0;
    // Setting an unchanged text still moves a line edit's cursor to the end but emits no
    // textChanged, so resetting the cursor on that signal alone would miss this row.
    QTest::newRow("the same name written again, as by a second load") << "Text6(4)"
                                                                      << "written twice" << 0;
    QTest::newRow("home team typed, then Tab") << "Text6(24)"
                                               << "Tab" << 0;
    QTest::newRow("away manager typed, then a click on a button") << "Text7(23)"
                                                                  << "click" << 0;
    // The name has 13 characters, and the cursor stays behind the last one: an operator who comes
    // back to the window can go on typing where they stopped.
    QTest::newRow("typed, then another window") << "Text6(4)"
                                                << "window" << 13;
}

// A name longer than its cell shows its first characters, the surname, once the program writes
// it or the operator goes on to another control; the tip still holds the whole name.
void ConsoleWindowTest::longNamesShowTheirBeginning() {
    QFETCH(QString, cell);
    QFETCH(QString, how);
    QFETCH(int, cursor);
    const QString name = QStringLiteral("小野寺　ジェイソン　龍之介");
    auto *box = control<QLineEdit>(cell);
    if (how.startsWith(QLatin1String("written"))) {
        box->setText(name);
        if (how.endsWith(QLatin1String("twice")))
            box->setText(name);
    } else {
        box->setFocus();
        // The whole name arrives in one commit, as Japanese text does from an input method, and
        // leaves the cursor at its end.
        QInputMethodEvent typed;
        typed.setCommitString(name);
        QApplication::sendEvent(box, &typed);
        if (how == QLatin1String("Tab"))
            QTest::keyClick(box, Qt::Key_Tab);
        else if (how == QLatin1String("click"))
            QTest::mouseClick(control<QPushButton>(QStringLiteral("Command7")), Qt::LeftButton);
        else
            leaveForAnotherWindow(box);
    }
    QCOMPARE(box->cursorPosition(), cursor);
    QVERIFY(box->toolTip().endsWith(u'\n' + name));
    if (cursor == 0) {
        // A line edit works out its horizontal scrolling while painting, so the cursor rectangle
        // is up to date only after a repaint.
        box->repaint();
        const QRect shown = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(shown.left() < box->width() / 4, qPrintable(QString::number(shown.left())));
    }
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included after it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(ConsoleWindowTest)
#include "tst_console_window.moc"
