#include "console/post_length_corner.h"

#include "console/lines/match_minute.h"
#include "console/lines/sheet_lines.h"
#include "console/match_sheet.h"
#include "console/story/match_story.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>

PostLengthCorner::PostLengthCorner(const MatchSheet &sheet, QMenuBar *bar)
    : QWidget(bar)
    , m_sheet(sheet)
    , m_bar(bar)
    , m_tally(new QLabel(this))
    , m_length(new QLabel(this)) {
    setObjectName(QStringLiteral("postCorner"));
    m_tally->setObjectName(QStringLiteral("shootOutTally"));
    m_length->setObjectName(QStringLiteral("postLength"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setSpacing(12);
    layout->addWidget(m_tally);
    layout->addWidget(m_length);
    // A paste or an operation changes the report box in several steps; it is counted once.
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(0);
    connect(&m_refresh, &QTimer::timeout, this, &PostLengthCorner::refresh);
    connect(sheet.report, &QPlainTextEdit::textChanged, this, &PostLengthCorner::refreshSoon);
    connect(sheet.period, &QComboBox::currentTextChanged, this, &PostLengthCorner::refreshSoon);
    refresh();
}

void PostLengthCorner::setService(PostService service) {
    m_service = service;
    refresh();
}

void PostLengthCorner::refreshSoon() {
    m_refresh.start();
}

void PostLengthCorner::refresh() {
    showLength();
    showTally();
    placeAgain();
}

void PostLengthCorner::showLength() {
    const ServiceRule &rule = serviceRule(m_service);
    const int length = postLength(m_sheet.reportText(), rule.counting);
    const bool over = rule.limit && length > *rule.limit;
    m_length->setText(rule.limit
                          ? QStringLiteral("%1 %2/%3").arg(rule.name).arg(length).arg(*rule.limit)
                          : QStringLiteral("%1 %2").arg(rule.name).arg(length));
    // The corner's own colours, as the menu bar gives them; a label there draws its text with
    // the role the bar's background calls for (ButtonText), not with WindowText.
    QPalette colours = palette();
    if (over)
        colours.setColor(m_length->foregroundRole(), Qt::red);
    m_length->setPalette(colours);
    QFont font = m_length->font();
    font.setBold(over);
    m_length->setFont(font);
}

void PostLengthCorner::showTally() {
    const bool shootOut = isShootOut(m_sheet.periodText());
    m_tally->setVisible(shootOut);
    if (shootOut) {
        const ShootOutTally tally = shootOutTally(sheetStory(m_sheet)).value_or(ShootOutTally());
        m_tally->setText(QStringLiteral("PK戦 %1-%2").arg(tally.home).arg(tally.away));
    }
}

// The menu bar gives its corner the width of its size hint only when the corner is set, shown
// or hidden, or the bar resized; it keeps that width as the texts grow. Set again, the corner
// is placed anew by the hint it has now.
void PostLengthCorner::placeAgain() {
    const QSize hint = sizeHint();
    if (hint == m_placedSize)
        return;
    m_placedSize = hint;
    m_bar->setCornerWidget(this, Qt::TopRightCorner);
}
