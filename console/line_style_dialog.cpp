/*
 * Lets the user choose a line style and a post service, and edit the templates of the own style
 * with a live sample under each one. The dialog edits its own copy, m_styles; choosing a style or
 * copying one ends in showStyle(), which fills the boxes, while typing goes through
 * templateEdited() into m_styles.own. Both paths end in refresh(), which composes the samples
 * again from a fixed match and allows OK only while the own style has no problem. Focus entering a
 * template box makes it the current one, and that decides which fields are listed and where
 * insertField() puts them. m_rows, indexed by LineKind, ties box, sample and problem label
 * together, so buildTemplates() must run before the rest.
 */
#include "console/line_style_dialog.h"

#include "common/controls/box_text.h"
#include "common/look/work_area.h"
#include "common/text/line_breaks.h"
#include "console/lines/line_template.h"
#include "console/lines/match_minute.h"
#include "console/lines/sheet_lines.h"
#include "console/posts/match_posts.h"
#include "console/story/match_story.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using namespace LineField;

// The sample match the dialog shows every template with: みなとFC and やまびこSC, 2-2 after
// extra time, 4-3 in the shoot-out.
const QString SampleHome = QStringLiteral("みなとFC");
const QString SampleAway = QStringLiteral("やまびこSC");

// The sample's scorer, his value with a position and a number.
const QString SampleScorer = QStringLiteral("FW 9 斉藤　陸");

// Fields shared by the samples about one player. The minute is derived from period and clock
// rather than given, so the two cannot disagree; the player value is split by playerValueFields(),
// and Status passes an empty one.
LineFields samplePlayer(const QString &period, const QString &clock, const QString &player) {
    LineFields fields{{Period, period},
                      {Clock, clock},
                      {Minute, matchMinute(period, clock)},
                      {Team, SampleHome},
                      {Score, QStringLiteral("1-0")}};
    fields.insert(playerValueFields(player));
    return fields;
}

// The entries have to add up to the scores that sampleFields() states as plain text. Home has a
// goal and the away side's own goal, away a penalty and a goal: 2-2. Change an entry and those
// strings need changing too.
MatchStory sampleStory() {
    using K = StoryKind;
    const Side H = Side::Home;
    const Side A = Side::Away;
    StoryEntry substitution = storyEntry(K::Substitution, H, 1, QStringLiteral("木下　蒼"),
                                         QStringLiteral("2nd"), QStringLiteral("12:30"));
    substitution.onRow = 18;
    substitution.onName = QStringLiteral("高田　翔");
    MatchStory story{
        storyEntry(K::Goal, H, 5, SampleScorer, "1st", "23:41"),
        storyEntry(K::OwnGoal, A, 4, QStringLiteral("江口　拓"), "1st", "40:10"),
        storyEntry(K::YellowCard, A, 4, QStringLiteral("江口　拓"), "2nd", "2:10"),
        substitution,
        storyEntry(K::PenaltyGoal, A, 9, QStringLiteral("遠藤　瑞樹"), "2nd", "29:30"),
        storyEntry(K::Goal, A, 9, QStringLiteral("遠藤　瑞樹"), "2nd", "44:20"),
        storyEntry(K::PenaltyMiss, H, 5, SampleScorer, "2nd", "40:05"),
        storyEntry(K::RedCard, A, 7, QStringLiteral("近藤　遼"), "2nd", "46:00"),
    };
    // Four kicks each, kick 0 to 3: home scores all four, away scores 0 to 2 and misses 3, which
    // gives 4-3.
    for (int kick = 0; kick < 4; ++kick) {
        story.append(storyEntry(K::ShootOutScored, H, kick, QString(), "PK", "0:00"));
        story.append(storyEntry(kick < 3 ? K::ShootOutScored : K::ShootOutMissed, A, kick,
                                QString(), "PK", "0:00"));
    }
    return story;
}

// The story as it stood at half time.
MatchStory firstHalf(const MatchStory &story) {
    MatchStory half;
    for (const StoryEntry &entry : story) {
        // Keeps the goal at 23:41 and the own goal at 40:10, both counting for home, hence the 2-0
        // that the PeriodEnd sample passes along.
        if (entry.period == u"1st")
            half.append(entry);
    }
    return half;
}

// The fields of `kind` for the sample match; an IN extends the sample's OUT line `outLine`,
// and a second OUT in the same minute the substitution `substitutionLine`.
LineFields sampleFields(LineKind kind, const QString &outLine, const QString &substitutionLine) {
    const MatchScore score{SampleHome, SampleAway, QStringLiteral("2"), QStringLiteral("2")};
    switch (kind) {
    case LineKind::SubOut:
        return samplePlayer(QStringLiteral("2nd"), QStringLiteral("12:30"),
                            QStringLiteral("木下　蒼"));
    // The IN sample is ten seconds after the OUT at 12:30 and names the same player going off, so
    // that Report, the OUT line already composed, reads as its first half.
    case LineKind::SubIn: {
        LineFields fields = samplePlayer(QStringLiteral("2nd"), QStringLiteral("12:40"),
                                         QStringLiteral("高田　翔"));
        fields.insert(PlayerOff, QStringLiteral("木下　蒼"));
        fields.insert(Report, outLine);
        return fields;
    }
    // Takes the finished IN line as its report, so this sample depends on two other templates:
    // SubOut feeds SubIn, and SubIn feeds this one.
    case LineKind::SubOutTogether: {
        LineFields fields = samplePlayer(QStringLiteral("2nd"), QStringLiteral("12:50"),
                                         QStringLiteral("松本　蒼"));
        fields.insert(Report, substitutionLine);
        return fields;
    }
    case LineKind::AddedTime:
        return {{Period, QStringLiteral("1st")},
                {Clock, QStringLiteral("45:10")},
                {LastMinute, lastRegularMinute(QStringLiteral("1st"), QStringLiteral("45:10"))},
                {AddedMinutes, QStringLiteral("3")}};
    // Both kinds show the tally after a home kick taken at 2-2: a scored one makes it 3-2, a
    // missed one leaves 2-2.
    case LineKind::ShootOutScored:
    case LineKind::ShootOutMissed: {
        LineFields fields =
            samplePlayer(QStringLiteral("PK"), QStringLiteral("3:10"), SampleScorer);
        fields.insert(ShootOutHome,
                      kind == LineKind::ShootOutScored ? QStringLiteral("3") : QStringLiteral("2"));
        fields.insert(ShootOutAway, QStringLiteral("2"));
        return fields;
    }
    case LineKind::Status: {
        LineFields fields = scoreFields(score, sampleStory());
        // Inserted after the score fields, so where both sets hold a key, the value from
        // samplePlayer() is the one that stays.
        fields.insert(samplePlayer(QStringLiteral("2nd"), QStringLiteral("21:05"), QString()));
        return fields;
    }
    case LineKind::TimeUp:
        return scoreFields(score, sampleStory());
    case LineKind::PeriodEnd: {
        LineFields fields =
            postFields(firstHalf(sampleStory()),
                       {SampleHome, SampleAway, QStringLiteral("2"), QStringLiteral("0")}, {});
        // The dereference needs periodEndTitle() to know "1st"; a sample for another period must
        // use one that has a title.
        fields.insert(PeriodEnded, *periodEndTitle(QStringLiteral("1st")));
        return fields;
    }
    case LineKind::FullTime:
        return postFields(sampleStory(), score, {});
    // The remaining kinds are about a single player and share the scorer at 23:41 of the first
    // half.
    default:
        return samplePlayer(QStringLiteral("1st"), QStringLiteral("23:41"), SampleScorer);
    }
}

// Plain text also keeps the access letters working: a QLabel with a buddy honours "&" only in
// plain text. Samples have no buddy, so an "&" in them shows as typed.
QLabel *plainLabel(QWidget *parent, const QString &text = QString()) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // templates and samples may hold anything
    return label;
}

} // namespace

LineStyleDialog::LineStyleDialog(const LineStyles &styles, PostService service, QWidget *parent)
    : QDialog(parent)
    , m_styles(styles) {
    setObjectName(QStringLiteral("lineStyle"));
    setWindowTitle(QStringLiteral("文面の設定"));

    m_choice = new QComboBox(this);
    m_choice->setObjectName(QStringLiteral("style"));
    // The position in the box is cast to StyleChoice and back, so this order must follow the
    // enum's values.
    for (StyleChoice choice : {StyleChoice::Written, StyleChoice::Bulletin, StyleChoice::Own})
        m_choice->addItem(styleName(choice));
    m_choice->setCurrentIndex(static_cast<int>(m_styles.chosen));
    auto *choiceLabel = plainLabel(this, QStringLiteral("文面(&S)："));
    choiceLabel->setBuddy(m_choice);
    m_copyWritten =
        new QPushButton(QStringLiteral("「%1」を写す").arg(styleName(StyleChoice::Written)), this);
    m_copyWritten->setObjectName(QStringLiteral("copyWritten"));
    m_copyBulletin =
        new QPushButton(QStringLiteral("「%1」を写す").arg(styleName(StyleChoice::Bulletin)), this);
    m_copyBulletin->setObjectName(QStringLiteral("copyBulletin"));
    auto *top = new QHBoxLayout;
    top->addWidget(choiceLabel);
    top->addWidget(m_choice);
    top->addWidget(m_copyWritten);
    top->addWidget(m_copyBulletin);
    top->addStretch();
    m_service = new QComboBox(this);
    m_service->setObjectName(QStringLiteral("postService"));
    // Here too the index stands for the enum: serviceRules() has to list the services in the order
    // of PostService, or service() would give back the wrong one.
    for (const ServiceRule &rule : serviceRules())
        m_service->addItem(rule.name);
    m_service->setCurrentIndex(static_cast<int>(service));
    auto *serviceLabel = plainLabel(this, QStringLiteral("投稿先(&P)："));
    serviceLabel->setBuddy(m_service);
    top->addWidget(serviceLabel);
    top->addWidget(m_service);

    auto *hint = plainLabel(
        this, QStringLiteral("「{選手}」のように { } で囲んだ項目が、その時の文字になります。"
                             "「{」「}」そのものは「{{」「}}」と書きます。"
                             "自分の文面は「自分の文面」を選ぶと書き換えられます。"));
    hint->setWordWrap(true);

    auto *middle = new QHBoxLayout;
    middle->addWidget(buildTemplates(), 5);
    middle->addWidget(buildFieldList(), 2);

    m_summary = plainLabel(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("ok"));
    m_ok->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(hint);
    layout->addLayout(middle, 1);
    layout->addWidget(m_summary);
    layout->addWidget(buttons);
    // Room for a template and its sample side by side, within the screen.
    const QRect room = screen()->availableGeometry();
    // Nine tenths of the work area at most: 1280 by 720 gives 1152 by 648, while 1920 by 1080
    // stops at the fixed 1200 by 700.
    resize(qMin(1200, room.width() * 9 / 10), qMin(700, room.height() * 9 / 10));

    // Connected only after the first setCurrentIndex() and after all widgets exist, since
    // showStyle() touches the template boxes, the insert button, the summary and OK.
    connect(m_choice, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_styles.chosen = static_cast<StyleChoice>(index);
        showStyle();
    });
    connect(m_copyWritten, &QPushButton::clicked, this, [this] { copyIntoOwn(writtenStyle()); });
    connect(m_copyBulletin, &QPushButton::clicked, this, [this] { copyIntoOwn(bulletinStyle()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    offerFields(m_current);
    showStyle();
}

PostService LineStyleDialog::service() const {
    return static_cast<PostService>(m_service->currentIndex());
}

// Builds three grid rows for each template, below the heading in row 0: the box, its sample, its
// problem. The first template takes rows 1 to 3, the second 4 to 6.
QWidget *LineStyleDialog::buildTemplates() {
    auto *area = new QWidget;
    auto *grid = new QGridLayout(area);
    grid->addWidget(plainLabel(area, QStringLiteral("行")), 0, 0);
    grid->addWidget(plainLabel(area, QStringLiteral("文面（その下に見本）")), 0, 1);
    int gridRow = 1;
    for (const LineTemplateInfo &info : lineTemplates()) {
        // The numeric value of the kind is the index, here and wherever a row is looked up, so
        // m_rows must have room for the highest LineKind.
        Row &row = m_rows[static_cast<int>(info.kind)];
        if (info.severalLines) {
            auto *box = new QPlainTextEdit(area);
            // Tab moves on to the next box as it does in the one-line boxes, instead of being
            // typed into the template.
            box->setTabChangesFocus(true);
            box->setLineWrapMode(QPlainTextEdit::NoWrap);
            box->setFixedHeight(box->fontMetrics().lineSpacing() * 6);
            // The signal also fires when the program sets the text; templateEdited() tells the two
            // apart by m_showing.
            connect(box, &QPlainTextEdit::textChanged, this,
                    [this, kind = info.kind] { templateEdited(kind); });
            row.box = box;
        } else {
            auto *box = new QLineEdit(area);
            // One past the longest template, so that a longer paste is refused, not cut to fit.
            box->setMaxLength(TemplateLengthLimit + 1);
            connect(box, &QLineEdit::textChanged, this,
                    [this, kind = info.kind] { templateEdited(kind); });
            row.box = box;
        }
        row.box->setObjectName(info.key);
        row.box->setMinimumWidth(row.box->fontMetrics().averageCharWidth() * 48);
        // Lets eventFilter() see the focus arriving, which is how the field list follows the box
        // in use.
        row.box->installEventFilter(this);
        auto *label = plainLabel(area, info.label);
        label->setBuddy(row.box);
        row.sample = plainLabel(area);
        row.sample->setObjectName(info.key + QStringLiteral("Sample"));
        row.sample->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Below its box and wrapped, a sample is whole however narrow the screen; a gap parts
        // it from the next template.
        row.sample->setWordWrap(true);
        row.sample->setIndent(row.box->fontMetrics().averageCharWidth());
        row.sample->setContentsMargins(0, 0, 0, row.sample->fontMetrics().height() / 2);
        row.problem = plainLabel(area);
        row.problem->setObjectName(info.key + QStringLiteral("Problem"));
        row.problem->setWordWrap(true);
        QPalette alarm = row.problem->palette();
        alarm.setColor(QPalette::WindowText, Qt::red);
        row.problem->setPalette(alarm);
        grid->addWidget(label, gridRow, 0, info.severalLines ? Qt::AlignTop : Qt::Alignment());
        grid->addWidget(row.box, gridRow, 1);
        grid->addWidget(row.sample, gridRow + 1, 1);
        grid->addWidget(row.problem, gridRow + 2, 1);
        gridRow += 3;
    }
    grid->setColumnStretch(1, 1);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("templates"));
    // The scroll area takes ownership of `area`, which was created without a parent.
    scroll->setWidget(area);
    scroll->setWidgetResizable(true);
    return scroll;
}

QWidget *LineStyleDialog::buildFieldList() {
    auto *panel = new QWidget(this);
    m_fields = new QListWidget(panel);
    m_fields->setObjectName(QStringLiteral("fields"));
    // Each field and its description wrapped to the list's width, whole without scrolling aside.
    m_fields->setWordWrap(true);
    m_fields->setResizeMode(QListView::Adjust);
    m_fields->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_fields->setAlternatingRowColors(true); // where one wrapped field ends and the next begins
    auto *label = plainLabel(panel, QStringLiteral("使える項目(&F)："));
    label->setBuddy(m_fields);
    m_insert = new QPushButton(QStringLiteral("項目を入れる(&I)"), panel);
    m_insert->setObjectName(QStringLiteral("insertField"));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(m_fields, 1);
    layout->addWidget(m_insert);
    connect(m_fields, &QListWidget::itemActivated, this,
            [this](const QListWidgetItem *item) { insertField(item); });
    connect(m_insert, &QPushButton::clicked, this,
            [this] { insertField(m_fields->currentItem()); });
    return panel;
}

// Only a template box changes the current kind. When focus moves on to the field list or the
// insert button, m_current stays, so the field still goes into the template last worked on. The
// event is passed on, as the box needs it too.
bool LineStyleDialog::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn) {
        for (const LineTemplateInfo &info : lineTemplates()) {
            if (m_rows[static_cast<int>(info.kind)].box == watched)
                offerFields(info.kind);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Centred on its window, as Qt places a dialog, the dialog can reach past the edge of the work
// area by the frame the system draws, which Qt does not count whole.
void LineStyleDialog::showEvent(QShowEvent *event) {
    // The base class places the dialog, so it has to run before the position is corrected.
    QDialog::showEvent(event);
    moveInsideWorkArea(this);
}

// Reads the box as the styles keep the text: the several-line box goes through withCrLf(), the
// reverse of withLf() in setTemplateText(). The static_cast holds because buildTemplates() makes
// only these two kinds of box.
QString LineStyleDialog::templateText(LineKind kind) const {
    QWidget *box = m_rows[static_cast<int>(kind)].box;
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->text();
    return withCrLf(::boxText(static_cast<QPlainTextEdit *>(box)));
}

void LineStyleDialog::setTemplateText(LineKind kind, const QString &text) {
    QWidget *box = m_rows[static_cast<int>(kind)].box;
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        line->setText(text);
        line->setCursorPosition(0); // the start of a long template in sight
    } else
        static_cast<QPlainTextEdit *>(box)->setPlainText(withLf(text));
}

// Puts the style in use into the boxes. Only the own style can be edited; for the others the boxes
// are read-only, so the own templates stay untouched in m_styles while another style is on show.
void LineStyleDialog::showStyle() {
    const bool own = m_styles.chosen == StyleChoice::Own;
    // Setting a text emits textChanged for each box. Without this flag every one would run
    // templateEdited() and a full refresh() while later boxes still hold the previous style; one
    // refresh() after the loop does it instead.
    m_showing = true;
    for (const LineTemplateInfo &info : lineTemplates()) {
        setTemplateText(info.kind, m_styles.inUse().text(info.kind));
        QWidget *box = m_rows[static_cast<int>(info.kind)].box;
        if (auto *line = qobject_cast<QLineEdit *>(box))
            line->setReadOnly(!own);
        else
            static_cast<QPlainTextEdit *>(box)->setReadOnly(!own);
    }
    m_showing = false;
    m_copyWritten->setEnabled(own);
    m_copyBulletin->setEnabled(own);
    m_insert->setEnabled(own);
    refresh();
}

// Replaces all the own templates at once, without asking. The copy buttons are enabled only while
// the own style is chosen, so the boxes then show what was copied.
void LineStyleDialog::copyIntoOwn(const LineStyle &style) {
    m_styles.own = style;
    showStyle();
}

void LineStyleDialog::templateEdited(LineKind kind) {
    if (m_showing)
        return;
    if (m_styles.chosen == StyleChoice::Own)
        m_styles.own.setText(kind, templateText(kind));
    refresh();
}

// Lists what the template of `kind` may use and remembers it as the target of insertField(). The
// bare name is kept in UserRole, as the visible text also carries braces and the description.
void LineStyleDialog::offerFields(LineKind kind) {
    m_current = kind;
    m_fields->clear();
    for (const QString &field : templateInfo(kind).fields) {
        auto *item = new QListWidgetItem(
            QStringLiteral("{%1}  %2").arg(field, fieldDescription(field)), m_fields);
        item->setData(Qt::UserRole, field);
    }
    // A current row lets the insert button work straight away; if the list is empty, insertField()
    // gets null and does nothing.
    m_fields->setCurrentRow(0);
}

void LineStyleDialog::insertField(const QListWidgetItem *item) {
    if (!item || m_styles.chosen != StyleChoice::Own)
        return;
    // The name is copied out before the focus moves: setFocus() below can bring a FocusIn, and
    // offerFields() then clears the list and deletes `item`. Don't use `item` after that call.
    const QString field = u'{' + item->data(Qt::UserRole).toString() + u'}';
    QWidget *box = m_rows[static_cast<int>(m_current)].box;
    // Both calls insert at the cursor and replace a selection, and the textChanged they cause
    // stores the template and refreshes the samples.
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->insert(field);
    else
        static_cast<QPlainTextEdit *>(box)->insertPlainText(field);
    box->setFocus();
}

// Everything is composed again on each change, because one template can show up in several
// samples: editing SubOut also alters the samples of SubIn and SubOutTogether. The two lines are
// therefore made first, in that order.
void LineStyleDialog::refresh() {
    const QString outLine = composeLine(templateText(LineKind::SubOut),
                                        sampleFields(LineKind::SubOut, QString(), QString()));
    const QString substitutionLine = composeLine(templateText(LineKind::SubIn),
                                                 sampleFields(LineKind::SubIn, outLine, QString()));
    for (const LineTemplateInfo &info : lineTemplates()) {
        const Row &row = m_rows[static_cast<int>(info.kind)];
        const QString text = templateText(info.kind);
        // A template of exactly the limit still gets its sample; one character more empties it and
        // leaves the problem text to explain.
        const bool tooLong = text.size() > TemplateLengthLimit;
        row.sample->setText(tooLong ? QString()
                                    : withLf(composeLine(text, sampleFields(info.kind, outLine,
                                                                            substitutionLine))));
        Problem problem = templateProblem(text, info.fields, info.severalLines);
        // A one-line box holds at most one character over the limit, so a full box may have lost
        // the end of a paste, and the user is told. Appending through *problem relies on
        // templateProblem() reporting a text of that length.
        if (const auto *line = qobject_cast<QLineEdit *>(row.box);
            line && text.size() >= line->maxLength())
            *problem += QStringLiteral("この欄に入るのは %1 文字までです。貼り付けた文字が"
                                       "それより長ければ、残りは入っていません。")
                            .arg(line->maxLength());
        row.problem->setText(problem.value_or(QString()));
        row.problem->setVisible(problem.has_value());
    }
    // Checks the own templates even while another style is chosen, since they are part of what the
    // dialog hands back. A broken own template thus blocks OK under any style, and the summary
    // says which one, as its box may not be showing it.
    Problem ownProblem;
    for (const LineTemplateInfo &info : lineTemplates()) {
        if (const Problem problem =
                templateProblem(m_styles.own.text(info.kind), info.fields, info.severalLines)) {
            // Both values go into one arg() call, so a "%1" inside the problem text is not taken
            // for a placeholder.
            ownProblem = QStringLiteral("自分の文面の「%1」：%2直すまで OK は押せません。")
                             .arg(info.label, *problem);
            // The first problem is enough to block OK; the next one is named once this is mended.
            break;
        }
    }
    m_summary->setText(ownProblem.value_or(QString()));
    m_summary->setVisible(ownProblem.has_value());
    m_ok->setEnabled(!ownProblem);
}
