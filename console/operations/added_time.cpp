#include "console/operations/added_time.h"

#include "common/text/quoted_text.h"
#include "common/text/typed_text.h"
#include "console/lines/match_minute.h"
#include "console/lines/sheet_lines.h"
#include "console/match_sheet.h"

#include <QLineEdit>

std::optional<int> addedTimeMinutes(QStringView typed) {
    const QStringView digits = trimmedBlanks(typed);
    if (digits.isEmpty() || digits.size() > 2)
        return std::nullopt;
    int minutes = 0;
    for (QChar c : digits) {
        const char16_t digit = narrowed(c);
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        minutes = minutes * 10 + (digit - u'0');
    }
    if (minutes < 1 || minutes > LongestAddedTime)
        return std::nullopt;
    return minutes;
}

Problem addedTimeProblem(const QString &typed) {
    if (addedTimeMinutes(typed))
        return std::nullopt;
    return QStringLiteral("「%1」はアディショナルタイムの分ではありません。1 から %2 までの数を"
                          "入れてください。")
        .arg(quotedText(typed), QString::number(LongestAddedTime));
}

void addedTimeReport(MatchSheet &sheet, int minutes) {
    LineFields fields = clockFields(sheet);
    fields.insert(LineField::LastMinute,
                  lastRegularMinute(sheet.periodText(), sheet.clock->text()));
    fields.insert(LineField::AddedMinutes, QString::number(minutes));
    sheet.setReportText(sheetLine(sheet, LineKind::AddedTime, fields));
    sheet.copyReport();
}
