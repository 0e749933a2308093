#include "console/console_window.h"

#include "common/app/dialogs.h"
#include "common/controls/beginning_in_view.h"
#include "common/controls/control_place.h"
#include "common/controls/placed_controls.h"
#include "common/controls/row_tool_tip.h"
#include "common/controls/shaped_text_kept.h"
#include "common/controls/text_room.h"
#include "common/look/window_zoom.h"
#include "common/roster/roster_file.h"
#include "console/clock_entry.h"
#include "console/console_layout.h"
#include "console/console_look.h"
#include "console/line_style_dialog.h"
#include "console/lines/match_minute.h"
#include "console/lines/style_settings.h"
#include "console/log/match_log.h"
#include "console/log/match_log_window.h"
#include "console/match_clock.h"
#include "console/match_recorder.h"
#include "console/operations/added_time.h"
#include "console/operations/goal_count.h"
#include "console/operations/player_events.h"
#include "console/operations/quick_reports.h"
#include "console/operations/roster_load.h"
#include "console/operations/substitutions_together.h"
#include "console/outlined_option.h"
#include "console/post_length_corner.h"
#include "console/posts/lineup_post.h"
#include "console/posts/match_posts.h"
#include "console/posts/post_service_settings.h"
#include "console/posts/posted_parts.h"
#include "console/side_columns.h"
#include "console/undo/clock_step.h"
#include "console/undo/restore_step.h"
#include "console/undo/sheet_step.h"
#include "console/undo/typing_watcher.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QUndoStack>

namespace Layout = KicktalkLayout;
static_assert(Layout::PlayerRows == PlayerRows, "the layout has a row for each player");

namespace {

// The item on H ends the period the period box shows; a period without an end of its own
// leaves it disabled under this text.
const QString PeriodEndKey = QStringLiteral("H");
const QString NoPeriodEnd = QStringLiteral("期間終了");

// "アディショナルタイム", the item and its step named as its line is in the style dialog.
QString addedTimeStep() {
    return templateInfo(LineKind::AddedTime).label;
}

// A menu item's text with its access letter, "試合終了(&E)".
QString itemText(const QString &text, const QString &accessKey) {
    return text + QStringLiteral("(&") + accessKey + u')';
}

QLabel *scoreLabel(QWidget *area, const ControlPlace &place) {
    QLabel *score = placedLabel(area, place, Qt::AlignHCenter);
    score->setFont(scoreFont());
    return score;
}

// The caption colours of the card and substitution options; the others keep the style's own.
QColor captionColour(EventKind kind) {
    switch (kind) {
    case EventKind::RedCard:
        return QColor(255, 0, 0);
    case EventKind::YellowCard:
        return QColor(255, 255, 0);
    case EventKind::SubOut:
        return QColor(0, 255, 0);
    case EventKind::SubIn:
        return QColor(0, 0, 255);
    default:
        return QColor();
    }
}

// The light captions, unreadable on the window without an edge.
bool outlinedCaption(EventKind kind) {
    return kind == EventKind::YellowCard || kind == EventKind::SubOut;
}

bool isCloseKey(const QKeyEvent *event) {
    return event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_C);
}

// The keys that act on the typing in a text box rather than on the window: undo, redo, and
// Ctrl+H, a Backspace in Windows' text boxes.
enum class TypingKey { None, Undo, Redo, Backspace };

TypingKey typingKey(const QKeyEvent *event) {
    const QKeyCombination key = event->keyCombination();
    if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_Z))
        return TypingKey::Undo;
    if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
        key == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z))
        return TypingKey::Redo;
    if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_H))
        return TypingKey::Backspace;
    return TypingKey::None;
}

// Takes back, makes again or rubs out (as Backspace does) the operator's typing in a text box,
// the period box's edit field or the report box.
void actOnTyping(QObject *textBox, TypingKey key) {
    if (key == TypingKey::Backspace) {
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::sendEvent(textBox, &backspace);
        return;
    }
    if (auto *combo = qobject_cast<QComboBox *>(textBox))
        textBox = combo->lineEdit();
    if (auto *box = qobject_cast<QLineEdit *>(textBox))
        key == TypingKey::Undo ? box->undo() : box->redo();
    else if (auto *report = qobject_cast<QPlainTextEdit *>(textBox))
        key == TypingKey::Undo ? report->undo() : report->redo();
}

} // namespace

ConsoleWindow::ConsoleWindow(Dialogs *dialogs, QWidget *parent, ConsoleClocks clocks)
    : QMainWindow(parent)
    , m_givenDialogs(dialogs)
    , m_undoStack(new QUndoStack(this))
    , m_dialogs(dialogs, this) {
    setObjectName(QStringLiteral("Live"));
    setWindowTitle(QStringLiteral("Kicktalk"));
    tellSettingsProblems(this, *m_dialogs);
    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("client"));
    setCentralWidget(area);
    buildTopStrip(area);
    buildPlayerRows(area);
    buildManagerRow(area);
    buildMiddleColumn(area);
    buildReportBox(area);
    buildMenus();
    for (Side side : {Side::Home, Side::Away}) {
        for (int row = 0; row < NameRows; ++row) {
            keepRowToolTip(m_sheet.cells(side).names[row], rosterRowName(row));
            keepBeginningInView(m_sheet.cells(side).names[row]);
        }
    }

    m_clock = new MatchClock(m_sheet, this, clocks.monotonic, clocks.wall);
    m_log = new MatchLog(clocks.wall, this);
    m_sheet.log = m_log;
    m_sheet.story = &m_story;
    readLineStylesAtStart();
    bindEvents();
    addPlayerMenus();
    setTabOrder();
    watchTextBoxKeys();

    startUp();
    buildZoom();
    m_recorder = std::make_unique<MatchRecorder>(m_sheet, *m_log, *m_clock, *m_undoStack,
                                                 *m_dialogs, wallClockOr(clocks.wall)());
    m_typing = std::make_unique<TypingWatcher>(m_sheet, *m_undoStack);
    // Undo and redo put parts back as operations do.
    connect(m_undoStack, &QUndoStack::indexChanged, this, &ConsoleWindow::showWaitingParts);
    m_sheet.home.buttons[0]->setFocus();
}

ConsoleWindow::~ConsoleWindow() {
    // The watcher pushes on the undo stack when the cursor leaves a cell: it goes first.
    m_typing.reset();
    // A close keeps the typing of the last moments too.
    m_recorder->close();
    // The cells and the undo stack signal their changes as they go: they go first, while the
    // members that those signals reach are still there.
    delete m_undoStack;
    delete centralWidget();
}

void ConsoleWindow::buildTopStrip(QWidget *area) {
    m_homeLoad = placedButton(area, Layout::HomeLoad);
    m_sheet.home.names[TeamRow] = placedTextBox(area, Layout::HomeTeam, Qt::AlignLeft);

    m_sheet.bar = new QProgressBar(area);
    putInPlace(m_sheet.bar, Layout::Bar);
    m_sheet.bar->setRange(0, MatchClock::BarMaximum);
    m_sheet.bar->setValue(0);
    m_sheet.bar->setTextVisible(false);

    m_sheet.home.score = scoreLabel(area, Layout::HomeScore);

    m_sheet.period = new QComboBox(area);
    putInPlace(m_sheet.period, Layout::Period);
    m_sheet.period->setEditable(true);
    // The five periods stay the only items: Enter in the box must not add the typed text.
    m_sheet.period->setInsertPolicy(QComboBox::NoInsert);

    m_sheet.clock = placedTextBox(area, Layout::Clock, Qt::AlignRight);
    m_sheet.away.score = scoreLabel(area, Layout::AwayScore);
    m_sheet.away.names[TeamRow] = placedTextBox(area, Layout::AwayTeam, Qt::AlignLeft);
    m_awayLoad = placedButton(area, Layout::AwayLoad);
}

void ConsoleWindow::buildPlayerRows(QWidget *area) {
    for (int row = 0; row < PlayerRows; ++row)
        buildPlayerRow(area, row, m_sheet.home, m_sheet.away);
}

void ConsoleWindow::buildManagerRow(QWidget *area) {
    placedLabel(area, Layout::ManagerGoalsHead, Qt::AlignHCenter);
    placedLabel(area, Layout::ManagerYellowsHead);
    m_sheet.home.buttons[ManagerRow] = placedButton(area, Layout::HomeManagerButton);
    m_sheet.home.names[ManagerRow] = placedTextBox(area, Layout::HomeManager, Qt::AlignLeft);
    placedLabel(area, Layout::ManagerLabel, Qt::AlignHCenter);
    m_sheet.away.names[ManagerRow] = placedTextBox(area, Layout::AwayManager, Qt::AlignRight);
    m_sheet.away.buttons[ManagerRow] = placedButton(area, Layout::AwayManagerButton);
    placedLabel(area, Layout::AwayGoalsHead);
    placedLabel(area, Layout::AwayYellowsHead);
}

void ConsoleWindow::buildMiddleColumn(QWidget *area) {
    m_kickOff = placedButton(area, Layout::KickOff);

    m_sheet.optionGroup = new QButtonGroup(this);
    m_sheet.optionGroup->setExclusive(true);
    int number = 0;
    for (const Layout::LaidOption &laid : Layout::Options) {
        const ControlPlace place(laid.control);
        const auto kind = EventKind(laid.kind);
        auto *option = outlinedCaption(kind) ? new OutlinedOption(place.caption, area)
                                             : new QRadioButton(place.caption, area);
        putInPlace(option, place);
        const QColor colour = captionColour(kind);
        if (colour.isValid()) {
            QPalette palette = option->palette();
            palette.setColor(QPalette::WindowText, colour);
            palette.setColor(QPalette::ButtonText, colour);
            option->setPalette(palette);
        }
        m_sheet.optionGroup->addButton(option, laid.kind);
        m_sheet.options[laid.kind] = option;
        addKindKey(option, ++number);
    }

    m_cheer = placedButton(area, Layout::Cheer);
    m_nearMiss = placedButton(area, Layout::NearMiss);
    m_status = placedButton(area, Layout::Status);
    m_timeUp = placedButton(area, Layout::TimeUp);
}

void ConsoleWindow::buildReportBox(QWidget *area) {
    m_sheet.report = new QPlainTextEdit(area);
    putInPlace(m_sheet.report, Layout::Report);
    m_sheet.report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_sheet.report->setTabChangesFocus(true);
    keepShapedText(m_sheet.report);
}

void ConsoleWindow::buildMenus() {
    // At the right end of the bar, after the menus.
    m_corner = new PostLengthCorner(m_sheet, menuBar());
    QMenu *file = menuBar()->addMenu(QStringLiteral("コントロール"));
    file->setObjectName(QStringLiteral("file"));
    QAction *log = addWindowItem(file, "log", QStringLiteral("実況ログ(&L)"),
                                 QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(log, &QAction::triggered, this, [this] { showLog(); });
    QAction *restore = file->addAction(QStringLiteral("前回の試合を復元(&R)"));
    restore->setObjectName(QStringLiteral("restore"));
    connect(restore, &QAction::triggered, this,
            [this] { runOperation([this] { return restorePreviousMatch(); }); });
    file->addSeparator();
    addClockItems(file);
    file->addSeparator();
    addPostItems(file);
    file->addSeparator();
    addStyleItem(file);
    file->addSeparator();
    m_close = addWindowItem(file, "close", QStringLiteral("閉じる(&C)"),
                            QKeySequence(Qt::CTRL | Qt::Key_C));

    QMenu *edit = menuBar()->addMenu(QStringLiteral("編集"));
    edit->setObjectName(QStringLiteral("edit"));
    QAction *undo = m_undoStack->createUndoAction(this, QStringLiteral("元に戻す(&U)"));
    undo->setObjectName(QStringLiteral("undo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction *redo = m_undoStack->createRedoAction(this, QStringLiteral("やり直し(&R)"));
    redo->setObjectName(QStringLiteral("redo"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction *action : {undo, redo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        edit->addAction(action);
        addAction(action);
    }
    closeTypingFirst(edit, undo, redo);

    QMenu *help = menuBar()->addMenu(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("help"));
    QAction *info = help->addAction(QStringLiteral("バージョン情報"));
    info->setObjectName(QStringLiteral("info"));
    connect(info, &QAction::triggered, this, [this] { m_dialogs->showAbout(); });
}

void ConsoleWindow::addClockItems(QMenu *menu) {
    QAction *set = addWindowItem(menu, "setClock", QStringLiteral("時計を合わせる…(&T)"),
                                 QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(set, &QAction::triggered, this, &ConsoleWindow::setClock);
    // Keys that no text box uses, so that they work wherever the focus is.
    struct Nudge {
        const char *name;
        QString text;
        QKeySequence key;
        qint64 seconds;
    };
    const Nudge nudges[] = {
        {"secondEarlier", QStringLiteral("時計を1秒戻す"), QKeySequence(Qt::ALT | Qt::Key_Left),
         -1},
        {"secondLater", QStringLiteral("時計を1秒進める"), QKeySequence(Qt::ALT | Qt::Key_Right),
         1},
        {"minuteEarlier", QStringLiteral("時計を1分戻す"), QKeySequence(Qt::ALT | Qt::Key_PageDown),
         -60},
        {"minuteLater", QStringLiteral("時計を1分進める"), QKeySequence(Qt::ALT | Qt::Key_PageUp),
         60},
    };
    for (const Nudge &nudge : nudges) {
        QAction *item = addWindowItem(menu, nudge.name, nudge.text, nudge.key);
        connect(item, &QAction::triggered, this,
                [this, seconds = nudge.seconds] { nudgeClock(seconds); });
    }
}

void ConsoleWindow::addPostItems(QMenu *menu) {
    struct Post {
        const char *name;
        QString step;
        QString accessKey;
        QKeySequence key;
        void (*compose)(MatchSheet &);
    };
    // The first item's text and step follow the period box (showPeriodEnd()); the last one is
    // "続きを写す", enabled while a part waits (showWaitingParts()).
    const Post posts[] = {
        {"periodEnd", NoPeriodEnd, PeriodEndKey, QKeySequence(Qt::CTRL | Qt::Key_H),
         periodEndReport},
        {"fullTime", QStringLiteral("試合終了"), QStringLiteral("E"),
         QKeySequence(Qt::CTRL | Qt::Key_F), fullTimeReport},
        {"lineup", QStringLiteral("スタメン"), QStringLiteral("S"),
         QKeySequence(Qt::CTRL | Qt::Key_S), lineupReport},
        {"nextPart", QStringLiteral("続きを写す"), QStringLiteral("N"),
         QKeySequence(Qt::CTRL | Qt::Key_N), copyNextPart},
    };
    const QList<SheetPlace> places = reportPlaces(m_sheet);
    QList<QAction *> items;
    for (const Post &post : posts) {
        QAction *item =
            addWindowItem(menu, post.name, itemText(post.step, post.accessKey), post.key);
        connect(item, &QAction::triggered, this, [this, item, places, compose = post.compose] {
            runSheetStep(item->data().toString(), places, [&] { compose(m_sheet); });
        });
        item->setData(post.step);
        items.append(item);
    }
    m_periodEnd = items.first();
    m_nextPart = items.last();
    QAction *added =
        addWindowItem(menu, "addedTime", itemText(addedTimeStep() + u'…', QStringLiteral("A")),
                      QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(added, &QAction::triggered, this, &ConsoleWindow::reportAddedTime);
    connect(m_sheet.period, &QComboBox::currentTextChanged, this, &ConsoleWindow::showPeriodEnd);
    showPeriodEnd();
    showWaitingParts();
}

void ConsoleWindow::showPeriodEnd() {
    const std::optional<QString> title = periodEndTitle(m_sheet.periodText());
    const QString step = title.value_or(NoPeriodEnd);
    m_periodEnd->setText(itemText(step, PeriodEndKey));
    m_periodEnd->setData(step);
    m_periodEnd->setEnabled(title.has_value());
}

void ConsoleWindow::showWaitingParts() {
    m_nextPart->setEnabled(!m_sheet.waitingParts().isEmpty());
    m_corner->refreshSoon();
}

void ConsoleWindow::reportAddedTime() {
    const TextRequest request{
        QStringLiteral("addedTime"), addedTimeStep(),
        QStringLiteral("アディショナルタイムの分（1 から %1）：").arg(LongestAddedTime), QString(),
        addedTimeProblem};
    const std::optional<QString> typed = m_dialogs->askText(request);
    if (!typed)
        return;
    const int minutes = *addedTimeMinutes(*typed);
    runSheetStep(addedTimeStep(), reportPlaces(m_sheet),
                 [&] { addedTimeReport(m_sheet, minutes); });
}

void ConsoleWindow::addStyleItem(QMenu *menu) {
    QAction *item = menu->addAction(QStringLiteral("文面の設定…(&W)"));
    item->setObjectName(QStringLiteral("lineStyle"));
    connect(item, &QAction::triggered, this, &ConsoleWindow::editLineStyles);
}

void ConsoleWindow::readLineStylesAtStart() {
    const ReadLineStyles read = readLineStyles();
    useLineStyles(read.styles);
    const ReadPostService service = readPostService();
    usePostService(service.service);
    QStringList problems;
    for (const Problem &problem : {read.problem, service.problem}) {
        if (problem)
            problems.append(*problem);
    }
    if (!problems.isEmpty()) {
        // Told over the window, once it is there.
        QTimer::singleShot(
            0, this, [this, problem = problems.join(u'\n')] { m_dialogs->showNotice(problem); });
    }
}

void ConsoleWindow::editLineStyles() {
    LineStyleDialog dialog(m_lineStyles, m_sheet.service, this);
    if (!m_dialogs->runDialog(dialog))
        return;
    useLineStyles(dialog.styles());
    usePostService(dialog.service());
    writeLineStyles(m_lineStyles);
    writePostService(m_sheet.service);
}

void ConsoleWindow::usePostService(PostService service) {
    m_sheet.service = service;
    m_corner->setService(service);
}

void ConsoleWindow::useLineStyles(const LineStyles &styles) {
    m_lineStyles = styles;
    m_sheet.style = &m_lineStyles.inUse();
}

QAction *ConsoleWindow::addWindowItem(QMenu *menu, const char *name, const QString &text,
                                      const QKeySequence &key) {
    QAction *item = menu->addAction(text);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(key);
    item->setShortcutContext(Qt::WindowShortcut);
    addAction(item); // keeps the shortcut alive while the menu is closed
    return item;
}

void ConsoleWindow::setClock() {
    const TextRequest request{QStringLiteral("clockTime"), QStringLiteral("時計を合わせる"),
                              QStringLiteral("時計に表示する時間（分:秒、または分）："),
                              m_sheet.clock->text(), clockEntryProblem};
    const std::optional<QString> typed = m_dialogs->askText(request);
    if (!typed)
        return;
    const qint64 seconds = *clockTextSeconds(*typed);
    runOperation([&] {
        return captureClockChange(*m_clock, ClockStep::Change::Set,
                                  [&] { m_clock->setTime(seconds); });
    });
}

void ConsoleWindow::nudgeClock(qint64 seconds) {
    runOperation([&] {
        return captureClockChange(*m_clock, ClockStep::Change::Nudge,
                                  [&] { m_clock->shiftTime(seconds); });
    });
}

// The window's zoom, built once every control shows its first text: it places the window.
void ConsoleWindow::buildZoom() {
    // The clock box shows "103:09" as it is, never cut to "03:09".
    keepTextWhole(m_sheet.clock);
    new WindowZoom(this, consoleZoomedLayout(), findChild<QMenu *>(QStringLiteral("help")));
}

// Alt+number selects the event kind `number`-th from the top, wherever the focus is, and
// leaves the focus where it is.
void ConsoleWindow::addKindKey(QRadioButton *option, int number) {
    const QKeySequence key(Qt::ALT | Qt::Key(Qt::Key_0 + number));
    option->setToolTip(key.toString(QKeySequence::NativeText));
    auto *select = new QAction(this);
    select->setShortcut(key);
    select->setShortcutContext(Qt::WindowShortcut);
    connect(select, &QAction::triggered, option, [option] { option->setChecked(true); });
    addAction(select);
}

// The menu shows the typing in the cell under the cursor as the step that comes back, and undo
// and redo take or make it like any other.
void ConsoleWindow::closeTypingFirst(QMenu *edit, QAction *undo, QAction *redo) {
    connect(edit, &QMenu::aboutToShow, this, [this] { m_typing->close(); });
    // The actions call the stack straight; they go through the watcher instead.
    QUndoStack *stack = m_undoStack;
    disconnect(undo, &QAction::triggered, stack, &QUndoStack::undo);
    disconnect(redo, &QAction::triggered, stack, &QUndoStack::redo);
    connect(undo, &QAction::triggered, this,
            [this, stack] { m_typing->runProgramWrite([stack] { stack->undo(); }); });
    connect(redo, &QAction::triggered, this,
            [this, stack] { m_typing->runProgramWrite([stack] { stack->redo(); }); });
}

void ConsoleWindow::runOperation(const std::function<std::unique_ptr<QUndoCommand>()> &operation) {
    bool pushed = false;
    m_typing->runProgramWrite([&] {
        if (std::unique_ptr<QUndoCommand> step = operation()) {
            m_undoStack->push(step.release()); // the stack's indexChanged saves the match
            pushed = true;
        }
    });
    // A copy that changed no cell changes the log all the same.
    if (!pushed)
        saveMatch();
}

void ConsoleWindow::runSheetStep(const QString &name, const QList<SheetPlace> &places,
                                 const std::function<void()> &change,
                                 std::optional<qsizetype> firstCopy) {
    runOperation([&] { return captureStep(m_sheet, name, places, change, firstCopy); });
}

// A player event's step is named by the selected kind's caption and the player's name. An OUT
// after substitutions made together takes the place of their copy in the match log, wherever
// it stands.
void ConsoleWindow::runPlayerEvent(Side side, int row) {
    const std::optional<EventKind> kind = m_sheet.selectedKind();
    const QString caption = kind ? m_sheet.options[static_cast<int>(*kind)]->text() : QString();
    const QString name = caption + u' ' + m_sheet.cells(side).names[row]->text();
    std::optional<qsizetype> firstCopy;
    if (kind == EventKind::SubOut) {
        if (const std::optional<SubstitutionsSoFar> together = substitutionsSoFar(m_sheet, side))
            firstCopy = together->copy;
    }
    runSheetStep(
        name, playerEventPlaces(m_sheet, side, row),
        [&] { recordPlayerEvent(m_sheet, side, row, *m_dialogs); }, firstCopy);
}

void ConsoleWindow::addPlayerMenus() {
    for (Side side : {Side::Home, Side::Away}) {
        for (int row = 0; row < ButtonRows; ++row) {
            QPushButton *b = m_sheet.cells(side).buttons[row];
            // A right click, or the menu key on the focused button.
            b->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(b, &QWidget::customContextMenuRequested, this, [this, side, row, b](QPoint at) {
                showPlayerMenu(side, row, b->mapToGlobal(at));
            });
        }
    }
}

void ConsoleWindow::showPlayerMenu(Side side, int row, const QPoint &at) {
    const QList<MenuEvent> events = menuEvents(m_sheet, side, row);
    if (events.isEmpty())
        return;
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("playerMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (MenuEvent event : events) {
        connect(menu->addAction(menuEventText(event)), &QAction::triggered, this,
                [this, side, row, event] { runMenuEvent(side, row, event); });
    }
    menu->popup(at);
}

// A step named by the menu item and the player's name, like a click's.
void ConsoleWindow::runMenuEvent(Side side, int row, MenuEvent event) {
    const QString name = menuEventText(event) + u' ' + m_sheet.cells(side).names[row]->text();
    runSheetStep(name, menuEventPlaces(m_sheet, side, row),
                 [&] { recordMenuEvent(m_sheet, side, row, event, *m_dialogs); });
}

void ConsoleWindow::bindEvents() {
    for (int i = 0; i < ButtonRows; ++i) {
        connect(m_sheet.home.buttons[i], &QPushButton::clicked, this,
                [this, i] { runPlayerEvent(Side::Home, i); });
        connect(m_sheet.away.buttons[i], &QPushButton::clicked, this,
                [this, i] { runPlayerEvent(Side::Away, i); });
    }
    connect(m_kickOff, &QPushButton::clicked, this,
            [this] { runOperation([this] { return captureKickOff(*m_clock); }); });
    // The other buttons' steps bear the button's caption, for a roster load followed by the
    // side, and note what the operation can change.
    auto onClick = [this](QPushButton *b, const QString &side, auto places, auto operation) {
        const QString step = side.isEmpty() ? b->text() : b->text() + u' ' + side;
        connect(b, &QPushButton::clicked, this,
                [this, step, places, operation] { runSheetStep(step, places, operation); });
    };
    const QList<SheetPlace> report = reportPlaces(m_sheet);
    onClick(m_status, QString(), report, [this] { statusReport(m_sheet); });
    onClick(m_timeUp, QString(), report, [this] { timeUpReport(m_sheet); });
    onClick(m_cheer, QString(), report, [this] { cheerReport(m_sheet); });
    onClick(m_nearMiss, QString(), report, [this] { nearMissReport(m_sheet); });
    onClick(m_homeLoad, sideWord(Side::Home), namePlaces(m_sheet, Side::Home),
            [this] { loadRoster(m_sheet, Side::Home, *m_dialogs); });
    onClick(m_awayLoad, sideWord(Side::Away), namePlaces(m_sheet, Side::Away),
            [this] { loadRoster(m_sheet, Side::Away, *m_dialogs); });
    connect(m_sheet.clock, &QLineEdit::textChanged, m_clock, &MatchClock::refresh);
    connect(m_close, &QAction::triggered, this, &QWidget::close);
}

MatchLogWindow &ConsoleWindow::showLog() {
    if (!m_logWindow)
        m_logWindow = new MatchLogWindow(*m_log, m_givenDialogs, this);
    m_logWindow->show();
    m_logWindow->raise();
    m_logWindow->activateWindow();
    return *m_logWindow;
}

std::unique_ptr<QUndoCommand> ConsoleWindow::restorePreviousMatch() {
    const QStringList earlier = m_recorder->files().earlierMatches();
    if (earlier.isEmpty()) {
        m_dialogs->showMessage(QStringLiteral("復元できる前回の試合はありません。"));
        return nullptr;
    }
    Result<SavedMatch> saved = RecoveryFiles::read(earlier.constFirst());
    // A latest match that cannot be read does not hide the one before it: that one is offered.
    for (qsizetype i = 1; !saved.ok() && i < earlier.size(); ++i) {
        Result<SavedMatch> before = RecoveryFiles::read(earlier[i]);
        if (!before.ok())
            continue;
        const Question offer{saved.problem() +
                                 QStringLiteral("\nその前の試合（「%1」）を復元しますか？")
                                     .arg(QDir::toNativeSeparators(earlier[i])),
                             {Choice::Yes, Choice::No},
                             Choice::Yes,
                             Choice::No};
        if (m_dialogs->ask(offer) != Choice::Yes)
            return nullptr;
        saved = std::move(before);
    }
    if (!saved.ok()) {
        m_dialogs->showMessage(saved.problem());
        return nullptr;
    }
    if (saved.value().cutFile)
        m_dialogs->showNotice(QStringLiteral("「%1」の最後の記録は壊れていたため、その前までを"
                                             "復元しました。")
                                  .arg(*saved.value().cutFile));
    m_recorder->restoring(saved.value().record);
    return restoreMatch(std::move(saved.value().match), m_sheet, *m_log, *m_clock);
}

void ConsoleWindow::saveMatch(RecoveryFiles::Durability durability) {
    m_recorder->save(durability);
}

void ConsoleWindow::setTabOrder() {
    // The player buttons come first, home then away; everything else follows in its own order.
    QList<QWidget *> order;
    for (int i = 0; i < PlayerRows; ++i)
        order.append(m_sheet.home.buttons[i]);
    for (int i = 0; i < PlayerRows; ++i)
        order.append(m_sheet.away.buttons[i]);
    const QList<QWidget *> all = centralWidget()->findChildren<QWidget *>();
    for (QWidget *widget : all) {
        if (widget->focusPolicy() & Qt::TabFocus && widget->parentWidget() == centralWidget() &&
            !order.contains(widget))
            order.append(widget);
    }
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void ConsoleWindow::watchTextBoxKeys() {
    // Text boxes (and the period box for its line edit) claim Ctrl+C for copying before any
    // shortcut is looked at; the window takes the key from them so that "閉じる" works wherever the
    // focus is. The undo keys go the other way: in a text box they act on the typing there, on
    // every platform (on X11 Qt's boxes would let Ctrl+Y through to "やり直し"), and so does
    // Ctrl+H, a Backspace there as in Windows' own boxes, not the post at the end of a period.
    const QList<QWidget *> all = centralWidget()->findChildren<QWidget *>();
    for (QWidget *widget : all) {
        if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget) ||
            qobject_cast<QComboBox *>(widget))
            widget->installEventFilter(this);
    }
}

bool ConsoleWindow::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (isCloseKey(key)) {
            event->ignore();
            return true;
        }
        if (typingKey(key) != TypingKey::None) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        if (const TypingKey key = typingKey(static_cast<QKeyEvent *>(event));
            key != TypingKey::None) {
            actOnTyping(watched, key);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void ConsoleWindow::startUp() {
    m_clock->start();
    m_sheet.clock->setText(QStringLiteral("0"));
    m_sheet.period->setEditText(QStringLiteral("1st"));
    m_sheet.period->addItems({QStringLiteral("1st"), QStringLiteral("2nd"), QStringLiteral("Ex1st"),
                              QStringLiteral("Ex2nd"), QStringLiteral("PK")});
    // A new option button is not checked, so this only states that no event kind is selected.
    m_sheet.options[static_cast<int>(EventKind::NoEvent)]->setChecked(false);
    for (Side side : {Side::Home, Side::Away}) {
        SideCells &cells = m_sheet.cells(side);
        qint64 total = 0;
        // The cells are empty here; an empty or unreadable cell counts as no goals.
        for (QLineEdit *goal : cells.goals)
            total += readGoalCount(goal->text(), side).value_or(0);
        cells.score->setText(QString::number(total));
    }
}
