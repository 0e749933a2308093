#pragma once

#include <QString>
#include <QStringList>

// A player's value as a name cell holds it, read into its parts: it may begin with a position
// (GK, DF, MF or FW) and then a shirt number (1 to 99), each in half- or full-width characters
// and followed by blanks (half-width spaces or U+3000), as "GK 1 大森　健吾", "10 斉藤　陸" or
// "ＭＦ　８　渡邉　健太". Anything else, "1st Team" or "100 山田", is a name as it stands. A
// position or number is read only when a name follows it.
struct PlayerValue {
    QString position; // half-width, "GK", or empty
    QString number;   // half-width digits without a leading zero, "8", or empty
    QString name;     // the rest, as it stands
};

PlayerValue readPlayerValue(const QString &value);

// The positions a value may begin with, in the order line-ups list them: GK, DF, MF, FW.
const QStringList &playerPositions();
