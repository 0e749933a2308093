#include "console/posts/posted_parts.h"

#include "console/match_sheet.h"
#include "console/posts/post_parts.h"

void reportInParts(MatchSheet &sheet, const QList<QStringList> &posts) {
    const ServiceRule &rule = serviceRule(sheet.service);
    QStringList parts;
    for (const QStringList &lines : posts)
        parts += postParts(lines, rule.counting, rule.limit);
    sheet.setReportText(parts.takeFirst());
    sheet.setWaitingParts(parts);
    sheet.copyReport();
}

void copyNextPart(MatchSheet &sheet) {
    QStringList parts = sheet.waitingParts();
    if (parts.isEmpty())
        return;
    sheet.setReportText(parts.takeFirst());
    sheet.setWaitingParts(parts);
    sheet.copyReport();
}
