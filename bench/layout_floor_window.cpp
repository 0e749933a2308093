#include "bench/layout_floor_window.h"

#include "common/control_place.h"
#include "common/text_room.h"
#include "console/console_layout.h"
#include "console/console_look.h"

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

QLineEdit *textBox(QWidget *area, const ControlPlace &place, Qt::Alignment alignment,
                   const QString &text = QString()) {
    auto *box = new QLineEdit(text, area);
    putInPlace(box, place);
    box->setAlignment(alignment | Qt::AlignVCenter);
    return box;
}

QPushButton *button(QWidget *area, const ControlPlace &place) {
    auto *b = new QPushButton(place.caption, area);
    putInPlace(b, place);
    b->setAutoDefault(false);
    return b;
}

QLabel *label(QWidget *area, const ControlPlace &place, Qt::Alignment alignment = Qt::AlignLeft) {
    auto *l = new QLabel(place.caption, area);
    putInPlace(l, place);
    l->setAlignment(alignment | Qt::AlignTop);
    return l;
}

// A score as the console shows it at start-up, in the console's score font.
void score(QWidget *area, const ControlPlace &place) {
    QLabel *l = label(area, place, Qt::AlignHCenter);
    l->setText(QStringLiteral("0"));
    l->setFont(scoreFont());
}

void buildTopStrip(QWidget *area) {
    button(area, Layout::HomeLoad);
    textBox(area, Layout::HomeTeam, Qt::AlignLeft);
    auto *bar = new QProgressBar(area);
    putInPlace(bar, Layout::Bar);
    bar->setValue(0);
    bar->setTextVisible(false);
    score(area, Layout::HomeScore);
    auto *period = new QComboBox(area);
    putInPlace(period, Layout::Period);
    period->setEditable(true);
    period->setEditText(QStringLiteral("1st"));
    keepTextWhole(textBox(area, Layout::Clock, Qt::AlignRight, QStringLiteral("0:00")));
    score(area, Layout::AwayScore);
    textBox(area, Layout::AwayTeam, Qt::AlignLeft);
    button(area, Layout::AwayLoad);
}

// Gives back the first home player's button, which holds the focus at start-up.
QPushButton *buildPlayerRows(QWidget *area) {
    QPushButton *first = nullptr;
    for (int i = 0; i < Layout::PlayerRows; ++i) {
        textBox(area, {Layout::HomeGoals, i}, Qt::AlignRight);
        textBox(area, {Layout::HomeYellows, i}, Qt::AlignRight);
        QPushButton *home = button(area, {Layout::HomeButtons, i});
        first = first ? first : home;
        textBox(area, {Layout::HomeNames, i}, Qt::AlignLeft);
        textBox(area, {Layout::AwayNames, i}, Qt::AlignRight);
        button(area, {Layout::AwayButtons, i});
        textBox(area, {Layout::AwayGoals, i}, Qt::AlignRight);
        textBox(area, {Layout::AwayYellows, i}, Qt::AlignRight);
    }
    return first;
}

void buildManagerRow(QWidget *area) {
    label(area, Layout::ManagerGoalsHead, Qt::AlignHCenter);
    label(area, Layout::ManagerYellowsHead);
    button(area, Layout::HomeManagerButton);
    textBox(area, Layout::HomeManager, Qt::AlignLeft);
    label(area, Layout::ManagerLabel, Qt::AlignHCenter);
    textBox(area, Layout::AwayManager, Qt::AlignRight);
    button(area, Layout::AwayManagerButton);
    label(area, Layout::AwayGoalsHead);
    label(area, Layout::AwayYellowsHead);
}

void buildMiddleColumn(QWidget *area) {
    button(area, Layout::KickOff);
    for (const Layout::LaidOption &laid : Layout::Options) {
        const ControlPlace place(laid.control);
        putInPlace(new QRadioButton(place.caption, area), place);
    }
    button(area, Layout::Cheer);
    button(area, Layout::NearMiss);
    button(area, Layout::Status);
    button(area, Layout::TimeUp);
}

void buildReportBox(QWidget *area) {
    auto *report = new QPlainTextEdit(area);
    putInPlace(report, Layout::Report);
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
    first->setFocus();
}
