#include "console/posts/posted_parts.h"

#include "common/text/line_breaks.h"
#include "console/log/match_log.h"
#include "console/match_sheet.h"
#include "console/posts/post_parts.h"

namespace {

// The report box shows the first of `parts`; the others wait.
void showParts(MatchSheet &sheet, QStringList parts) {
    sheet.setReportText(parts.takeFirst());
    sheet.setWaitingParts(parts);
}

// The report box's line in parts when the service takes it in no other way.
void splitLine(MatchSheet &sheet) {
    const QStringList parts = sheetParts(sheet, sheet.reportText());
    if (parts.size() > 1)
        showParts(sheet, parts);
}

// The log's entry `row`, or none.
const LogEntry *logEntry(const MatchLog *log, qsizetype row) {
    return log && row >= 0 && row < log->entries().size() ? &log->entries()[row] : nullptr;
}

// Whether the copy `copy` of a line that goes on from `before` takes the place of the log's
// entry `row`: the entry stands as the copy of `before`, whole or its first part, and the line
// goes on from it; or the copy goes on from the entry's text.
bool takesPlaceOf(const MatchSheet &sheet, qsizetype row, const QString &before, bool goesOn,
                  const QString &copy) {
    const LogEntry *entry = logEntry(sheet.log, row);
    if (!entry)
        return false;
    if (goesOn && !entry->undone && entry->text == sheetParts(sheet, before).constFirst())
        return true;
    return copy.size() > entry->text.size() && copy.startsWith(entry->text);
}

} // namespace

void reportInParts(MatchSheet &sheet, const QList<QStringList> &posts) {
    const ServiceRule &rule = serviceRule(sheet.service);
    QStringList parts;
    for (const QStringList &lines : posts)
        parts += postParts(lines, rule.counting, rule.limit);
    showParts(sheet, parts);
    sheet.copyReport();
}

void copyNextPart(MatchSheet &sheet) {
    const QStringList parts = sheet.waitingParts();
    if (parts.isEmpty())
        return;
    showParts(sheet, parts);
    sheet.copyReport();
}

QStringList sheetParts(const MatchSheet &sheet, const QString &text) {
    const ServiceRule &rule = serviceRule(sheet.service);
    return postParts(text.split(crLf()), rule.counting, rule.limit);
}

void copyLine(MatchSheet &sheet) {
    splitLine(sheet);
    sheet.copyReport();
}

void copyLineCompleting(MatchSheet &sheet, const QString &before, qsizetype logRow) {
    const QString line = sheet.reportText();
    const bool goesOn = line.size() > before.size() && line.startsWith(before);
    splitLine(sheet);
    if (takesPlaceOf(sheet, logRow, before, goesOn, sheet.reportText()))
        sheet.copyReportInPlaceOf(logRow);
    else
        sheet.copyReport();
}
