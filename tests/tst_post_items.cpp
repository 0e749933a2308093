/*
 * Drives the menu items that compose posts, and the labels at the right end of the menu bar, in a
 * real console window. A test starts a console, sets up what its data row asks for, presses the
 * item's key with Ctrl, and compares the report box, the clipboard, the undo stack and the parts
 * still waiting. The corner test presses nothing: it fills the story and the report box and
 * watches the labels. init gives each row an emptied data directory and new settings, so rows do
 * not see each other's matches.
 */
#include "common/files/shared_settings.h"
#include "console/lines/line_style.h"
#include "console/log/match_log.h"
#include "console/story/match_story.h"
#include "tests/support/code_points.h"
#include "tests/support/console_fixture.h"
#include "tests/support/temporary_settings.h"

#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QUndoStack>
#include <QtTest>

#include <optional>

namespace {

// Stands in the report box before the item is used, so a test can see whether the item left the
// box alone.
const QString Before = QStringLiteral("前の行");
const QString HomePost =
    QStringLiteral("スタメン  北浜ユナイテッド\r\nGK  1 大森　健吾\r\nDF  2 松井　大輝");
const QString AwayPost = QStringLiteral("スタメン  白石シティ\r\nGK  1 江口　拓");

// A console with two small squads and the line "前の行" in its report box, at 45:10 of `period`.
struct PostConsole : ConsoleFixture {
    // Hides the fixture's start() and calls it with a clock of 45:10. It returns false when the
    // window does not come up or does not become active: shortcuts fire only in an active window,
    // so press() would have no effect.
    bool start(const char *period) {
        if (!ConsoleFixture::start(45, 10))
            return false;
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            return false;
        fill();
        sheet().period->setEditText(QLatin1String(period));
        // Like the names and the period, this text goes in without leaving a step on the undo
        // stack; periodEnd and addedTime expect a count of 0 when their item does nothing.
        sheet().setReportText(Before);
        return true;
    }
    void fill() {
        MatchSheet &s = sheet();
        s.home.names[TeamRow]->setText(QStringLiteral("北浜ユナイテッド"));
        s.home.names[0]->setText(QStringLiteral("GK 1 大森　健吾"));
        s.home.names[1]->setText(QStringLiteral("DF 2 松井　大輝"));
        s.away.names[TeamRow]->setText(QStringLiteral("白石シティ"));
        s.away.names[0]->setText(QStringLiteral("GK 1 江口　拓"));
    }
    QAction *item(const char *name) { return find<QAction>(QLatin1String(name)); }
    // A goal of a player whose name is 201 kana, with a 「、」 in its middle.
    void scoreLongGoal() {
        // All 201 characters count double on X, so the name alone weighs 402 and the line cannot
        // fit into 280.
        sheet().home.names[2]->setText(QString(100, u'あ') + u'、' + QString(100, u'い'));
        chooseKind(EventKind::Goal);
        click(playerButton(Side::Home, 2));
    }
    // A key of the menu with Ctrl, pressed with the focus on a player button (in a cell, Ctrl+H is
    // a Backspace).
    void press(Qt::Key key) {
        QTest::keyClick(playerButton(Side::Home, 5), key, Qt::ControlModifier);
    }
    // Another Kicktalk, started after this one closed, that restores the match.
    void restoreInAnother() {
        // make_unique builds the new window before the assignment frees the old one, so without
        // this reset both would exist at once. `dialogs` belongs to the fixture and serves both
        // windows in turn.
        window.reset();
        window = std::make_unique<ConsoleWindow>(&dialogs);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        item("restore")->trigger();
    }
};

// Whether a label of the menu bar's corner shows its text whole: as wide as its size hint, and
// inside the menu bar.
bool isWhole(const QLabel *label) {
    // mapTo needs an ancestor of the label as its target, so this works only for labels placed
    // inside the menu bar.
    const QWidget *bar = label->window()->findChild<QMenuBar *>();
    // The label's rectangle in the menu bar's own coordinates. A label squeezed by the layout
    // fails on its width, one pushed past an edge fails because the bar does not contain this
    // rectangle.
    const QRect place(label->mapTo(bar, QPoint(0, 0)), label->size());
    return label->width() >= label->sizeHint().width() && bar->rect().contains(place);
}

// Whether a label draws any pixel in red.
bool drawsRed(QLabel *label) {
    const QImage image = label->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Asks for nearly pure red, so pixels where red text blends into a light background do
            // not count; one full pixel is enough.
            if (pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60)
                return true;
        }
    }
    return false;
}

// Builds the message for a failed isWhole check: where the label sits, and the width it has
// against the width it wants.
QString placeText(const QLabel *label) {
    const QWidget *bar = label->window()->findChild<QMenuBar *>();
    const QPoint at = label->mapTo(bar, QPoint(0, 0));
    return QStringLiteral("「%1」 at %2, %3, %4 px wide of %5, in a menu bar %6 px wide")
        .arg(label->text())
        .arg(at.x())
        .arg(at.y())
        .arg(label->width())
        .arg(label->sizeHint().width())
        .arg(bar->width());
}

} // namespace

using OptionalText = std::optional<QString>;
Q_DECLARE_METATYPE(OptionalText)
Q_DECLARE_METATYPE(const LineStyle *)
Q_DECLARE_METATYPE(PostService)

class PostItemsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void periodEnd_data();
    void periodEnd();
    void addedTime_data();
    void addedTime();
    void waitingParts_data();
    void waitingParts();
    void corner_data();
    void corner();

private:
    std::unique_ptr<TemporarySettings> m_settings;
};

void PostItemsTest::initTestCase() {
    // Moves Qt's standard locations to separate test directories. QTest runs this once ahead of
    // the first init, and the order matters: init removes the application's local data directory,
    // which would otherwise be the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void PostItemsTest::init() {
    // Clears what earlier rows left on disk, before the new settings are made.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .removeRecursively();
    m_settings = std::make_unique<TemporarySettings>();
}

// A test's console is a local of the test function, so it is already gone when the settings it
// used are dropped.
void PostItemsTest::cleanup() {
    m_settings.reset();
}

// The item on H follows the period box: the end of a period of its list, none for the
// shoot-out or a period typed in.
void PostItemsTest::periodEnd_data() {
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("title"); // empty: the item is disabled
    auto row = [](const char *name, const char *period, const char *title) {
        QTest::newRow(name) << QString::fromUtf8(period) << QString::fromUtf8(title);
    };
    row("1st", "1st", "前半終了");
    row("2nd", "2nd", "後半終了");
    row("Ex1st", "Ex1st", "延長前半終了");
    row("Ex2nd", "Ex2nd", "延長後半終了");
    row("PK", "PK", "");
    row("a period typed in", "3rd", "");
}

void PostItemsTest::periodEnd() {
    QFETCH(QString, period);
    QFETCH(QString, title);
    PostConsole console;
    QVERIFY(console.start("1st"));
    // The console started in the 1st period and the box changes only now, so the item has to
    // follow the change and not just the period at the start. Its text is then the title and its
    // key, such as "後半終了(&H)", or "期間終了(&H)" while it is disabled.
    console.sheet().period->setEditText(period);
    QAction *item = console.item("periodEnd");
    COMPARE_TEXT(item->text(),
                 (title.isEmpty() ? QStringLiteral("期間終了") : title) + QStringLiteral("(&H)"));
    QCOMPARE(item->isEnabled(), !title.isEmpty());

    // Pressed for the disabled item too, where the shortcut must touch neither the report nor the
    // undo stack.
    console.press(Qt::Key_H);
    if (title.isEmpty()) {
        COMPARE_TEXT(console.sheet().reportText(), Before);
        QCOMPARE(console.window->undoStack().count(), 0);
        return;
    }
    // The line replaces "前の行" and reaches the clipboard in the same go, and the step on the undo
    // stack is named by the title.
    COMPARE_TEXT(console.sheet().reportText(),
                 title + QStringLiteral("  北浜ユナイテッド 0-0 白石シティ"));
    COMPARE_TEXT(ConsoleFixture::clipboardText(), console.sheet().reportText());
    QCOMPARE(console.window->undoStack().undoText(), title);
}

// "アディショナルタイム…": the minutes on the board, asked for until they read or the dialog is
// escaped, make one line in the style in use.
void PostItemsTest::addedTime_data() {
    QTest::addColumn<const LineStyle *>("style");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QList<OptionalText>>("typed"); // nothing: Escape
    QTest::addColumn<QString>("line");              // empty: nothing composed
    QTest::addColumn<QStringList>("problems");

    const LineStyle *bulletin = &bulletinStyle();
    const QList<OptionalText> three{QStringLiteral("3")};
    // The bulletin style gives the full length of the period, 45 or 15 minutes, whatever the clock
    // shows. The written style further down uses the clock's 45:10.
    QTest::newRow("速報, 1st") << bulletin << "1st" << three
                               << "前半45分  アディショナルタイムは3分" << QStringList();
    // Full-width digits are read, and so are numbers with blanks around them, U+3000 included; the
    // line shows the plain digits.
    QTest::newRow("速報, 2nd, full-width")
        << bulletin << "2nd" << QList<OptionalText>{"４"} << "後半45分  アディショナルタイムは4分"
        << QStringList();
    QTest::newRow("速報, Ex1st, blanks around")
        << bulletin << "Ex1st" << QList<OptionalText>{" 1　"}
        << "延長前半15分  アディショナルタイムは1分" << QStringList();
    QTest::newRow("速報, Ex2nd, the longest")
        << bulletin << "Ex2nd" << QList<OptionalText>{"30"}
        << "延長後半15分  アディショナルタイムは30分" << QStringList();
    QTest::newRow("記述どおり") << &writtenStyle() << "2nd" << three
                                << "2nd  45:10  アディショナルタイム 3分" << QStringList();
    const QString problem = QStringLiteral("「%1」はアディショナルタイムの分ではありません。"
                                           "1 から 30 までの数を入れてください。");
    // Four answers fail and the fifth is taken. 0 and 31 lie just outside the range of 1 to 30,
    // "3分" brings its unit along, and the empty text is no number. An empty answer is therefore a
    // mistake to be told of, while Escape is std::nullopt.
    QTest::newRow("bad input, then good")
        << bulletin << "1st" << QList<OptionalText>{"0", "31", "3分", "", "2"}
        << "前半45分  アディショナルタイムは2分"
        << QStringList{problem.arg("0"), problem.arg("31"), problem.arg("3分"), problem.arg("")};
    QTest::newRow("Escape") << bulletin << "1st" << QList<OptionalText>{std::nullopt} << ""
                            << QStringList();
    QTest::newRow("bad input, then Escape")
        << bulletin << "1st" << QList<OptionalText>{"x", std::nullopt} << ""
        << QStringList{problem.arg("x")};
}

void PostItemsTest::addedTime() {
    QFETCH(const LineStyle *, style);
    QFETCH(QString, period);
    QFETCH(QList<OptionalText>, typed);
    QFETCH(QString, line);
    QFETCH(QStringList, problems);
    PostConsole console;
    QVERIFY(console.start("1st"));
    console.sheet().style = style;
    console.sheet().period->setEditText(period);
    // Queued before the key is pressed, because the whole exchange of answers and problems is over
    // when press() returns.
    for (const OptionalText &text : typed)
        console.dialogs.typed.enqueue(text);
    console.press(Qt::Key_P);
    // However many answers it takes, there is one request; a bad answer adds a problem and the
    // next one is read within the same request.
    QCOMPARE(console.dialogs.textRequests.size(), 1);
    QCOMPARE(console.dialogs.textProblems, problems);
    const QUndoStack &stack = console.window->undoStack();
    // Escape leaves neither a line nor an undo step, even after a bad answer.
    if (line.isEmpty()) {
        COMPARE_TEXT(console.sheet().reportText(), Before);
        QCOMPARE(stack.count(), 0);
        return;
    }
    // The same line has to arrive in the report box, on the clipboard and as the newest entry of
    // the match log.
    COMPARE_TEXT(console.sheet().reportText(), line);
    COMPARE_TEXT(ConsoleFixture::clipboardText(), line);
    COMPARE_TEXT(console.window->log().entries().constLast().text, line);
    QCOMPARE(stack.undoText(), QStringLiteral("アディショナルタイム"));
}

// The parts of a post still waiting for "続きを写す" go back and forth with the report box they
// follow, and come back with a restored match. スタメン makes one part a side.
void PostItemsTest::waitingParts_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("waiting");

    const QStringList away{AwayPost};
    QTest::newRow("the first part") << QStringList{"lineup"} << HomePost << away;
    QTest::newRow("the next part") << QStringList{"lineup", "next"} << AwayPost << QStringList();
    // The away part is the last one, so the second Ctrl+N finds the item disabled and changes
    // nothing.
    QTest::newRow("no part left") << QStringList{"lineup", "next", "next"} << AwayPost
                                  << QStringList();
    QTest::newRow("undo the next part")
        << QStringList{"lineup", "next", "undo"} << HomePost << away;
    QTest::newRow("undo the post") << QStringList{"lineup", "undo"} << Before << QStringList();
    // Walks back to "前の行" and forward again. After the six actions in turn, the waiting parts are:
    // away, none, away, none, away, none.
    QTest::newRow("redo both") << QStringList{"lineup", "next", "undo", "undo", "redo", "redo"}
                               << AwayPost << QStringList();
    QTest::newRow("redo the post") << QStringList{"lineup", "undo", "redo"} << HomePost << away;
    // A line that fits into one post replaces the report only, and the away part goes on waiting.
    // The long goal further down is cut into parts itself, so its own tail takes that place.
    QTest::newRow("an event between waits on")
        << QStringList{"lineup", "status"}
        << QStringLiteral("2nd  45:10 \r\n北浜ユナイテッド 0-0 白石シティ") << away;
    QTest::newRow("restored") << QStringList{"lineup", "restore"} << HomePost << away;
    QTest::newRow("restored, then the next part")
        << QStringList{"lineup", "restore", "next"} << AwayPost << QStringList();
    QTest::newRow("restored after the last part")
        << QStringList{"lineup", "next", "restore"} << AwayPost << QStringList();
    // Any line too long for the service goes out in parts as a post does: a goal weighing 442 as
    // X counts it, cut after its 「、」.
    const QString head = QStringLiteral("2nd  45:10  北浜ユナイテッド  ") + QString(100, u'あ') +
                         QStringLiteral("、（1/2）");
    // The 442 are 12 for period and time with their blanks, 16 for the team, 2 blanks, 402 for the
    // name and 10 for the goal text. With its mark of 7 the first part weighs 239 and this one
    // 217, both within 280.
    const QString tail = QString(100, u'い') + QStringLiteral("  ゴ\uFF5Eル\uFF01（2/2）");
    QTest::newRow("a line too long") << QStringList{"long goal"} << head << QStringList{tail};
    QTest::newRow("a line too long, the next part")
        << QStringList{"long goal", "next"} << tail << QStringList();
    // One undo brings back both things the long goal pushed aside, the home post in the box and
    // the away part that was waiting.
    QTest::newRow("undo a line too long")
        << QStringList{"lineup", "long goal", "undo"} << HomePost << away;
    QTest::newRow("redo a line too long")
        << QStringList{"lineup", "long goal", "undo", "redo"} << head << QStringList{tail};
}

void PostItemsTest::waitingParts() {
    QFETCH(QStringList, actions);
    QFETCH(QString, report);
    QFETCH(QStringList, waiting);
    PostConsole console;
    QVERIFY(console.start("2nd"));
    for (const QString &action : actions) {
        // A word without a branch of its own ends in the last else and restores the match, so a
        // new action needs its branch ahead of that.
        if (action == u"lineup")
            console.press(Qt::Key_S);
        else if (action == u"next")
            console.press(Qt::Key_N);
        else if (action == u"undo")
            console.window->undoStack().undo();
        else if (action == u"redo")
            console.window->undoStack().redo();
        else if (action == u"status")
            console.click(QStringLiteral("Command3"));
        else if (action == u"long goal")
            console.scoreLongGoal();
        else
            console.restoreInAnother();
    }
    // The sheet is asked for again after the actions, because a restore has put a new window in
    // place of the old one.
    COMPARE_TEXT(console.sheet().reportText(), report);
    // Joined into one text for COMPARE_TEXT; none of the expected parts contains a bar, so a
    // different cut cannot look the same.
    COMPARE_TEXT(console.sheet().waitingParts().join(u'|'), waiting.join(u'|'));
    QCOMPARE(console.item("nextPart")->isEnabled(), !waiting.isEmpty());
}

// The right end of the menu bar: the report box's length as the chosen service counts it,
// red and bold when over; beside it during the shoot-out its tally.
void PostItemsTest::corner_data() {
    QTest::addColumn<QString>("service"); // as the settings file keeps it
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("length");
    QTest::addColumn<bool>("over");
    QTest::addColumn<QString>("tally"); // empty: not shown
    QTest::addColumn<bool>("told");     // a notice names the setting
    auto row = [](const char *name, const char *service, const char *period, const QString &report,
                  const char *length, bool over, const char *tally = "", bool told = false) {
        QTest::newRow(name) << QString::fromUtf8(service) << QString::fromUtf8(period) << report
                            << QString::fromUtf8(length) << over << QString::fromUtf8(tally)
                            << told;
    };

    // Has 14 full-width and 10 ASCII characters. X counts the first double, 28 + 10 = 38, while
    // Mastodon counts each as one and arrives at 24.
    const QString goal = QStringLiteral("前半24分  みなとFC  斉藤　陸  ゴール！");
    row("X", "x", "1st", goal, "X 38/280", false);
    // 140 kana at two each make exactly 280, which is not yet over; the "a" of the next row makes
    // it 281.
    row("X at its limit", "x", "1st", QString(140, u'あ'), "X 280/280", false);
    row("X over", "x", "1st", QString(140, u'あ') + u'a', "X 281/280", true);
    // Bluesky counts a kana as one, so it takes 301 of them to pass 300.
    row("Bluesky over", "bluesky", "1st", QString(301, u'あ'), "Bluesky 301/300", true);
    row("Mastodon", "mastodon", "1st", goal, "Mastodon 24/500", false);
    // U+1F600 takes four bytes in UTF-8, hence 4 for a single emoji.
    row("Threads, an emoji as its bytes", "threads", "1st", QStringLiteral("\U0001F600"),
        "Threads 4/500", false);
    row("制限なし", "none", "1st", QString(600, u'あ'), "制限なし 600", false);
    row("no setting is X", "", "1st", goal, "X 38/280", false);
    // An unknown value falls back to X with one notice, while a missing one, in the row above,
    // falls back without a word.
    row("a service unknown is X, and told", "facebook", "1st", goal, "X 38/280", false, "", true);
    row("the shoot-out's tally", "x", "PK", QStringLiteral("PK戦"), "X 4/280", false, "PK戦 2-1");
    // 617 kana weigh 1234. The wider text must still fit into the menu bar whole.
    row("X, four digits", "x", "1st", QString(617, u'あ'), "X 1234/280", true);
}

void PostItemsTest::corner() {
    QFETCH(QString, service);
    QFETCH(QString, period);
    QFETCH(QString, report);
    QFETCH(QString, length);
    QFETCH(bool, over);
    QFETCH(QString, tally);
    QFETCH(bool, told);
    // An empty service leaves the setting unset; no empty text is stored. The value is written
    // before the console starts, as one kept from an earlier run would be.
    if (!service.isEmpty())
        SharedSettings::instance().setValue(QStringLiteral("postService"), service);
    // The plain fixture is enough here: no key is pressed, so the window need not be active, and
    // no squads are needed.
    ConsoleFixture console;
    QVERIFY(console.start(3, 0));
    MatchSheet &sheet = console.sheet();
    using K = StoryKind;
    // Home, away and home score, and the away miss that follows adds nothing, which makes 2-1. The
    // kicks are in the story for every row, so the rows outside "PK" also show that the tally
    // stays hidden although there is something to count.
    for (const auto &[kind, side] :
         {std::pair{K::ShootOutScored, Side::Home}, std::pair{K::ShootOutScored, Side::Away},
          std::pair{K::ShootOutScored, Side::Home}}) {
        sheet.story->append(storyEntry(kind, side, 1, QStringLiteral("斉藤　陸"), "PK", "1:00"));
    }
    sheet.story->append(
        storyEntry(K::ShootOutMissed, Side::Away, 2, QStringLiteral("江口　拓"), "PK", "2:00"));
    sheet.period->setEditText(period);
    sheet.report->setPlainText(report);

    auto *shown = console.find<QLabel>(QStringLiteral("postLength"));
    // Polled, because the label may catch up only once events have run. Font and colour are
    // compared after the text has matched, and the width is polled again for the layout.
    QTRY_COMPARE(shown->text(), length);
    QCOMPARE(shown->font().bold(), over);
    // The colour it draws its text with, which the menu bar's role for it decides, and what is
    // drawn.
    QCOMPARE(shown->palette().color(shown->foregroundRole()) == QColor(Qt::red), over);
    QCOMPARE(drawsRed(shown), over);
    QTRY_VERIFY2(isWhole(shown), qPrintable(placeText(shown)));
    auto *shootOut = console.find<QLabel>(QStringLiteral("shootOutTally"));
    QCOMPARE(shootOut->isVisible(), !tally.isEmpty());
    if (!tally.isEmpty()) {
        QCOMPARE(shootOut->text(), tally);
        QTRY_VERIFY2(isWhole(shootOut), qPrintable(placeText(shootOut)));
    }
    if (told) {
        // The notice names the setting with the value as it was stored, such as
        // postService「facebook」.
        QTRY_COMPARE(console.dialogs.notices.size(), 1);
        QVERIFY(console.dialogs.notices.first().contains(QStringLiteral("postService「") + service +
                                                         u'」'));
    } else {
        QCOMPARE(console.dialogs.notices, QStringList());
    }
}

QTEST_MAIN(PostItemsTest)
#include "tst_post_items.moc"
