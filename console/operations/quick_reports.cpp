#include "console/operations/quick_reports.h"

#include "console/lines/sheet_lines.h"
#include "console/match_sheet.h"
#include "console/posts/posted_parts.h"

#include <optional>

namespace {

LineFields scoreLineFields(const MatchSheet &sheet) {
    return scoreFields(matchScore(sheet), sheetStory(sheet));
}

// What stands before a picture for the selected kind, in halfwidth katakana; nullopt when the
// kind leaves the report box as it is.
std::optional<QString> pictureLead(std::optional<EventKind> kind) {
    if (!kind)
        return std::nullopt;
    switch (*kind) {
    case EventKind::Goal:
        return QStringLiteral("\uFF7A\uFF9E\uFF70\uFF99"); // ｺﾞｰﾙ
    case EventKind::RedCard:
        return QStringLiteral("\uFF9A\uFF6F\uFF84\uFF9E\uFF76\uFF70\uFF84\uFF9E"); // ﾚｯﾄﾞｶｰﾄﾞ
    case EventKind::YellowCard:
        return QStringLiteral("\uFF72\uFF74\uFF9B\uFF70\uFF76\uFF70\uFF84\uFF9E"); // ｲｴﾛｰｶｰﾄﾞ
    case EventKind::FreeKick:
        return QStringLiteral("\uFF8C\uFF98\uFF70\uFF77\uFF6F\uFF78"); // ﾌﾘｰｷｯｸ
    case EventKind::CornerKick:
        return QStringLiteral("\uFF7A\uFF70\uFF85\uFF70\uFF77\uFF6F\uFF78"); // ｺｰﾅｰｷｯｸ
    case EventKind::PenaltyKick:
        return QStringLiteral("PK");
    case EventKind::NoEvent:
        return QString();
    case EventKind::SubIn:
    case EventKind::SubOut:
        break;
    }
    return std::nullopt;
}

void composePictureLine(MatchSheet &sheet, QStringView picture) {
    // Tests whether there is a lead, not whether it has characters: NoEvent's empty lead still
    // replaces the box's text with the bare picture.
    if (const std::optional<QString> lead = pictureLead(sheet.selectedKind()))
        sheet.setReportText(*lead + picture.toString());
}

} // namespace

void statusReport(MatchSheet &sheet) {
    LineFields fields = scoreLineFields(sheet);
    fields.insert(clockFields(sheet));
    sheet.setReportText(sheetLine(sheet, LineKind::Status, fields));
    copyLine(sheet);
}

void timeUpReport(MatchSheet &sheet) {
    sheet.setReportText(sheetLine(sheet, LineKind::TimeUp, scoreLineFields(sheet)));
    copyLine(sheet);
}

// The picture fits every service; with a kind that composes none, the report box is copied as
// the operator left it.
void cheerReport(MatchSheet &sheet) {
    // With a substitution or no kind selected the box stays untouched, so the copy below repeats
    // what it already held.
    composePictureLine(sheet, cheerArt);
    sheet.copyReport();
}

void nearMissReport(MatchSheet &sheet) {
    composePictureLine(sheet, nearMissArt);
}
