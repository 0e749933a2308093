#include "console/operations/substitutions_together.h"

#include "console/lines/match_minute.h"
#include "console/lines/sheet_lines.h"
#include "console/log/match_log.h"
#include "console/posts/posted_parts.h"
#include "console/story/match_story.h"

#include <QLineEdit>

namespace {

// The substitutions of `side` that its last events in the story before the entry `end` are,
// in `minute`, oldest first.
QList<const StoryEntry *> lastSubstitutions(const MatchStory &story, qsizetype end, Side side,
                                            const QString &minute) {
    QList<const StoryEntry *> substitutions;
    for (qsizetype i = end - 1; i >= 0; --i) {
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

// The line of substitutions made together, as the sheet's style writes it.
QString joinedLine(const MatchSheet &sheet, const QList<const StoryEntry *> &substitutions) {
    QString line;
    for (const StoryEntry *entry : substitutions) {
        const LineKind out =
            entry == substitutions.first() ? LineKind::SubOut : LineKind::SubOutTogether;
        line = substitutionLine(sheet, *entry, LineKind::SubIn,
                                substitutionLine(sheet, *entry, out, line));
    }
    return line;
}

// The last standing entry of the log that is the copy of `line`.
std::optional<qsizetype> standingCopy(const MatchSheet &sheet, const QString &line) {
    if (!sheet.log)
        return std::nullopt;
    const QString copied = sheetParts(sheet, line).constFirst();
    const LogEntries &entries = sheet.log->entries();
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (!entries[i].undone && entries[i].text == copied)
            return i;
    }
    return std::nullopt;
}

} // namespace

std::optional<SubstitutionsSoFar> substitutionsSoFar(const MatchSheet &sheet, Side side) {
    const MatchStory &story = sheetStory(sheet);
    const QList<const StoryEntry *> substitutions = lastSubstitutions(
        story, story.size(), side, matchMinute(sheet.periodText(), sheet.clock->text()));
    if (substitutions.isEmpty())
        return std::nullopt;
    const QString line = joinedLine(sheet, substitutions);
    return SubstitutionsSoFar{line, standingCopy(sheet, line)};
}

std::optional<QString> waitingOutLine(const MatchSheet &sheet, Side side) {
    const StoryEntry *out = waitingSubOut(sheet, side);
    if (!out)
        return std::nullopt;
    const MatchStory &story = sheetStory(sheet);
    const QList<const StoryEntry *> before =
        lastSubstitutions(story, story.size() - 1, side, matchMinute(out->period, out->clock));
    return substitutionLine(sheet, *out,
                            before.isEmpty() ? LineKind::SubOut : LineKind::SubOutTogether,
                            joinedLine(sheet, before));
}
