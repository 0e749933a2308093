#include "common/app/app_setup.h"
#include "common/controls/control_place.h"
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

#include <cmath>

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
// room or in its middle), stay inside the room, where the style cuts them off. At a scaling such
// as 150 % the room's edges fall inside device pixels: the glyphs must keep clear of those.
bool inkInside(QWidget *control, const QString &caption, const QRect &room) {
    const QFontMetricsF metrics(control->font(), control);
    const auto *label = qobject_cast<QLabel *>(control);
    const bool top = label && label->alignment() & Qt::AlignTop;
    const qreal lineTop = top ? room.top() : room.top() + (room.height() - metrics.height()) / 2;
    const QRectF ink = metrics.tightBoundingRect(caption).translated(0, lineTop + metrics.ascent());
    const qreal ratio = control->devicePixelRatioF();
    const qreal edge = ratio == std::floor(ratio) ? 0 : 1 / ratio;
    return ink.top() >= room.top() + edge && ink.bottom() <= room.top() + room.height() - edge;
}

// How a control cuts its text, if it does: a caption or cell text wider than its room, a text box
// whose line is taller than its room, a caption taller than its room whose glyphs pass the
// room's top or bottom.
struct Cut {
    bool wide = false;
    bool tall = false;
    QString seen;
};

Cut cutOf(QWidget *control) {
    // The text's advance and a caption's line to the fraction of a pixel, as the style draws
    // them; a text box's line in whole pixels, as QLineEdit lays it out.
    const QRect room = textRoom(control);
    const QString text = shownText(control);
    const QFontMetricsF metrics(control->font(), control);
    const bool box = qobject_cast<QLineEdit *>(control);
    const QSizeF needed(metrics.horizontalAdvance(text),
                        box ? control->fontMetrics().height() : metrics.height());
    Cut cut;
    cut.wide = needed.width() > room.width();
    // The style cuts a line taller than the room at its edges, so that a box loses its line's
    // top and bottom, and a caption what of its glyphs passes them.
    cut.tall = needed.height() > room.height() && (box || !inkInside(control, text, room));
    cut.seen = QStringLiteral("%1 「%2」: %3 x %4 px in %5 x %6 px")
                   .arg(control->objectName(), text)
                   .arg(needed.width())
                   .arg(needed.height())
                   .arg(room.width())
                   .arg(room.height());
    return cut;
}

// Every button, option, label and text box of `window` that cuts its text. A combo box's text is
// its line edit's.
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
        if (const Cut cut = cutOf(control); cut.wide || cut.tall)
            found.append(cut.seen);
    }
    return found;
}

// The buttons of `window` that are drawn smaller than the buttons alike (of one class and one
// height in the layout) although their captions would not be cut at the others' size: a caption
// too wide for its button is made smaller, and one with Latin letters, whose descenders reach
// below the Japanese, where they would be cut; a caption in Japanese is as large as the others.
QStringList unevenCaptions(QWidget *window) {
    QMap<QPair<QString, int>, QList<QAbstractButton *>> alike;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        const std::optional<TwipsRect> place = placeOf(button);
        if (place && button->isVisibleTo(window))
            alike[{QString::fromLatin1(button->metaObject()->className()), place->height}].append(
                button);
    }
    QStringList found;
    for (const QList<QAbstractButton *> &buttons : std::as_const(alike)) {
        qreal shared = 0;
        for (QAbstractButton *button : buttons)
            shared = qMax(shared, button->font().pointSizeF());
        for (QAbstractButton *button : buttons) {
            const QFont own = button->font();
            if (own.pointSizeF() == shared)
                continue;
            QFont larger = own;
            larger.setPointSizeF(shared);
            button->setFont(larger);
            const Cut cut = cutOf(button);
            button->setFont(own);
            const bool latin =
                std::any_of(button->text().cbegin(), button->text().cend(),
                            [](QChar c) { return c.script() == QChar::Script_Latin; });
            if (!cut.wide && !(cut.tall && latin))
                found.append(QStringLiteral("%1 「%2」 at %3 pt beside %4 pt")
                                 .arg(button->objectName(), button->text())
                                 .arg(own.pointSizeF())
                                 .arg(shared));
        }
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
        windowsFontsAndZooms();
    }

    void everyTextFitsItsControl() {
        const std::unique_ptr<QMainWindow> window = windowOfTheRow();
        QVERIFY(window);
        const QStringList cut = cutTexts(window.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    void buttonsAlikeShareOneSize_data() {
        windowsFontsAndZooms();
    }

    void buttonsAlikeShareOneSize() {
        const std::unique_ptr<QMainWindow> window = windowOfTheRow();
        QVERIFY(window);
        const QStringList uneven = unevenCaptions(window.get());
        QVERIFY2(uneven.isEmpty(), qPrintable(uneven.join(QStringLiteral("; "))));
    }

private:
    // Both windows, in the programs' own font and the tall one, at every zoom they can take.
    void windowsFontsAndZooms() {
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

    // The window of the data row (Kicktalk or Rosterpad), shown in its font (the programs' own
    // where the row names none) and zoomed as it says, Kicktalk with the widest texts of a match
    // in its small cells.
    std::unique_ptr<QMainWindow> windowOfTheRow() {
        QFETCH(bool, console);
        QFETCH(QString, family);
        QFETCH(int, zoom);
        if (!family.isEmpty()) {
            QFont font = m_programsFont;
            font.setFamilies({family});
            QApplication::setFont(font);
        }
        std::unique_ptr<QMainWindow> window;
        if (console)
            window = std::make_unique<ConsoleWindow>(&m_dialogs);
        else
            window = std::make_unique<RosterWindow>(&m_dialogs);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        window->findChild<WindowZoom *>()->showAt(zoom);
        if (console)
            fillSmallCells(static_cast<ConsoleWindow &>(*window));
        return window;
    }

    QFont m_programsFont;
    TemporarySettings m_settings;
    ScriptedDialogs m_dialogs;
};

QTEST_MAIN(CaptionsTest)
#include "tst_captions.moc"
