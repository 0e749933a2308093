/*
 * Maps a Side to the Japanese word used in labels.
 */
#include "console/side.h"

QString sideWord(Side side) {
    return side == Side::Home ? QStringLiteral("ホーム") : QStringLiteral("アウェイ");
}
