#include "console/match_recorder.h"

#include "common/app/dialogs.h"
#include "console/log/match_log.h"
#include "console/match_clock.h"
#include "console/match_sheet.h"
#include "console/recovery/match_record.h"
#include "console/recovery/snapshot_json.h"
#include "console/side_columns.h"
#include "console/undo/sheet_step.h"
#include "console/undo/undo_step.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUndoStack>

namespace {

// Typing reaches the record, and every change the disk itself, within this time.
constexpr int DiskSaveMs = 500;

// Calls `changed` whenever the text of `cell`, a cell the operator types in, changes.
void onTextChanged(QWidget *cell, QObject *receiver, const std::function<void()> &changed) {
    if (auto *box = qobject_cast<QLineEdit *>(cell))
        QObject::connect(box, &QLineEdit::textChanged, receiver, changed);
    else if (auto *period = qobject_cast<QComboBox *>(cell))
        QObject::connect(period, &QComboBox::editTextChanged, receiver, changed);
    else if (auto *report = qobject_cast<QPlainTextEdit *>(cell))
        QObject::connect(report, &QPlainTextEdit::textChanged, receiver, changed);
}

} // namespace

MatchRecorder::MatchRecorder(MatchSheet &sheet, MatchLog &log, MatchClock &clock, QUndoStack &stack,
                             Dialogs &dialogs, const QDateTime &startUtc)
    : m_sheet(sheet)
    , m_log(log)
    , m_clock(clock)
    , m_stack(stack)
    , m_dialogs(dialogs)
    , m_files(startUtc)
    , m_changes(sheet, log, clock) {
    m_diskSave.setSingleShot(true);
    m_diskSave.setInterval(DiskSaveMs);
    connect(&m_diskSave, &QTimer::timeout, this,
            [this] { save(RecoveryFiles::Durability::OnDisk); });
    watchStack();
    watchTyping();
}

void MatchRecorder::watchStack() {
    m_recordedIndex = m_stack.index();
    // Undo and redo change the sheet as operations do: what each step done or undone since the
    // record last followed holds is what changed.
    connect(&m_stack, &QUndoStack::indexChanged, this, [this](int index) {
        const int from = qMin(index, m_recordedIndex);
        // A step merged into the one before (clock nudges) leaves the index as it was.
        const int to = index == m_recordedIndex ? index : qMax(index, m_recordedIndex);
        for (int i = index == m_recordedIndex ? index - 1 : from; i < to && i >= 0; ++i) {
            if (const auto *step = dynamic_cast<const UndoStep *>(m_stack.command(i)))
                step->noteChanges(m_changes);
        }
        // Merged nudges that come to nothing leave no step behind to tell of the clock; the
        // scores, labels that tell no one of their changes, are noted with every step too.
        m_changes.noteKickOff();
        for (const QLabel *score : {m_sheet.home.score, m_sheet.away.score})
            m_changes.notePlace({const_cast<QLabel *>(score), SheetPlace::Aspect::Text});
        m_recordedIndex = index;
        save();
    });
}

void MatchRecorder::watchTyping() {
    // The clock box is none of them: the record keeps the kick-off instead.
    for (const TypedCell &typed : typedCells(m_sheet)) {
        const SheetPlace place{typed.cell, SheetPlace::Aspect::Text};
        onTextChanged(typed.cell, this, [this, place] {
            m_changes.notePlace(place);
            saveSoon();
        });
    }
    connect(m_sheet.optionGroup, &QButtonGroup::idToggled, this, [this] {
        m_changes.noteKind();
        saveSoon();
    });
}

MatchSnapshot MatchRecorder::snapshotToKeep() const {
    MatchSnapshot match = takeSnapshot(m_sheet, m_log, m_clock);
    // The window's lists stay its own: shared with the snapshot, the next entry added to them
    // would copy them whole.
    match.log.detach();
    match.story.detach();
    return match;
}

QByteArray MatchRecorder::wholeEntries() {
    if (!m_restored.isEmpty())
        return std::exchange(m_restored, QByteArray());
    return wholeEntry(snapshotToJson(takeSnapshot(m_sheet, m_log, m_clock)));
}

void MatchRecorder::save(RecoveryFiles::Durability durability) {
    if (!m_changes.isEmpty()) {
        const QByteArray entries = m_changes.whole() || !m_files.started()
                                       ? wholeEntries()
                                       : changeEntry(m_changes.change());
        // A failed write is tried again shortly; the operator hears of it once.
        if (const Problem problem = m_files.append(entries, RecoveryFiles::Durability::Quick)) {
            tell(problem);
            saveSoon();
            return;
        }
        m_changes.clear();
        if (m_files.wantsCompaction())
            m_files.compactSoon(snapshotToKeep(),
                                [this](const Problem &problem) { tell(problem); });
    }
    if (durability == RecoveryFiles::Durability::OnDisk)
        m_files.syncSoon([this](const QString &problem) { tell(problem); });
    else
        saveSoon();
}

void MatchRecorder::saveSoon() {
    // The first change starts the timer and later ones leave it running, so the write follows
    // within the interval even while the operator keeps typing.
    if (!m_diskSave.isActive())
        m_diskSave.start();
}

void MatchRecorder::tell(const Problem &problem) {
    if (problem && !m_told)
        m_dialogs.showNotice(*problem);
    m_told = m_told || problem;
}

void MatchRecorder::close() {
    m_diskSave.stop();
    // What the window does as it goes (clearing its undo stack) is no change of the match.
    m_stack.disconnect(this);
    if (!m_files.started()) {
        save(RecoveryFiles::Durability::OnDisk);
        return;
    }
    // The whole match as the window shows it, the typing of the last moments included; when
    // that cannot be written, what changed goes after the record as it is.
    if (m_files.compactNow(takeSnapshot(m_sheet, m_log, m_clock)))
        save(RecoveryFiles::Durability::OnDisk);
    else
        m_changes.clear();
}
