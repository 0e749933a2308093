#include "console/operations/substitutions_together.h"

#include "console/lines/match_minute.h"
#include "console/lines/sheet_lines.h"
#include "console/log/match_log.h"
#include "console/story/match_story.h"

#include <QLineEdit>

namespace {

// The substitutions of `side` that its last events in the story are, in `minute`, oldest first.
QList<const StoryEntry *> lastSubstitutions(const MatchStory &story, Side side,
                                            const QString &minute) {
    QList<const StoryEntry *> substitutions;
    for (qsizetype i = story.size() - 1; i >= 0; --i) {
        const StoryEntry &entry = story[i];
        if (entry.side != side)
            continue;
        if (entry.kind != StoryKind::Substitution ||
            matchMinute(entry.period, entry.clock) != minute)
            break;
        substitutions.prepend(&entry);
    }
    return substitutions;
}

// The line of an OUT, or of the IN completing it, for the substitution of a story entry, as the
// sheet's style writes it after the line `before`.
QString substitutionLine(const MatchSheet &sheet, const StoryEntry &entry, LineKind kind,
                         const QString &before) {
    LineFields fields = clockFields(entry.period, entry.clock);
    fields.insert(
        sidePlayerFields(sheet, entry.side, kind == LineKind::SubIn ? entry.onName : entry.name));
    fields.insert(LineField::PlayerOff, entry.name);
    fields.insert(LineField::Report, before);
    return sheetLine(sheet, kind, fields);
}

// The last standing entry of the log that is `text`.
std::optional<qsizetype> standingCopy(const MatchLog *log, const QString &text) {
    if (!log)
        return std::nullopt;
    const LogEntries &entries = log->entries();
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (!entries[i].undone && entries[i].text == text)
            return i;
    }
    return std::nullopt;
}

} // namespace

std::optional<SubstitutionsSoFar> substitutionsSoFar(const MatchSheet &sheet, Side side) {
    const QList<const StoryEntry *> substitutions = lastSubstitutions(
        sheetStory(sheet), side, matchMinute(sheet.periodText(), sheet.clock->text()));
    if (substitutions.isEmpty())
        return std::nullopt;
    QString line;
    for (const StoryEntry *entry : substitutions) {
        const LineKind out =
            entry == substitutions.first() ? LineKind::SubOut : LineKind::SubOutTogether;
        line = substitutionLine(sheet, *entry, LineKind::SubIn,
                                substitutionLine(sheet, *entry, out, line));
    }
    return SubstitutionsSoFar{line, standingCopy(sheet.log, line)};
}
