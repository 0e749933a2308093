#pragma once

#include "common/layout/control_layout.h"

// Kicktalk's window "Live": each control's name, caption and place in twips within the client
// area. The window creates its controls in the order they are listed here, which is also the
// order Tab follows after the player buttons.
namespace KicktalkLayout {

// The client area: where it stands on the screen, and its size.
constexpr TwipsRect Client{1500, 1200, 9900, 7725};
// The smallest zoom, in percent, at which every caption still fits its control: below it the
// option buttons' round marks, which keep their size, leave their captions too little room.
constexpr int SmallestZoom = 75;

// The top strip, left to right.
constexpr LaidControl HomeLoad{"Command5", "入力", {480, 480, 975, 255}};
constexpr LaidControl HomeTeam{"Text6(24)", "", {1560, 480, 1695, 270}};
constexpr LaidControl Bar{"ProgressBar1", "", {2400, 240, 5055, 135}};
constexpr LaidControl HomeScore{"Label8", "Label8", {3480, 360, 375, 375}};
constexpr LaidControl Period{"Combo1", "", {4080, 480, 975, 300}};
constexpr LaidControl Clock{"Text10", "", {5040, 480, 615, 270}};
constexpr LaidControl AwayScore{"Label9", "Label9", {6000, 360, 375, 375}};
constexpr LaidControl AwayTeam{"Text7(24)", "", {6600, 480, 1695, 270}};
constexpr LaidControl AwayLoad{"Command6", "入力", {8400, 480, 975, 255}};

// The player rows 0 to 22, each control of a row left to right.
constexpr int PlayerRows = 23;
constexpr int RowTop = 840;
constexpr int RowStep = 240;
constexpr LaidColumn HomeGoals{"Text2", "", {480, RowTop, 375, 270}, RowStep};
constexpr LaidColumn HomeYellows{"Text3", "", {960, RowTop, 375, 270}, RowStep};
constexpr LaidColumn HomeButtons{"Command1", "←", {1560, RowTop, 400, 255}, RowStep};
constexpr LaidColumn HomeNames{"Text6", "", {2040, RowTop, 1695, 270}, RowStep};
constexpr LaidColumn AwayNames{"Text7", "", {6120, RowTop, 1695, 270}, RowStep};
constexpr LaidColumn AwayButtons{"Command2", "→", {7920, RowTop, 400, 255}, RowStep};
constexpr LaidColumn AwayGoals{"Text4", "", {8520, RowTop, 375, 270}, RowStep};
constexpr LaidColumn AwayYellows{"Text5", "", {9000, RowTop, 375, 270}, RowStep};

// The manager row, left to right.
constexpr LaidControl ManagerGoalsHead{"Label3", "得点", {480, 6480, 375, 255}};
constexpr LaidControl ManagerYellowsHead{"Label4", "黄紙", {960, 6480, 495, 255}};
constexpr LaidControl HomeManagerButton{"Command1(23)", "○", {1440, 6480, 400, 255}};
constexpr LaidControl HomeManager{"Text6(23)", "", {1920, 6480, 1695, 270}};
constexpr LaidControl ManagerLabel{"Label5", "監督", {4680, 6480, 495, 255}};
constexpr LaidControl AwayManager{"Text7(23)", "", {6240, 6480, 1695, 270}};
constexpr LaidControl AwayManagerButton{"Command2(23)", "○", {8040, 6480, 400, 255}};
constexpr LaidControl AwayGoalsHead{"Label6", "得点", {8520, 6480, 375, 255}};
constexpr LaidControl AwayYellowsHead{"Label7", "黄紙", {9000, 6480, 375, 255}};

// The middle column, top to bottom. The option buttons are Option1(kind), kind being the
// event kind; OUT (4) stands above IN (3).
constexpr LaidControl KickOff{"Command7", "Kick Off", {4440, 840, 975, 255}};
struct LaidOption {
    int kind;
    LaidControl control;
};
constexpr LaidOption Options[] = {
    {0, {"Option1(0)", "得点", {4560, 1200, 735, 255}}},
    {1, {"Option1(1)", "赤紙", {4560, 1560, 735, 255}}},
    {2, {"Option1(2)", "黄紙", {4560, 1920, 735, 255}}},
    {4, {"Option1(4)", "OUT", {4560, 2280, 735, 255}}},
    {3, {"Option1(3)", "IN", {4560, 2640, 615, 255}}},
    {5, {"Option1(5)", "FK", {4560, 3000, 735, 255}}},
    {6, {"Option1(6)", "CK", {4560, 3360, 735, 255}}},
    {7, {"Option1(7)", "PK", {4560, 3720, 735, 255}}},
    {8, {"Option1(8)", "＜なし＞", {4560, 4080, 975, 255}}},
};
constexpr LaidControl Cheer{"Command4", "ｷﾀｰ", {4440, 4440, 975, 255}};
constexpr LaidControl NearMiss{"Command8", "おしい・・・", {4440, 4800, 975, 255}};
constexpr LaidControl Status{"Command3", "現状出力", {4440, 5160, 975, 255}};
constexpr LaidControl TimeUp{"Command9", "TimeUp", {4440, 6000, 975, 255}};

// The report box along the bottom.
constexpr LaidControl Report{"Text1", "", {1560, 6840, 6735, 735}};

// For the tools that list every place: the controls that stand alone (the options above are a
// list of their own) and the player-row columns.
constexpr const LaidControl *Singles[] = {
    &HomeLoad,
    &HomeTeam,
    &Bar,
    &HomeScore,
    &Period,
    &Clock,
    &AwayScore,
    &AwayTeam,
    &AwayLoad,
    &ManagerGoalsHead,
    &ManagerYellowsHead,
    &HomeManagerButton,
    &HomeManager,
    &ManagerLabel,
    &AwayManager,
    &AwayManagerButton,
    &AwayGoalsHead,
    &AwayYellowsHead,
    &KickOff,
    &Cheer,
    &NearMiss,
    &Status,
    &TimeUp,
    &Report,
};
constexpr const LaidColumn *RowColumns[] = {
    &HomeGoals, &HomeYellows, &HomeButtons, &HomeNames,
    &AwayNames, &AwayButtons, &AwayGoals,   &AwayYellows,
};

} // namespace KicktalkLayout
