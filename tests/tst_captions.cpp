#include "common/app/app_setup.h"
#include "common/layout/zoom_fit.h"
#include "common/look/window_zoom.h"
#include "console/console_layout.h"
#include "console/console_window.h"
#include "rosterpad/roster_layout.h"
#include "rosterpad/roster_window.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temporary_settings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QtTest>

namespace {

// A system UI font taller than IPAPGothic, as Windows' Yu Gothic UI is, with the full-width
// punctuation of a CJK font.
const QString TallFont = QStringLiteral("Noto Sans CJK JP");

// The rectangle a line edit draws its text in, and cuts it at: inside its frame and text
// margins, less the margin QLineEdit keeps on either side.
QRect lineEditRoom(QLineEdit *box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    return contents.marginsRemoved(box->textMargins()).adjusted(2, 0, -2, 0);
}

// The room a control's text has, where the style draws it and cuts it off: inside the button's
// frame, beside the option's round mark, inside the label's margins, inside the text box.
QRect textRoom(QWidget *control) {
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
    if (auto *box = qobject_cast<QLineEdit *>(control))
        return lineEditRoom(box);
    return control->contentsRect();
}

QString shownText(QWidget *control) {
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    return qobject_cast<QLineEdit *>(control)->text();
}

// Whether a caption's glyphs, drawn as the style draws a caption (one line at the top of its
// room or in its middle), stay inside the room, where the style cuts them off.
bool inkInside(QWidget *control, const QString &caption, const QRect &room) {
    const QFontMetricsF metrics(control->font(), control);
    const auto *label = qobject_cast<QLabel *>(control);
    const bool top = label && label->alignment() & Qt::AlignTop;
    const qreal lineTop = top ? room.top() : room.top() + (room.height() - metrics.height()) / 2;
    const QRectF ink = metrics.tightBoundingRect(caption).translated(0, lineTop + metrics.ascent());
    return ink.top() >= room.top() && ink.bottom() <= room.top() + room.height();
}

// Every button, option, label and text box of `window` that cuts its text: a caption or cell
// text wider than its room, a text box whose line is taller than its room, a caption taller than
// its room whose glyphs pass the room's top or bottom. A combo box's text is its line edit's.
QStringList cutTexts(QWidget *window) {
    QStringList found;
    QList<QWidget *> controls;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        controls.append(button);
    for (QLabel *label : window->findChildren<QLabel *>())
        controls.append(label);
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        controls.append(box);
    for (QWidget *control : controls) {
        if (!control->isVisibleTo(window))
            continue;
        const QFontMetrics metrics = control->fontMetrics();
        const QRect room = textRoom(control);
        const QString text = shownText(control);
        const QSize needed(metrics.horizontalAdvance(text), metrics.height());
        // The style cuts a line taller than the room at its edges, so that a box loses its
        // line's top and bottom, and a caption what of its glyphs passes them.
        const bool cut = needed.height() > room.height() &&
                         (qobject_cast<QLineEdit *>(control) || !inkInside(control, text, room));
        if (needed.width() > room.width() || cut)
            found.append(QStringLiteral("%1 「%2」: %3 x %4 px in %5 x %6 px")
                             .arg(control->objectName(), text)
                             .arg(needed.width())
                             .arg(needed.height())
                             .arg(room.width())
                             .arg(room.height()));
    }
    return found;
}

// The widest texts of a match in the console's small cells.
void fillSmallCells(ConsoleWindow &console) {
    MatchSheet &sheet = console.sheet();
    for (Side side : {Side::Home, Side::Away}) {
        sheet.cells(side).goals[0]->setText(QStringLiteral("10"));
        sheet.cells(side).yellows[0]->setText(QStringLiteral("2"));
    }
    sheet.period->setEditText(QStringLiteral("Ex2nd"));
    // A second half kicked off by no one.
    console.clock().resumeFrom(QDateTime::currentDateTimeUtc().addSecs(-(103 * 60 + 9)));
}

} // namespace

// The texts of both windows, in the font the programs set up for themselves and in a taller
// system font, at every zoom a window can take.
class CaptionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        setUpApplication(*qApp, QStringLiteral("Kicktalk"));
#ifndef Q_OS_WIN
        QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("IPAPGothic"));
#endif
        m_programsFont = QApplication::font();
        QVERIFY2(QFontDatabase::addApplicationFont(QStringLiteral(TALL_FONT_FILE)) >= 0,
                 TALL_FONT_FILE);
        QFont tall = m_programsFont;
        tall.setFamilies({TallFont});
        QCOMPARE(QFontInfo(tall).family(), TallFont);
    }

    void cleanup() {
        QApplication::setFont(m_programsFont);
    }

    void everyTextFitsItsControl_data() {
        QTest::addColumn<bool>("console");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("zoom");
        QList<int> zooms(std::begin(Zoom::Steps), std::end(Zoom::Steps));
        zooms.append(QList<int>(std::begin(Zoom::Reduced), std::end(Zoom::Reduced)));
        const struct {
            const char *name;
            bool console;
            int smallest;
        } windows[] = {{"Kicktalk", true, KicktalkLayout::SmallestZoom},
                       {"Rosterpad", false, RosterpadLayout::SmallestZoom}};
        for (const auto &window : windows) {
            for (const QString &family : {QString(), TallFont}) {
                const QString font = family.isEmpty() ? QStringLiteral("own font") : family;
                for (int zoom : zooms) {
                    if (zoom >= window.smallest)
                        QTest::addRow("%s, %s, %d %%", window.name, qPrintable(font), zoom)
                            << window.console << family << zoom;
                }
            }
        }
    }

    void everyTextFitsItsControl() {
        QFETCH(bool, console);
        QFETCH(QString, family);
        QFETCH(int, zoom);
        if (!family.isEmpty()) {
            QFont font = m_programsFont;
            font.setFamilies({family});
            QApplication::setFont(font);
        }
        TemporarySettings settings;
        ScriptedDialogs dialogs;
        std::unique_ptr<QMainWindow> window;
        if (console)
            window = std::make_unique<ConsoleWindow>(&dialogs);
        else
            window = std::make_unique<RosterWindow>(&dialogs);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->findChild<WindowZoom *>()->showAt(zoom);
        if (console)
            fillSmallCells(static_cast<ConsoleWindow &>(*window));
        const QStringList cut = cutTexts(window.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

private:
    QFont m_programsFont;
};

QTEST_MAIN(CaptionsTest)
#include "tst_captions.moc"
