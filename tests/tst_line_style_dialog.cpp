#include "console/line_style_dialog.h"
#include "console/lines/line_template.h"
#include "console/lines/style_settings.h"
#include "tests/support/code_points.h"
#include "tests/support/console_fixture.h"
#include "tests/support/own_screen.h"
#include "tests/support/temporary_settings.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QTest>
#include <QUndoStack>

#include <climits>

namespace {

// Stops the whole run through qFatal when nothing is found, so callers use the result without a
// null check. The type counts as well as the name: asking for a QLineEdit under the name of a
// QPlainTextEdit finds nothing.
template <typename Widget> Widget *child(const QWidget &dialog, const char *name) {
    auto *found = dialog.findChild<Widget *>(QLatin1String(name));
    if (!found)
        qFatal("the style dialog has no %s", name);
    return found;
}

// A box and its sample share a stem: the key lineGoalHome reads the label lineGoalHomeSample. The
// joined QByteArray lives to the end of the full expression, so the pointer from constData() holds
// during the call.
QString sample(const QWidget &dialog, const char *key) {
    return child<QLabel>(dialog, (QByteArray(key) + "Sample").constData())->text();
}

// Chooses a style in the dialog's list, as the operator does.
void chooseStyle(QWidget &dialog, StyleChoice choice) {
    // The cast relies on the combo box listing its entries in the order of StyleChoice's values.
    // An entry put in between would make the later choices pick the wrong style.
    child<QComboBox>(dialog, "style")->setCurrentIndex(static_cast<int>(choice));
}

// What of `text` a room of `room` cuts off when the text is wrapped to its width, or nothing
// when the room holds it whole.
QString cutOff(const QFontMetrics &metrics, const QString &text, const QSize &room) {
    const QRect needed = metrics.boundingRect(QRect(QPoint(0, 0), QSize(room.width(), INT_MAX)),
                                              Qt::TextWordWrap, text);
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return QString();
    return QStringLiteral("「%1」needs %2 x %3, has %4 x %5")
        .arg(text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// Whether `part` of `view` lies within the view's width.
bool withinWidth(const QRect &part, const QWidget &view) {
    return part.left() >= 0 && part.right() < view.width();
}

} // namespace

class LineStyleDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void builtInStylesAreShown();
    void ownTemplatesAreEdited();
    void unknownFieldCannotBeKept();
    void fieldsAreInsertedAtTheCursor();
    void longPasteIsRefused_data();
    void longPasteIsRefused();
    void wholeOnTheScreen_data();
    void wholeOnTheScreen();
    void windowKeepsTheChosenStyle();
    void cancelChangesNothing();

private:
    // Declared before the dialog, so that destruction in reverse order also takes the dialog down
    // first.
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<LineStyleDialog> m_dialog;
};

void LineStyleDialogTest::init() {
    m_settings = std::make_unique<TemporarySettings>();
    m_dialog = std::make_unique<LineStyleDialog>(LineStyles());
    // isVisible() holds only while the parents are shown too, and the tests move the focus between
    // boxes, so the dialog has to be up before they begin.
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

// A test may have emptied m_dialog already; reset() on an empty pointer does nothing.
void LineStyleDialogTest::cleanup() {
    m_dialog.reset();
    m_settings.reset();
}

// The built-in styles show their templates as they are, with the sample match's lines.
void LineStyleDialogTest::builtInStylesAreShown() {
    const LineStyleDialog &dialog = *m_dialog;
    auto *goal = child<QLineEdit>(dialog, "lineGoalHome");
    COMPARE_TEXT(goal->text(), writtenStyle().text(LineKind::GoalHome));
    QVERIFY(goal->isReadOnly());
    QVERIFY(!child<QPushButton>(dialog, "copyBulletin")->isEnabled());
    COMPARE_TEXT(sample(dialog, "lineGoalHome"),
                 QStringLiteral("1st  23:41  みなとFC  FW 9 斉藤　陸  ゴ\uFF5Eル\uFF01"));

    chooseStyle(*m_dialog, StyleChoice::Bulletin);
    COMPARE_TEXT(goal->text(), bulletinStyle().text(LineKind::GoalHome));
    COMPARE_TEXT(sample(dialog, "lineGoalHome"),
                 QStringLiteral("前半24分  みなとFC  FW 9 斉藤　陸  ゴール\uFF01（1-0）"));
    // The IN extends the sample's OUT as the style writes it.
    COMPARE_TEXT(sample(dialog, "lineSubIn"),
                 QStringLiteral("後半13分  みなとFC  交代  OUT 木下　蒼→IN 高田　翔"));
    COMPARE_TEXT(sample(dialog, "lineTimeUp"),
                 QStringLiteral("試合終了  みなとFC 2-2（PK 4-3） やまびこSC"));
    QVERIFY(sample(dialog, "lineFullTime").contains(QStringLiteral("（OG 前半41分）")));
    QVERIFY(child<QPushButton>(dialog, "ok")->isEnabled());
    QCOMPARE(m_dialog->styles().chosen, StyleChoice::Bulletin);
}

// The own style starts from either built-in one, and each box's sample follows the typing.
void LineStyleDialogTest::ownTemplatesAreEdited() {
    chooseStyle(*m_dialog, StyleChoice::Own);
    QTest::mouseClick(child<QPushButton>(*m_dialog, "copyBulletin"), Qt::LeftButton);
    auto *goal = child<QLineEdit>(*m_dialog, "lineGoalHome");
    QVERIFY(!goal->isReadOnly());
    COMPARE_TEXT(goal->text(), bulletinStyle().text(LineKind::GoalHome));

    // Japanese comes in as an input method commits it.
    goal->setFocus();
    goal->selectAll();
    goal->insert(QStringLiteral("{分} {選手}"));
    COMPARE_TEXT(sample(*m_dialog, "lineGoalHome"), QStringLiteral("前半24分 FW 9 斉藤　陸"));
    goal->insert(QStringLiteral(" {背番号}番{名前}（{ポジション}） 先制！"));
    COMPARE_TEXT(sample(*m_dialog, "lineGoalHome"),
                 QStringLiteral("前半24分 FW 9 斉藤　陸 9番斉藤　陸（FW） 先制！"));

    auto *post = child<QPlainTextEdit>(*m_dialog, "lineHalfTime");
    post->setFocus();
    post->moveCursor(QTextCursor::End);
    QTest::keyClick(post, Qt::Key_Return);
    post->insertPlainText(QStringLiteral("#実況"));
    QVERIFY(sample(*m_dialog, "lineHalfTime").endsWith(QStringLiteral("\n#実況")));

    // Another style chosen on the way keeps the own templates.
    chooseStyle(*m_dialog, StyleChoice::Written);
    chooseStyle(*m_dialog, StyleChoice::Own);
    COMPARE_TEXT(goal->text(),
                 QStringLiteral("{分} {選手} {背番号}番{名前}（{ポジション}） 先制！"));
    QTest::mouseClick(child<QPushButton>(*m_dialog, "ok"), Qt::LeftButton);
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    const LineStyles kept = m_dialog->styles();
    QCOMPARE(kept.chosen, StyleChoice::Own);
    COMPARE_TEXT(kept.own.text(LineKind::GoalHome),
                 QStringLiteral("{分} {選手} {背番号}番{名前}（{ポジション}） 先制！"));
    COMPARE_TEXT(kept.own.text(LineKind::PeriodEnd),
                 bulletinStyle().text(LineKind::PeriodEnd) + QStringLiteral("\r\n#実況"));
    COMPARE_TEXT(kept.own.text(LineKind::RedCard), bulletinStyle().text(LineKind::RedCard));
}

// A template that names an unknown field is named, with the field, and OK waits until it is
// put right, whichever style is chosen meanwhile.
void LineStyleDialogTest::unknownFieldCannotBeKept() {
    chooseStyle(*m_dialog, StyleChoice::Own);
    auto *red = child<QLineEdit>(*m_dialog, "lineRedCard");
    red->setFocus();
    red->end(false);
    red->insert(QStringLiteral("{選手名}"));
    auto *problem = child<QLabel>(*m_dialog, "lineRedCardProblem");
    QVERIFY(problem->isVisible());
    COMPARE_TEXT(problem->text(), QStringLiteral("「{選手名}」という項目はありません。"));
    auto *ok = child<QPushButton>(*m_dialog, "ok");
    QVERIFY(!ok->isEnabled());
    auto *summary = child<QLabel>(*m_dialog, "summary");
    QVERIFY(summary->text().contains(QStringLiteral("「赤紙」")));
    QVERIFY(summary->text().contains(QStringLiteral("{選手名}")));

    chooseStyle(*m_dialog, StyleChoice::Bulletin);
    QVERIFY(!ok->isEnabled());
    chooseStyle(*m_dialog, StyleChoice::Own);
    red->setFocus();
    red->end(false);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(red, Qt::Key_Backspace);
    QVERIFY(problem->isHidden());
    QVERIFY(summary->isHidden());
    QVERIFY(ok->isEnabled());
}

// The list offers the fields of the box with the cursor, and puts one in where the cursor is.
void LineStyleDialogTest::fieldsAreInsertedAtTheCursor() {
    chooseStyle(*m_dialog, StyleChoice::Own);
    auto *in = child<QLineEdit>(*m_dialog, "lineSubIn");
    // The list follows the box that has the focus, so the focus is set before the list is read.
    in->setFocus();
    in->home(false);
    auto *fields = child<QListWidget>(*m_dialog, "fields");
    QStringList offered;
    for (int i = 0; i < fields->count(); ++i)
        offered << fields->item(i)->data(Qt::UserRole).toString();
    QCOMPARE(offered, templateInfo(LineKind::SubIn).fields);

    fields->setCurrentRow(int(offered.indexOf(QStringLiteral("退く選手"))));
    QTest::mouseClick(child<QPushButton>(*m_dialog, "insertField"), Qt::LeftButton);
    COMPARE_TEXT(in->text(), QStringLiteral("{退く選手}") + writtenStyle().text(LineKind::SubIn));
    // Clicking the button must leave the focus in the box, so that typing goes on there.
    QCOMPARE(QApplication::focusWidget(), in);

    // The corner kick's box offers no field of the IN.
    child<QLineEdit>(*m_dialog, "lineCornerKick")->setFocus();
    QCOMPARE(fields->count(), templateInfo(LineKind::CornerKick).fields.size());
}

void LineStyleDialogTest::longPasteIsRefused_data() {
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<int>("pasted");
    QTest::addColumn<int>("kept"); // what the box holds of it
    QTest::addColumn<QString>("told");
    QTest::newRow("a line, beyond what its box takes")
        << QByteArray("lineGoalHome") << 40000 << TemplateLengthLimit + 1
        << QStringLiteral("貼り付けた文字がそれより長ければ、残りは入っていません");
    QTest::newRow("a line, one past the limit")
        << QByteArray("lineGoalHome") << TemplateLengthLimit + 1 << TemplateLengthLimit + 1
        << QStringLiteral("文面が長すぎます");
    QTest::newRow("a post of a mebibyte") << QByteArray("lineFullTime") << 1024 * 1024
                                          << 1024 * 1024 << QStringLiteral("文面が長すぎます");
}

// A paste longer than a template may be is refused, in the box's own words where the box cut it,
// with no sample composed from it, and OK waits.
void LineStyleDialogTest::longPasteIsRefused() {
    QFETCH(QByteArray, box);
    QFETCH(int, pasted);
    QFETCH(int, kept);
    QFETCH(QString, told);
    chooseStyle(*m_dialog, StyleChoice::Own);
    QGuiApplication::clipboard()->setText(QString(pasted, u'{'));
    QWidget *target = child<QWidget>(*m_dialog, box.constData());
    target->setFocus();
    if (auto *line = qobject_cast<QLineEdit *>(target)) {
        line->selectAll();
        line->paste();
        QCOMPARE(line->text().size(), kept);
    } else {
        auto *post = static_cast<QPlainTextEdit *>(target);
        post->selectAll();
        post->paste();
        QCOMPARE(post->document()->characterCount() - 1, kept);
    }
    auto *problem = child<QLabel>(*m_dialog, (box + "Problem").constData());
    QVERIFY(problem->isVisible());
    QVERIFY2(problem->text().contains(told), qPrintable(problem->text()));
    QCOMPARE(sample(*m_dialog, box.constData()), QString());
    QVERIFY(!child<QPushButton>(*m_dialog, "ok")->isEnabled());
}

void LineStyleDialogTest::wholeOnTheScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("scaleFactor");
    QTest::newRow("1366x768 at 150%") << QSize(1366, 768) << 150 << false;
    // A work area below a taskbar of Windows 11's height.
    QTest::newRow("1366x696 at 150%") << QSize(1366, 696) << 150 << false;
    QTest::newRow("1366x768 at QT_SCALE_FACTOR 1.5") << QSize(1366, 768) << 150 << true;
    QTest::newRow("1920x1080 at 100%") << QSize(1920, 1080) << 100 << false;
}

// On a laptop's screen at 150 % as on a larger one, the dialog lies inside the screen, each
// sample of both built-in styles shows its whole text, wrapped, within the templates' width, and
// each field offered for each template shows its whole description: nothing to scroll aside for.
void LineStyleDialogTest::wholeOnTheScreen() {
    QFETCH(QSize, screen);
    QFETCH(int, scale);
    QFETCH(bool, scaleFactor);
    if (!onItsOwnScreen()) {
        QString output;
        QVERIFY2(passesOnItsOwnScreen(screen, scale, scaleFactor, &output), qPrintable(output));
        return;
    }
    const QRect area = m_dialog->screen()->availableGeometry();
    QVERIFY2(area.contains(m_dialog->frameGeometry()),
             qPrintable(QStringLiteral("the dialog is %1 x %2 on a screen of %3 x %4")
                            .arg(m_dialog->frameGeometry().width())
                            .arg(m_dialog->frameGeometry().height())
                            .arg(area.width())
                            .arg(area.height())));
    auto *templates = child<QScrollArea>(*m_dialog, "templates");
    for (StyleChoice choice : {StyleChoice::Written, StyleChoice::Bulletin}) {
        chooseStyle(*m_dialog, choice);
        QCoreApplication::processEvents(); // the layouts follow the new samples
        QCOMPARE(templates->horizontalScrollBar()->maximum(), 0); // nothing to scroll aside for
        for (const LineTemplateInfo &info : lineTemplates()) {
            const auto *sample =
                child<QLabel>(*m_dialog, (QByteArray(info.key.data()) + "Sample").constData());
            const QRect shown(sample->mapTo(templates->viewport(), QPoint(0, 0)), sample->size());
            QVERIFY2(withinWidth(shown, *templates->viewport()), info.key.data());
            const QRect room = sample->contentsRect().adjusted(sample->indent(), 0, 0, 0);
            const QString cut = cutOff(sample->fontMetrics(), sample->text(), room.size());
            QVERIFY2(cut.isEmpty(), qPrintable(info.label + u' ' + cut));
        }
    }

    auto *fields = child<QListWidget>(*m_dialog, "fields");
    // The room the list's items draw their text in, inside the margins of their frames.
    const int margin =
        fields->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, fields) + 1;
    for (const LineTemplateInfo &info : lineTemplates()) {
        child<QWidget>(*m_dialog, info.key.data())->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(fields->count(), info.fields.size());
        for (int i = 0; i < fields->count(); ++i) {
            const QRect item = fields->visualItemRect(fields->item(i));
            QVERIFY2(withinWidth(item, *fields->viewport()), qPrintable(fields->item(i)->text()));
            const QString cut = cutOff(fields->fontMetrics(), fields->item(i)->text(),
                                       item.size() - QSize(2 * margin, 0));
            QVERIFY2(cut.isEmpty(), qPrintable(info.label + u' ' + cut));
        }
    }
}

// Through the window: the style kept goes to the settings file, composes the next line, and is
// the style of the next start.
void LineStyleDialogTest::windowKeepsTheChosenStyle() {
    m_dialog.reset();
    ConsoleFixture console;
    QVERIFY(console.start(23, 41));
    console.dialogs.dialogAnswers.enqueue([](QDialog &dialog) {
        chooseStyle(dialog, StyleChoice::Bulletin);
        QTest::mouseClick(child<QPushButton>(dialog, "ok"), Qt::LeftButton);
        return dialog.result() == QDialog::Accepted;
    });
    console.find<QAction>(QStringLiteral("lineStyle"))->trigger();
    QCOMPARE(console.dialogs.dialogsRun, QStringList{"lineStyle"});
    QCOMPARE(console.dialogs.messages, QStringList());

    MatchSheet &sheet = console.sheet();
    sheet.home.names[TeamRow]->setText(QStringLiteral("みなとFC"));
    sheet.home.names[5]->setText(QStringLiteral("斉藤　陸"));
    console.chooseKind(EventKind::Goal);
    console.click(console.playerButton(Side::Home, 5));
    COMPARE_TEXT(ConsoleFixture::clipboardText(),
                 QStringLiteral("前半24分  みなとFC  斉藤　陸  ゴール\uFF01（1-0）"));
    QCOMPARE(qtSettings().value(QStringLiteral("lineStyle")).toString(), QStringLiteral("report"));
    // The style is no step of the match.
    QCOMPARE(console.window->undoStack().count(), 1);

    ConsoleFixture next;
    QCOMPARE(next.window->lineStyles().chosen, StyleChoice::Bulletin);
}

void LineStyleDialogTest::cancelChangesNothing() {
    m_dialog.reset();
    ConsoleFixture console;
    console.dialogs.dialogAnswers.enqueue([](QDialog &dialog) {
        chooseStyle(dialog, StyleChoice::Bulletin);
        return false;
    });
    console.find<QAction>(QStringLiteral("lineStyle"))->trigger();
    QCOMPARE(console.window->lineStyles().chosen, StyleChoice::Written);
    QVERIFY(!qtSettings().contains(QStringLiteral("lineStyle")));
}

QTEST_MAIN(LineStyleDialogTest)
#include "tst_line_style_dialog.moc"
