/*
 * Holds the wording of the console's lines: which fields each template may name, and the texts of
 * the two built-in styles. One table has a row for each line kind, and each built-in style fills
 * one text for each kind, with braces around the field names that are to be replaced. Both the
 * table and the styles are built on the first call that asks for them and then shared by reference
 * for the rest of the run. A style choice is resolved to one of the built-in styles or to the
 * operator's own one. Filling in the fields is not done here; the texts leave with their braces in
 * place.
 */
#include "console/lines/line_style.h"

#include <QHash>

using namespace LineField;

namespace {

// The fields common to every line about one player; rows that need more append to this list.
QStringList playerFields() {
    return {Period, Clock, Minute, Team, Player, Number, Position, Name, Score};
}

// Shared by the status and time-up rows and, through postFields, by the two posts, so a field
// added here becomes available in all four.
QStringList scoreFields() {
    return {HomeTeam, HomeScore, AwayScore, AwayTeam, ShootOut};
}

QStringList postFields() {
    return scoreFields() +
           QStringList{Goals, PenaltyMisses, Cautions, SendingsOff, Substitutions, ShootOutKicks};
}

// The rows must stand in the order of LineKind, because templateInfo finds a row by its position
// alone. A new kind needs its row at the same place as in the enum. The field lists must also
// cover what the built-in styles name: the bulletin style's SubOutTogether uses the report field,
// for instance, so its row adds it to the player fields.
QList<LineTemplateInfo> makeTemplates() {
    using K = LineKind;
    const QStringList player = playerFields();
    // Only the two kick lines may name the running shoot-out score.
    const QStringList shootOut = player + QStringList{ShootOutHome, ShootOutAway};
    return {
        {K::GoalHome, QLatin1String("lineGoalHome"), QStringLiteral("得点（ホーム）"), player,
         false},
        {K::GoalAway, QLatin1String("lineGoalAway"), QStringLiteral("得点（アウェイ）"), player,
         false},
        {K::RedCard, QLatin1String("lineRedCard"), QStringLiteral("赤紙"), player, false},
        {K::FirstYellow, QLatin1String("lineYellowCard"), QStringLiteral("黄紙"), player, false},
        {K::SecondYellow, QLatin1String("lineSecondYellow"), QStringLiteral("黄紙の2枚目"), player,
         false},
        {K::SubOut, QLatin1String("lineSubOut"), QStringLiteral("OUT"), player, false},
        {K::SubIn, QLatin1String("lineSubIn"), QStringLiteral("IN（実況欄の OUT に続けて）"),
         player + QStringList{PlayerOff, Report}, false},
        {K::SubOutTogether, QLatin1String("lineSubOutTogether"),
         QStringLiteral("OUT（同じ分の交代に続けて）"), player + QStringList{Report}, false},
        {K::FreeKickHome, QLatin1String("lineFreeKickHome"), QStringLiteral("FK（ホーム）"), player,
         false},
        {K::FreeKickAway, QLatin1String("lineFreeKickAway"), QStringLiteral("FK（アウェイ）"),
         player, false},
        {K::CornerKick, QLatin1String("lineCornerKick"), QStringLiteral("CK"), player, false},
        {K::OwnGoal, QLatin1String("lineOwnGoal"), QStringLiteral("オウンゴール"), player, false},
        {K::PenaltyGoal, QLatin1String("linePenaltyGoal"), QStringLiteral("PKで得点"), player,
         false},
        {K::PenaltyMiss, QLatin1String("linePenaltyMiss"), QStringLiteral("PK失敗"), player, false},
        {K::ShootOutScored, QLatin1String("lineShootOutScored"), QStringLiteral("PK戦 成功"),
         shootOut, false},
        {K::ShootOutMissed, QLatin1String("lineShootOutMissed"), QStringLiteral("PK戦 失敗"),
         shootOut, false},
        {K::Status, QLatin1String("lineStatus"), QStringLiteral("現状出力"),
         QStringList{Period, Clock, Minute} + scoreFields(), true},
        {K::TimeUp, QLatin1String("lineTimeUp"), QStringLiteral("TimeUp"), scoreFields(), true},
        {K::AddedTime, QLatin1String("lineAddedTime"), QStringLiteral("アディショナルタイム"),
         QStringList{Period, Clock, LastMinute, AddedMinutes}, false},
        // Kept under the key of the half-time post it took over, so an own one carries on.
        {K::PeriodEnd, QLatin1String("lineHalfTime"), QStringLiteral("前半終了など"),
         QStringList{PeriodEnded} + postFields(), true},
        {K::FullTime, QLatin1String("lineFullTime"), QStringLiteral("試合終了"), postFields(),
         true},
    };
}

// The templates the two built-in styles share: the shoot-out's kicks and the two posts.
void setSharedTemplates(LineStyle &style) {
    // These four kinds are set nowhere else, so a built-in style that skipped this function would
    // keep empty texts for them.
    style.setText(LineKind::ShootOutScored,
                  QStringLiteral("PK戦  {チーム}  {選手}  成功（{PKホーム}-{PKアウェイ}）"));
    style.setText(LineKind::ShootOutMissed,
                  QStringLiteral("PK戦  {チーム}  {選手}  失敗（{PKホーム}-{PKアウェイ}）"));
    // The shoot-out result stands directly against the away score, with the blank after it. With a
    // shoot-out this gives "A 1-1（PK 4-3） B"; without one the field is empty and "A 2-1 B" still
    // has a single blank.
    const QString score =
        QStringLiteral("{ホーム} {ホーム得点}-{アウェイ得点}{PK戦結果} {アウェイ}");
    // Each list brings its own leading CR LF, so it can be appended to a heading line that has no
    // line break at its end.
    const QString lists = QStringLiteral("\r\n{得点}\r\n{PK失敗}\r\n{警告}\r\n{退場}");
    // The score is spelled out again here because a period's end leaves out the shoot-out result
    // that the shared score text contains.
    style.setText(LineKind::PeriodEnd,
                  QStringLiteral("{期間終了}  {ホーム} {ホーム得点}-{アウェイ得点} {アウェイ}") +
                      lists);
    // The full-time post goes on after the common lists with the substitutions and the shoot-out
    // kicks.
    style.setText(LineKind::FullTime, QStringLiteral("試合終了  ") + score + lists +
                                          QStringLiteral("\r\n{交代}\r\n{PK戦}"));
}

// The texts as written. Characters with look-alikes are written as code points: U+FF5E (the
// full-width tilde of "ゴ～ル"), U+FF01 (the full-width "！") and U+FF12 (the full-width "２").
LineStyle makeWrittenStyle() {
    using K = LineKind;
    LineStyle style;
    // Ends right after the player, without blanks, so each text below brings its own spacing.
    const QString lead = QStringLiteral("{期間}  {時計}  {チーム}  {選手}");
    style.setText(K::GoalHome, lead + QStringLiteral("  ゴ\uFF5Eル\uFF01"));
    style.setText(K::GoalAway, lead + QStringLiteral("  ゴ\uFF5Eル!!"));
    style.setText(K::RedCard, lead + QStringLiteral("  レッドカードで一発退場!!"));
    style.setText(K::FirstYellow, lead + QStringLiteral("  イエローカード"));
    style.setText(K::SecondYellow, lead + QStringLiteral("  イエロー\uFF12枚で退場!!"));
    // The lead does not fit here, since "Out" stands between the team and the player.
    style.setText(K::SubOut, QStringLiteral("{期間}  {時計}  {チーム}  Out  {選手}"));
    // Starts with the report box's text, so the IN extends the OUT already there: "… Out  X"
    // becomes "… Out  X  In  Y".
    style.setText(K::SubIn, QStringLiteral("{実況欄}  In  {選手}"));
    // A later OUT in the same minute is an OUT like any other.
    style.setText(K::SubOutTogether, style.text(K::SubOut));
    // The home free kick has no blanks before its words, the away one two.
    style.setText(K::FreeKickHome, lead + QStringLiteral("フリーキック"));
    style.setText(K::FreeKickAway, lead + QStringLiteral("  フリーキック"));
    style.setText(K::CornerKick, lead + QStringLiteral("  コーナーキック"));
    style.setText(K::OwnGoal, lead + QStringLiteral("  オウンゴール"));
    style.setText(K::PenaltyGoal, lead + QStringLiteral("  PKゴール\uFF01"));
    style.setText(K::PenaltyMiss, lead + QStringLiteral("  PK失敗"));
    // The blank before the line break is part of the text.
    style.setText(K::Status, QStringLiteral("{期間}  {時計} \r\n"
                                            "{ホーム} {ホーム得点}-{アウェイ得点} {アウェイ}"));
    style.setText(K::TimeUp, QStringLiteral("Time Up\r\n"
                                            "{ホーム}  {ホーム得点} - {アウェイ得点}  {アウェイ}"));
    style.setText(K::AddedTime,
                  QStringLiteral("{期間}  {時計}  アディショナルタイム {追加時間}分"));
    // With these four, each of the 21 kinds has a text.
    setSharedTemplates(style);
    return style;
}

// Builds the report-like style, which opens its player lines with the match minute instead of the
// period and clock. Where both sides read alike, the away text is copied from the home one, so the
// home text has to be set first.
LineStyle makeBulletinStyle() {
    using K = LineKind;
    LineStyle style;
    const QString lead = QStringLiteral("{分}  {チーム}  {選手}");
    // The lines of the goals end with the score they make.
    style.setText(K::GoalHome, lead + QStringLiteral("  ゴール\uFF01（{スコア}）"));
    style.setText(K::GoalAway, style.text(K::GoalHome));
    style.setText(K::RedCard, lead + QStringLiteral("  退場"));
    style.setText(K::FirstYellow, lead + QStringLiteral("  警告"));
    style.setText(K::SecondYellow, lead + QStringLiteral("  警告2枚目で退場"));
    style.setText(K::SubOut, QStringLiteral("{分}  {チーム}  交代  OUT {選手}"));
    // Together with the next text this chains substitutions into one line: "… OUT A" grows to "…
    // OUT A→IN B", then "… OUT A→IN B、OUT C", and the next IN adds "→IN D".
    style.setText(K::SubIn, QStringLiteral("{実況欄}→IN {選手}"));
    // Substitutions made together are one line, each after the one before.
    style.setText(K::SubOutTogether, QStringLiteral("{実況欄}、OUT {選手}"));
    style.setText(K::FreeKickHome, lead + QStringLiteral("  フリーキック"));
    style.setText(K::FreeKickAway, style.text(K::FreeKickHome));
    style.setText(K::CornerKick, lead + QStringLiteral("  コーナーキック"));
    style.setText(K::OwnGoal, lead + QStringLiteral("  オウンゴール（{スコア}）"));
    style.setText(K::PenaltyGoal, lead + QStringLiteral("  PKゴール\uFF01（{スコア}）"));
    style.setText(K::PenaltyMiss, lead + QStringLiteral("  PK失敗"));
    const QString score =
        QStringLiteral("{ホーム} {ホーム得点}-{アウェイ得点}{PK戦結果} {アウェイ}");
    // One line here, where the written style puts the score on a second line.
    style.setText(K::Status, QStringLiteral("{分}  ") + score);
    style.setText(K::TimeUp, QStringLiteral("試合終了  ") + score);
    // Names the period's last regular minute rather than the clock, as in "前半45分  アディショナルタイムは3分".
    style.setText(K::AddedTime, QStringLiteral("{規定の分}  アディショナルタイムは{追加時間}分"));
    setSharedTemplates(style);
    return style;
}

} // namespace

QString fieldDescription(const QString &field) {
    // Keyed by the field names themselves, so a new field in LineField needs an entry here too.
    static const QHash<QString, QString> descriptions{
        {Period, QStringLiteral("期間の欄のとおり（1st、2nd など）")},
        {Clock, QStringLiteral("時計の表示のとおり（23:41）")},
        {Minute, QStringLiteral("試合の時間（前半24分、前半45+2分、PK戦）")},
        {Team, QStringLiteral("選手のチーム名")},
        {Player, QStringLiteral("ボタンを押した選手（欄のとおり）")},
        {Number, QStringLiteral("選手の背番号（「10 斉藤　陸」の 10）")},
        {Position, QStringLiteral("選手のポジション（GK、DF、MF、FW）")},
        {Name, QStringLiteral("背番号とポジションを除いた選手の名前")},
        {Score, QStringLiteral("ホーム-アウェイのスコア（得点の行では得点の後の 1-0）")},
        {PlayerOff, QStringLiteral("交代で退く選手（OUT の選手）")},
        {Report, QStringLiteral("下の欄に今ある文章")},
        {ShootOutHome, QStringLiteral("そのキックの後のホームの PK 戦の成功数")},
        {ShootOutAway, QStringLiteral("そのキックの後のアウェイの PK 戦の成功数")},
        {HomeTeam, QStringLiteral("ホームのチーム名")},
        {AwayTeam, QStringLiteral("アウェイのチーム名")},
        {HomeScore, QStringLiteral("ホームの得点")},
        {AwayScore, QStringLiteral("アウェイの得点")},
        {ShootOut, QStringLiteral("PK 戦があったとき「（PK 4-3）」、ないときは空")},
        {AddedMinutes, QStringLiteral("アディショナルタイムの分（3）")},
        {LastMinute, QStringLiteral("期間の最後の分（前半45分、延長前半15分）")},
        {PeriodEnded,
         QStringLiteral("終わった期間（前半終了、後半終了、延長前半終了、延長後半終了）")},
        {Goals, QStringLiteral("得点の行（チームごと）")},
        {PenaltyMisses, QStringLiteral("PK 失敗の行（チームごと）")},
        {Cautions, QStringLiteral("警告の行（チームごと）")},
        {SendingsOff, QStringLiteral("退場の行（チームごと）")},
        {Substitutions, QStringLiteral("交代の行（チームごと）")},
        {ShootOutKicks, QStringLiteral("PK 戦のキックの行（チームごと、成功○、失敗×）")},
    };
    // A name without an entry gives an empty string, not an error.
    return descriptions.value(field);
}

// The reference stays valid for the rest of the run, as the list is built once and never changed.
const QList<LineTemplateInfo> &lineTemplates() {
    static const QList<LineTemplateInfo> templates = makeTemplates();
    return templates;
}

const LineTemplateInfo &templateInfo(LineKind kind) {
    // A direct index without a search: FreeKickHome has the value 8 and so takes the ninth row.
    // This is right only while the table and the enum keep the same order.
    return lineTemplates()[static_cast<int>(kind)];
}

// A new LineStyles starts its own templates as a copy of this style, so editing them leaves the
// built-in texts as they are.
const LineStyle &writtenStyle() {
    static const LineStyle style = makeWrittenStyle();
    return style;
}

const LineStyle &bulletinStyle() {
    static const LineStyle style = makeBulletinStyle();
    return style;
}

QString styleName(StyleChoice choice) {
    switch (choice) {
    case StyleChoice::Written:
        return QStringLiteral("記述どおり");
    case StyleChoice::Bulletin:
        return QStringLiteral("速報");
    // Leaves the switch for the return below, which also gives the function a result for a value
    // outside the enum. Without a default label, the compiler can warn when a new choice is not
    // handled.
    case StyleChoice::Own:
        break;
    }
    return QStringLiteral("自分の文面");
}

// Returns a reference, not a copy. For the own style it points into this object, so it must not
// outlive it and shows later edits; the built-in styles last for the whole run.
const LineStyle &LineStyles::inUse() const {
    switch (chosen) {
    case StyleChoice::Written:
        return writtenStyle();
    case StyleChoice::Bulletin:
        return bulletinStyle();
    case StyleChoice::Own:
        break;
    }
    return own;
}
