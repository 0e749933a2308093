// Prints the places of both windows' controls as a bash file for the scripts that drive the
// real windows (tests/e2e, docs/screenshots.sh and the Windows tests):
//   kt_place['Text2(0)']="480 840 375 270"
// gives Kicktalk's control Text2(0) as left, top, width and height in twips within the client
// area; rp_place does the same for Rosterpad. 15 twips make one pixel.
#include "console/console_layout.h"
#include "rosterpad/roster_layout.h"

#include <cstdio>

namespace {

void printPlace(const char *array, const char *name, const TwipsRect &place) {
    std::printf("%s['%s']=\"%d %d %d %d\"\n", array, name, place.left, place.top, place.width,
                place.height);
}

void printColumn(const char *array, const LaidColumn &column, int rows) {
    char name[64];
    for (int row = 0; row < rows; ++row) {
        std::snprintf(name, sizeof name, "%s(%d)", column.name, row);
        printPlace(array, name, column.inRow(row));
    }
}

} // namespace

int main() {
    std::printf("# shellcheck shell=bash\n"
                "# Made by layout_places from the windows' layout tables; do not edit.\n"
                "# A width and height of 0: as large as its text.\n"
                "declare -gA kt_place rp_place\n");
    // The client areas' sizes.
    std::printf("kt_client=\"%d %d\"\n", KicktalkLayout::Client.width,
                KicktalkLayout::Client.height);
    for (const LaidControl *control : KicktalkLayout::Singles)
        printPlace("kt_place", control->name, control->place);
    for (const KicktalkLayout::LaidOption &option : KicktalkLayout::Options)
        printPlace("kt_place", option.control.name, option.control.place);
    for (const LaidColumn *column : KicktalkLayout::RowColumns)
        printColumn("kt_place", *column, KicktalkLayout::PlayerRows);

    std::printf("rp_client=\"%d %d\"\n", RosterpadLayout::ClientWidth,
                RosterpadLayout::ClientHeight);
    for (const LaidControl *control : RosterpadLayout::Singles)
        printPlace("rp_place", control->name, control->place);
    printColumn("rp_place", RosterpadLayout::PlayerBoxes, RosterpadLayout::PlayerRows);
    return 0;
}
