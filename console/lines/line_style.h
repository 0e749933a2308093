#pragma once

#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The lines the console composes, one template each. The player lines whose written texts
// differ by side have a template for each side.
enum class LineKind {
    GoalHome,
    GoalAway,
    RedCard,
    FirstYellow,
    SecondYellow,
    SubOut,
    SubIn,
    SubOutTogether, // an OUT after substitutions its side made together in this minute
    FreeKickHome,
    FreeKickAway,
    CornerKick,
    OwnGoal,
    PenaltyGoal,
    PenaltyMiss,
    ShootOutScored,
    ShootOutMissed,
    Status,
    TimeUp,
    AddedTime,
    PeriodEnd,
    FullTime,
};
constexpr int LineKindCount = static_cast<int>(LineKind::FullTime) + 1;

// The names of the fields that templates name in braces.
namespace LineField {
inline const QString Period = QStringLiteral("期間");           // the period box as typed
inline const QString Clock = QStringLiteral("時計");            // the clock as shown
inline const QString Minute = QStringLiteral("分");             // the minute as reports write it
inline const QString Team = QStringLiteral("チーム");           // the player's team
inline const QString Player = QStringLiteral("選手");           // the player clicked
inline const QString Number = QStringLiteral("背番号");         // his number, from the value
inline const QString Position = QStringLiteral("ポジション");   // his position, from the value
inline const QString Name = QStringLiteral("名前");             // the value without them
inline const QString Score = QStringLiteral("スコア");          // "1-0" after the event
inline const QString PlayerOff = QStringLiteral("退く選手");    // an IN's player going off
inline const QString Report = QStringLiteral("実況欄");         // the report box as it stands
inline const QString ShootOutHome = QStringLiteral("PKホーム"); // the shoot-out after a kick
inline const QString ShootOutAway = QStringLiteral("PKアウェイ");
inline const QString HomeTeam = QStringLiteral("ホーム");
inline const QString AwayTeam = QStringLiteral("アウェイ");
inline const QString HomeScore = QStringLiteral("ホーム得点");
inline const QString AwayScore = QStringLiteral("アウェイ得点");
inline const QString ShootOut = QStringLiteral("PK戦結果");     // "（PK 4-3）" after a shoot-out
inline const QString AddedMinutes = QStringLiteral("追加時間"); // the minutes on the board
inline const QString LastMinute = QStringLiteral("規定の分");   // "前半45分"
inline const QString PeriodEnded = QStringLiteral("期間終了"); // "前半終了", "後半終了" …
inline const QString Goals = QStringLiteral("得点");           // the posts' lines of each kind
inline const QString PenaltyMisses = QStringLiteral("PK失敗");
inline const QString Cautions = QStringLiteral("警告");
inline const QString SendingsOff = QStringLiteral("退場");
inline const QString Substitutions = QStringLiteral("交代");
inline const QString ShootOutKicks = QStringLiteral("PK戦"); // each side's kicks, ○ and ×
} // namespace LineField

// What the operator reads about a field in the style dialog.
QString fieldDescription(const QString &field);

// One line's template as the settings file and the style dialog know it.
struct LineTemplateInfo {
    LineKind kind;
    QLatin1String key;  // its key in the settings file
    QString label;      // its name in the style dialog
    QStringList fields; // the fields it may name
    bool severalLines;  // whether it may hold several lines
};

// Every line's template, in the order of LineKind.
const QList<LineTemplateInfo> &lineTemplates();
const LineTemplateInfo &templateInfo(LineKind kind);

// A line style: one template for each line.
class LineStyle {
public:
    const QString &text(LineKind kind) const { return m_texts[static_cast<int>(kind)]; }
    void setText(LineKind kind, const QString &text) { m_texts[static_cast<int>(kind)] = text; }

    bool operator==(const LineStyle &other) const { return m_texts == other.m_texts; }
    bool operator!=(const LineStyle &other) const { return !(*this == other); }

private:
    std::array<QString, LineKindCount> m_texts;
};

// "記述どおり": every line exactly as the console has always written it.
const LineStyle &writtenStyle();
// "速報": the style of Japanese match reports, the same for both sides.
const LineStyle &bulletinStyle();

// The style the lines are composed in: one of the two built in, or the operator's own.
enum class StyleChoice { Written, Bulletin, Own };

// "記述どおり", "速報", "自分の文面".
QString styleName(StyleChoice choice);

// The style chosen and the operator's own templates, kept whichever style is chosen.
struct LineStyles {
    StyleChoice chosen = StyleChoice::Written;
    LineStyle own = writtenStyle();

    const LineStyle &inUse() const;
    bool operator==(const LineStyles &other) const {
        return chosen == other.chosen && own == other.own;
    }
    bool operator!=(const LineStyles &other) const { return !(*this == other); }
};
