#include "console/post_length_corner.h"

#include "console/lines/match_minute.h"
#include "console/lines/sheet_lines.h"
#include "console/match_sheet.h"
#include "console/story/match_story.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>

PostLengthCorner::PostLengthCorner(const MatchSheet &sheet, QWidget *parent)
    : QWidget(parent)
    , m_sheet(sheet)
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
    const ServiceRule &rule = serviceRule(m_service);
    const int length = postLength(m_sheet.reportText(), rule.counting);
    const bool over = rule.limit && length > *rule.limit;
    m_length->setText(rule.limit
                          ? QStringLiteral("%1 %2/%3").arg(rule.name).arg(length).arg(*rule.limit)
                          : QStringLiteral("%1 %2").arg(rule.name).arg(length));
    QPalette colours = palette(); // the corner's own, as the menu bar gives it
    if (over)
        colours.setColor(QPalette::WindowText, Qt::red);
    m_length->setPalette(colours);
    QFont font = m_length->font();
    font.setBold(over);
    m_length->setFont(font);

    const bool shootOut = isShootOut(m_sheet.periodText());
    m_tally->setVisible(shootOut);
    if (shootOut) {
        const ShootOutTally tally = shootOutTally(sheetStory(m_sheet)).value_or(ShootOutTally());
        m_tally->setText(QStringLiteral("PK戦 %1-%2").arg(tally.home).arg(tally.away));
    }
}
