#pragma once

#include "console/posts/post_length.h"

#include <QString>
#include <QStringList>

#include <optional>

// The parts of a post of `lines`, for a service that counts as `rule` and takes at most `limit`.
// A post that fits, or any post without a limit, is one part: its lines joined by CR LF, as they
// stand. A longer one is split at its line breaks into parts that each fit with their mark
// "（1/3）", "（2/3）" … at the end of their last line; the parts are in the form the rule counts
// (NFC for X). A line too long for a part by itself starts a part and is cut after the last
// 「、」 that fits and stands outside brackets, so that a player's list of minutes "（前半12分、
// 後半3分）" stays whole; a line without such a 「、」 is cut after the last character that fits,
// never inside a character sequence or a link, so that every part still fits.
QStringList postParts(const QStringList &lines, const CountingRule &rule, std::optional<int> limit);
