/*
 * Fills one side's name cells from a file picked in a dialog. The path is chosen first, then the
 * file is read, then each value is measured against its cell. Writing starts only when all of that
 * has succeeded, so a failure leaves every name as it was.
 */
#include "roster_load.h"

#include "dialogs.h"
#include "roster_file.h"

#include <QDir>
#include <QLineEdit>

namespace {

// The loops below use one row index for both the cells and the roster values.
static_assert(NameRows == RosterSize, "a roster fills every name cell of a side");

const QString FirstDialog = QStringLiteral("CommonDialog1");
const QString AwayRetryDialog = QStringLiteral("CommonDialog2");

QString askAgain(Dialogs &dialogs, const QString &dialogName) {
    dialogs.showMessage(QStringLiteral("ファイルを選んでください"));
    return dialogs.chooseFileToOpen(dialogName);
}

QString chooseRoster(Side side, Dialogs &dialogs) {
    const QString path = dialogs.chooseFileToOpen(FirstDialog);
    if (!path.isEmpty())
        return path;
    // An empty first answer brings a message and one more dialog. A second empty answer goes back
    // to loadRoster, which then ends without a message.
    return side == Side::Home ? askForFile(dialogs) : askAgain(dialogs, AwayRetryDialog);
}

// A name cell cuts off longer texts, which would change the name without a word.
Problem tooLongFor(const SideCells &cells, const RosterValues &values, const QString &path) {
    // Stops at the first value that is too long; row 0 is reported as value 1.
    for (int row = 0; row < NameRows; ++row) {
        const int limit = cells.names[row]->maxLength();
        if (values[row].size() > limit)
            return QStringLiteral(
                       "「%1」を読み込めません。%2 番目の値が長すぎます（%3 文字まで）。")
                .arg(QDir::toNativeSeparators(path), QString::number(row + 1),
                     QString::number(limit));
    }
    return std::nullopt;
}

} // namespace

QString askForFile(Dialogs &dialogs) {
    return askAgain(dialogs, FirstDialog);
}

void loadRoster(MatchSheet &sheet, Side side, Dialogs &dialogs) {
    const QString path = chooseRoster(side, dialogs);
    if (path.isEmpty())
        return;
    const Result<RosterValues> roster = readRosterFile(path);
    if (!roster.ok()) {
        dialogs.showMessage(roster.problem());
        return;
    }
    SideCells &cells = sheet.cells(side);
    if (const Problem problem = tooLongFor(cells, roster.value(), path)) {
        dialogs.showMessage(*problem);
        return;
    }
    for (int row = 0; row < NameRows; ++row)
        cells.names[row]->setText((roster.value())[row]);
}
