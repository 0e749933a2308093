/*
 * Fills one side's name cells from a roster file the operator picks. Cancelling the first dialog
 * brings a message and a second dialog; cancelling that one ends the load silently. The chosen
 * file must be read and pass a length check before a cell or setting changes. The shared settings
 * then carry its path to the side's next load, which offers it again.
 */
#include "console/operations/roster_load.h"

#include "common/app/dialogs.h"
#include "common/files/shared_settings.h"
#include "common/roster/roster_file.h"
#include "common/roster/roster_folder.h"

#include <QLineEdit>
#include <QString>

#include <algorithm>

namespace {

static_assert(NameRows == RosterSize, "a roster fills every name cell of a side");

const QString FirstDialog = QStringLiteral("CommonDialog1");
const QString HomeRosterKey = QStringLiteral("homeRoster");
const QString AwayRosterKey = QStringLiteral("awayRoster");

const QString &rosterKey(Side side) {
    return side == Side::Home ? HomeRosterKey : AwayRosterKey;
}
const QString AwayRetryDialog = QStringLiteral("CommonDialog2");

QString chooseIn(Dialogs &dialogs, const QString &dialogName, const QString &offered) {
    const RosterDialogStart start = rosterDialogStart(offered);
    return dialogs.chooseFileToOpen(dialogName, start.folder, start.fileName);
}

QString askAgain(Dialogs &dialogs, const QString &dialogName, const QString &offered) {
    dialogs.showMessage(QStringLiteral("ファイルを選んでください"));
    return chooseIn(dialogs, dialogName, offered);
}

// Each side's dialogs offer that side's roster: the away load never offers the home file, which
// Enter would load on both sides.
QString chooseRoster(Side side, Dialogs &dialogs, const QString &sideRoster) {
    const QString path = chooseIn(dialogs, FirstDialog, sideRoster);
    if (!path.isEmpty())
        return path;
    // The home retry opens CommonDialog1 again, the away retry CommonDialog2; an empty path from
    // either reaches loadRoster as a cancel.
    return side == Side::Home ? askForFile(dialogs, sideRoster)
                              : askAgain(dialogs, AwayRetryDialog, sideRoster);
}

// The most characters every name cell of the side holds.
int cellLimit(const SideCells &cells) {
    // The strictest cell decides for the whole side: with limits of 20 and 30, the result is 20.
    const auto shortest = std::min_element(
        cells.names.cbegin(), cells.names.cend(),
        [](const QLineEdit *a, const QLineEdit *b) { return a->maxLength() < b->maxLength(); });
    return (*shortest)->maxLength();
}

} // namespace

QString askForFile(Dialogs &dialogs, const QString &homeRoster) {
    return askAgain(dialogs, FirstDialog, homeRoster);
}

QString lastRoster(Side side) {
    const IniValue last = SharedSettings::instance().value(rosterKey(side));
    // A missing, non-text or malformed setting counts as no last roster.
    return last.form == IniValue::Form::Text && last.wellFormed ? last.text : QString();
}

void loadRoster(MatchSheet &sheet, Side side, Dialogs &dialogs) {
    const QString path = chooseRoster(side, dialogs, lastRoster(side));
    if (path.isEmpty())
        return;
    const Result<RosterValues> roster = readRosterFile(path);
    if (!roster.ok()) {
        dialogs.showMessage(roster.problem());
        return;
    }
    SideCells &cells = sheet.cells(side);
    // Checked before the first setText, because QLineEdit cuts text beyond its maxLength without a
    // word.
    if (const Problem problem = tooLongForBoxes(roster.value(), cellLimit(cells), path)) {
        dialogs.showMessage(*problem);
        return;
    }
    for (int row = 0; row < NameRows; ++row)
        cells.names[row]->setText((roster.value())[row]);
    rememberRosterFolder(path);
    // Reached only after the cells are filled, so a cancelled or refused load leaves the side's
    // earlier file on offer.
    SharedSettings::instance().setValue(rosterKey(side), path);
}
