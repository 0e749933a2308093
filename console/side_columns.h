#pragma once

#include "console/match_sheet.h"

#include <QList>
#include <QString>
#include <Qt>

struct LaidColumn;
class QWidget;

// What a per-row column of a side holds.
enum class ColumnKind {
    Names,   // SideCells::names: typed or loaded, and marked by the events
    Counts,  // text cells of a count that the events raise and the operator may type over
    Buttons, // SideCells::buttons: the player buttons, withdrawn when a player goes off
};

// One per-row column of a side, a cell a row from row 0: where SideCells holds its cells, and
// what the window, the typing steps, a player event's step and the recovery file know of it.
struct SideColumn {
    ColumnKind kind;
    // A column of counts' cells; the names and the buttons are SideCells' own.
    std::array<QLineEdit *, PlayerRows> SideCells::*counts;
    // Its cells' state in the recovery file.
    const char *key;
    // A typing step names a cell "<side> <label><row name>": "ホーム 得点 選手 7".
    QString typingLabel;
    // The places of its cells in the players' rows; the rows past them have places of their own.
    const LaidColumn *home;
    const LaidColumn *away;
    // How a text cell aligns its text on either side.
    Qt::Alignment homeAlignment;
    Qt::Alignment awayAlignment;

    int rows() const;
    bool typed() const { return kind != ColumnKind::Buttons; }
    QWidget *cell(const SideCells &cells, int row) const;
    // The text cell on `row`, of a column of names or counts.
    QLineEdit *textCell(const SideCells &cells, int row) const;
    QLineEdit *&textCell(SideCells &cells, int row) const;
};

// A side's per-row columns. A new per-row column is an entry here, with its cells in SideCells,
// its places in the layout and its own behaviour.
const QList<SideColumn> &sideColumns();

// Builds the cells of player row `row` of both sides on `area`, left to right as the layout has
// them, into `home` and `away`.
void buildPlayerRow(QWidget *area, int row, SideCells &home, SideCells &away);

// A cell the operator types in, and how its typing step names it: "ホーム 得点 選手 7", "期間".
struct TypedCell {
    QWidget *cell;
    QString name;
};

// Every cell of the sheet that the operator types in: the text cells of each side's columns,
// the period box and the report box. The clock box is none: the clock puts it right at once.
QList<TypedCell> typedCells(const MatchSheet &sheet);
