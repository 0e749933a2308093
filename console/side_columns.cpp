/*
 * Describes the console's per-side columns in one table and derives the widgets and the list of
 * typed cells from it. buildPlayerRow creates a row's controls and stores them in the SideCells of
 * both sides; typedCells later reads them back with their labels, so the rows must be built first.
 * SideColumn's accessors hide whether a cell lies in the names, the buttons or a count array
 * reached through a member pointer.
 */
#include "console/side_columns.h"

#include "common/controls/placed_controls.h"
#include "common/roster/roster_file.h"
#include "console/console_layout.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

int SideColumn::rows() const {
    switch (kind) {
    case ColumnKind::Names:
        return NameRows;
    case ColumnKind::Counts:
        return PlayerRows;
    case ColumnKind::Buttons:
        break;
    }
    return ButtonRows;
}

QWidget *SideColumn::cell(const SideCells &cells, int row) const {
    if (kind == ColumnKind::Buttons)
        return cells.buttons[row];
    return textCell(cells, row);
}

// Not for a Buttons column: its `counts` is null and must not be followed. cell() tests for
// buttons first for that reason.
QLineEdit *SideColumn::textCell(const SideCells &cells, int row) const {
    return kind == ColumnKind::Names ? cells.names[row] : (cells.*counts)[row];
}

// Returns the slot itself, so that buildCell can store a new text box in it.
QLineEdit *&SideColumn::textCell(SideCells &cells, int row) const {
    return kind == ColumnKind::Names ? cells.names[row] : (cells.*counts)[row];
}

// The list is built once and stays in place, which lets buildPlayerRow keep pointers to its
// columns. The keys also name the arrays in a saved match, so renaming one makes earlier files
// unreadable.
const QList<SideColumn> &sideColumns() {
    namespace Layout = KicktalkLayout;
    constexpr Qt::Alignment Left = Qt::AlignLeft;
    constexpr Qt::Alignment Right = Qt::AlignRight;
    // In SideCells' order: what goes over every column (a player event's step, a snapshot)
    // goes in this order.
    static const QList<SideColumn> columns = {
        {ColumnKind::Names, nullptr, "names", QString(), &Layout::HomeNames, &Layout::AwayNames,
         Left, Right},
        {ColumnKind::Counts, &SideCells::goals, "goals", QStringLiteral("得点 "),
         &Layout::HomeGoals, &Layout::AwayGoals, Right, Right},
        {ColumnKind::Counts, &SideCells::yellows, "yellows", QStringLiteral("黄紙 "),
         &Layout::HomeYellows, &Layout::AwayYellows, Right, Right},
        {ColumnKind::Buttons, nullptr, "withdrawn", QString(), &Layout::HomeButtons,
         &Layout::AwayButtons, Left, Left},
    };
    return columns;
}

namespace {

void buildCell(QWidget *area, const SideColumn &column, Side side, int row, SideCells &cells) {
    const bool home = side == Side::Home;
    const ControlPlace place(*(home ? column.home : column.away), row);
    if (column.kind == ColumnKind::Buttons)
        cells.buttons[row] = placedButton(area, place);
    else
        column.textCell(cells, row) =
            placedTextBox(area, place, home ? column.homeAlignment : column.awayAlignment);
}

} // namespace

// Builds a cell in every column without looking at rows(), so `row` must lie within all of them.
void buildPlayerRow(QWidget *area, int row, SideCells &home, SideCells &away) {
    struct Laid {
        const SideColumn *column;
        Side side;
        int left;
    };
    QList<Laid> laid;
    for (const SideColumn &column : sideColumns()) {
        laid.append({&column, Side::Home, column.home->firstRow.left});
        laid.append({&column, Side::Away, column.away->firstRow.left});
    }
    // Made left to right, the order Tab follows across the row.
    std::stable_sort(laid.begin(), laid.end(),
                     [](const Laid &a, const Laid &b) { return a.left < b.left; });
    for (const Laid &cell : std::as_const(laid))
        buildCell(area, *cell.column, cell.side, row, cell.side == Side::Home ? home : away);
}

// Lists Home's columns, then Away's, then the two shared boxes. A label joins side, column and
// row: Home's goals start with "ホーム 得点 " and end in rosterRowName(row), while names have no column
// word.
QList<TypedCell> typedCells(const MatchSheet &sheet) {
    QList<TypedCell> typed;
    for (Side side : {Side::Home, Side::Away}) {
        const SideCells &cells = sheet.cells(side);
        for (const SideColumn &column : sideColumns()) {
            if (!column.typed())
                continue;
            const QString prefix = sideWord(side) + u' ' + column.typingLabel;
            for (int row = 0; row < column.rows(); ++row)
                typed.append({column.textCell(cells, row), prefix + rosterRowName(row)});
        }
    }
    typed.append({sheet.period, QStringLiteral("期間")});
    typed.append({sheet.report, QStringLiteral("下の欄")});
    return typed;
}
