/*
 * Turns typed minutes into a number from 1 to 30, words the refusal of other text, and puts the
 * added-time line in the report box and copies it. addedTimeProblem() decides by calling
 * addedTimeMinutes(), so the two agree on what is accepted.
 */
#include "console/operations/added_time.h"

#include "common/text/quoted_text.h"
#include "common/text/typed_text.h"
#include "console/lines/match_minute.h"
#include "console/lines/sheet_lines.h"
#include "console/match_sheet.h"
#include "console/posts/posted_parts.h"

#include <QLineEdit>

std::optional<int> addedTimeMinutes(QStringView typed) {
    const std::optional<qint64> minutes = typedNumber(trimmedBlanks(typed), LongestAddedTime + 1);
    if (!minutes || *minutes < 1 || *minutes > LongestAddedTime)
        return std::nullopt;
    return int(*minutes);
}

Problem addedTimeProblem(const QString &typed) {
    if (addedTimeMinutes(typed))
        return std::nullopt;
    return QStringLiteral("「%1」はアディショナルタイムの分ではありません。1 から %2 までの数を"
                          "入れてください。")
        .arg(quotedText(typed), QString::number(LongestAddedTime));
}

// The minutes are not checked here, so keeping them in range is up to the caller.
void addedTimeReport(MatchSheet &sheet, int minutes) {
    LineFields fields = clockFields(sheet);
    fields.insert(LineField::LastMinute,
                  lastRegularMinute(sheet.periodText(), sheet.clock->text()));
    fields.insert(LineField::AddedMinutes, QString::number(minutes));
    sheet.setReportText(sheetLine(sheet, LineKind::AddedTime, fields));
    copyLine(sheet);
}
