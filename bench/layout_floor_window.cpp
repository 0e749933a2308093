/*
 * Fills a main window with plain Qt widgets whose places and captions come from the console's
 * layout table. The constructor adds the menus first, then creates one client area and hands it to
 * the build functions, which work through it from the top strip down to the report box. They share
 * nothing but that area, the parent of what they create. The zoom comes last, once the menu it is
 * given and the controls it places exist.
 */
#include "bench/layout_floor_window.h"

#include "common/controls/control_place.h"
#include "common/controls/placed_controls.h"
#include "common/controls/text_room.h"
#include "console/console_layout.h"
#include "console/console_look.h"
#include "console/side_columns.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace Layout = KicktalkLayout;

namespace {

// A score as the console shows it at start-up, in the console's score font.
void score(QWidget *area, const ControlPlace &place) {
    QLabel *l = placedLabel(area, place, Qt::AlignHCenter);
    l->setText(QStringLiteral("0"));
    l->setFont(scoreFont());
}

void buildTopStrip(QWidget *area) {
    placedButton(area, Layout::HomeLoad);
    placedTextBox(area, Layout::HomeTeam, Qt::AlignLeft);
    auto *bar = new QProgressBar(area);
    putInPlace(bar, Layout::Bar);
    bar->setValue(0);
    bar->setTextVisible(false);
    score(area, Layout::HomeScore);
    auto *period = new QComboBox(area);
    putInPlace(period, Layout::Period);
    // Must come before the text is set: a combo box that is not editable has no line edit, and
    // setEditText() would do nothing.
    period->setEditable(true);
    period->setEditText(QStringLiteral("1st"));
    QLineEdit *clock = placedTextBox(area, Layout::Clock, Qt::AlignRight);
    clock->setText(QStringLiteral("0:00"));
    keepTextWhole(clock);
    score(area, Layout::AwayScore);
    placedTextBox(area, Layout::AwayTeam, Qt::AlignLeft);
    placedButton(area, Layout::AwayLoad);
}

// Gives back the first home player's button, which holds the focus at start-up.
QPushButton *buildPlayerRows(QWidget *area) {
    // These cells live only until the return and merely note the widgets; the button handed back
    // stays valid because the widget tree owns it.
    SideCells home;
    SideCells away;
    for (int row = 0; row < PlayerRows; ++row)
        buildPlayerRow(area, row, home, away);
    return home.buttons[0];
}

void buildManagerRow(QWidget *area) {
    placedLabel(area, Layout::ManagerGoalsHead, Qt::AlignHCenter);
    placedLabel(area, Layout::ManagerYellowsHead);
    placedButton(area, Layout::HomeManagerButton);
    placedTextBox(area, Layout::HomeManager, Qt::AlignLeft);
    placedLabel(area, Layout::ManagerLabel, Qt::AlignHCenter);
    placedTextBox(area, Layout::AwayManager, Qt::AlignRight);
    placedButton(area, Layout::AwayManagerButton);
    placedLabel(area, Layout::AwayGoalsHead);
    placedLabel(area, Layout::AwayYellowsHead);
}

void buildMiddleColumn(QWidget *area) {
    placedButton(area, Layout::KickOff);
    // Radio buttons under one parent exclude each other in Qt without a button group. The loop
    // checks none of them.
    for (const Layout::LaidOption &laid : Layout::Options) {
        const ControlPlace place(laid.control);
        putInPlace(new QRadioButton(place.caption, area), place);
    }
    placedButton(area, Layout::Cheer);
    placedButton(area, Layout::NearMiss);
    placedButton(area, Layout::Status);
    placedButton(area, Layout::TimeUp);
}

void buildReportBox(QWidget *area) {
    auto *report = new QPlainTextEdit(area);
    putInPlace(report, Layout::Report);
    // Keeps the bar drawn even while the box is empty, so it takes its share of the width from the
    // start.
    report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

} // namespace

LayoutFloorWindow::LayoutFloorWindow(QWidget *parent)
    : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Layout floor"));
    // The console's menu titles; their items are not drawn before a menu opens. The zoom adds
    // its own.
    for (const char *title : {"コントロール", "編集", "ヘルプ"})
        menuBar()->addMenu(QString::fromUtf8(title));
    // Takes the menu of the title added last, here the third, "ヘルプ". A title appended to that list
    // would receive the zoom's items instead.
    QMenu *help = menuBar()->actions().constLast()->menu();
    auto *area = new QWidget(this);
    setCentralWidget(area);
    buildTopStrip(area);
    QPushButton *first = buildPlayerRows(area);
    buildManagerRow(area);
    buildMiddleColumn(area);
    buildReportBox(area);

    // Places the window and its controls, and fits their fonts, as the console's zoom does.
    new WindowZoom(this, consoleZoomedLayout(), help);
    // The window is not shown yet, so Qt only remembers this button and gives it the focus when
    // the window becomes active.
    first->setFocus();
}
