#pragma once

#include <QStringView>

struct MatchSheet;

// The two text pictures of the exclamation lines, 59 and 60 characters. Written as code points
// because several of their characters have look-alikes (U+2501, U+2200, U+FF9F, U+3000, ...).
inline constexpr QStringView cheerArt =
    u"\uFF77\uFF80\u2501\u2501\u2501(\uFF9F\u2200\uFF9F)\u2501( \uFF9F\u2200)\u2501( \u3000\uFF9F)"
    u"\u2501(\u3000\u3000)\u2501(\u3000\u3000)\u2501(\uFF9F \u3000)\u2501(\u2200\uFF9F )\u2501"
    u"(\uFF9F\u2200\uFF9F)\u2501\u2501\u2501!!!!! ";
inline constexpr QStringView nearMissArt =
    u"\uFF7C\uFF6E\uFF8E\uFF9E\u2501\u2501(\uFF40\uFF65\u03C9\uFF65\u00B4)\u2501( "
    u"\uFF40\uFF65\u03C9)"
    u"\u2501( \u3000\uFF40\uFF65)\u2501(\u3000\u3000\u3000\u3000)\u2501(\uFF65`\u3000 )\u2501"
    u"(\u03C9\uFF65` )\u2501(\u00B4\uFF65\u03C9\uFF65`)\u2501\u2501\uFF9D\u2026";

// "現状出力": the time and the score, in the sheet's line style; copied.
void statusReport(MatchSheet &sheet);
// "TimeUp": the final score, in the sheet's line style; copied.
void timeUpReport(MatchSheet &sheet);
// "ｷﾀｰ": the selected kind's word and the cheer picture; copied in every case.
void cheerReport(MatchSheet &sheet);
// "おしい・・・": the selected kind's word and the near-miss picture; never copied.
void nearMissReport(MatchSheet &sheet);
