#pragma once

#include "console/log/match_log.h"
#include "console/match_sheet.h"
#include "console/story/match_story.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class MatchClock;
class QLineEdit;
class QPlainTextEdit;

// One side of a match as values: what its cells show, column by column (side_columns.h).
struct SideSnapshot {
    SideSnapshot(); // every cell empty, no mark, no button withdrawn

    std::array<QString, NameRows> names;
    std::array<std::optional<int>, NameRows> marks; // a name cell's colour number, if marked
    QHash<QString, QStringList> counts;             // each column of counts' texts, by its key
    std::array<bool, ButtonRows> withdrawn{};
    QString score;

    bool operator==(const SideSnapshot &other) const;
};

// A whole running match as one plain value: every cell, the marks, the withdrawn buttons, the
// period, the event kind, the report box with the parts of its post still waiting, the match
// log, the story of the match and the clock's last kick-off. It is taken from the window and put
// back into it, and it is what the recovery file holds.
struct MatchSnapshot {
    SideSnapshot home;
    SideSnapshot away;
    QString period;
    std::optional<EventKind> kind;
    QString report; // the report box's lines joined by '\n', every other character as typed
    QStringList waitingParts;
    LogEntries log;
    MatchStory story;
    QDateTime kickOff; // UTC

    bool operator==(const MatchSnapshot &other) const;
    bool operator!=(const MatchSnapshot &other) const { return !(*this == other); }
};

// A name cell's mark colour as a colour number, if it is marked.
std::optional<int> nameMark(const QLineEdit *name);
// The longest report box a match keeps, far longer than any post: a longer one would hold the
// window for minutes as it is laid out again after a restore.
constexpr qsizetype MaxReportLength = 100000;
// The report box's text as the box holds it, its lines joined by '\n', and as a match keeps it:
// no longer than MaxReportLength.
QString reportBoxText(const QPlainTextEdit *report);

MatchSnapshot takeSnapshot(const MatchSheet &sheet, const MatchLog &log, const MatchClock &clock);
// Puts a snapshot into the window; the clock counts on from the snapshot's kick-off.
void applySnapshot(const MatchSnapshot &snapshot, MatchSheet &sheet, MatchLog &log,
                   MatchClock &clock);
