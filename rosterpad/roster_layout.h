#pragma once

#include "common/layout/control_layout.h"

// Rosterpad's window Form1: each control's name, caption and place in twips within the client
// area, in the order the window creates them.
namespace RosterpadLayout {

// The client area's size.
constexpr int ClientWidth = 8415;
constexpr int ClientHeight = 9405;
// The smallest zoom, in percent, at which every caption and box still holds a line of a tall
// system font.
constexpr int SmallestZoom = 70;

constexpr LaidControl TeamHead{"Label1", "チーム名", {120, 240, 735, 255}};
// The manager's label is as large as its text: only its top left corner is given.
constexpr LaidControl ManagerHead{"Label2", "監督", {480, 600, 0, 0}};

// The boxes Text1(0..24) of the roster's rows: the players 1 to 23 in a column, the manager
// and the team name above them.
constexpr int PlayerRows = 23;
constexpr LaidColumn PlayerBoxes{"Text1", "", {960, 960, 1500, 270}, 240};
constexpr LaidControl ManagerBox{"Text1(23)", "", {960, 600, 1500, 270}};
constexpr LaidControl TeamBox{"Text1(24)", "", {960, 240, 1500, 270}};

constexpr LaidControl Preview{"Text2", "", {2640, 240, 1455, 6255}};
constexpr LaidControl Compose{"Command1", "Command1", {1920, 6600, 1215, 255}};

// For the tools that list every place.
constexpr const LaidControl *Singles[] = {&TeamHead, &ManagerHead, &ManagerBox,
                                          &TeamBox,  &Preview,     &Compose};

} // namespace RosterpadLayout
