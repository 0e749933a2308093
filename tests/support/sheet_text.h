#pragma once

#include "console/match_sheet.h"
#include "console/side_columns.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStringList>

// The whole sheet as text, a line a cell, so that a comparison of two sheets shows where they
// differ: each side's columns row by row ("home names 3 'text'", "home marks 3 #ffffff",
// "home goals 3 '2'", "home withdrawn 3 enabled shown"), its score, then the period, the clock
// and the report box.
inline QStringList sheetText(const MatchSheet &sheet) {
    QStringList lines;
    for (Side side : {Side::Home, Side::Away}) {
        const QString sideName =
            side == Side::Home ? QStringLiteral("home") : QStringLiteral("away");
        const SideCells &cells = sheet.cells(side);
        for (const SideColumn &column : sideColumns()) {
            const QString head = sideName + u' ' + QLatin1String(column.key) + u' ';
            for (int row = 0; row < column.rows(); ++row) {
                const QString at = head + QString::number(row) + u' ';
                if (column.kind == ColumnKind::Buttons) {
                    const QPushButton *button = cells.buttons[row];
                    lines.append(at + QLatin1String(button->isEnabled() ? "enabled" : "disabled") +
                                 QLatin1String(button->isVisible() ? " shown" : " hidden"));
                    continue;
                }
                const QLineEdit *cell = column.textCell(cells, row);
                lines.append(at + u'\'' + cell->text() + u'\'');
                if (column.kind == ColumnKind::Names)
                    lines.append(sideName + QStringLiteral(" marks ") + QString::number(row) +
                                 u' ' + cell->palette().color(QPalette::Base).name());
            }
        }
        lines.append(sideName + QStringLiteral(" score ") + cells.score->text());
    }
    lines.append(QStringLiteral("period ") + sheet.periodText());
    lines.append(QStringLiteral("clock ") + sheet.clock->text());
    lines.append(QStringLiteral("report ") + sheet.reportText());
    return lines;
}
