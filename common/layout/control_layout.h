#pragma once

// The pieces of a window's layout table: each control's object name, caption and place in
// twips. Plain constants with no Qt in them, so that a tool can print the table for the scripts
// that drive the real windows.

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;

    // A place of width and height 0 gives only the top left corner: the control is as large
    // as its text.
    constexpr bool sizedByText() const { return width == 0 && height == 0; }
};

// The names ("Command5", "Text6(24)", and the windows' own "Live" and "Form1") are the windows'
// outside contract: the real-window scripts, the tests and accessibility tools find the controls
// by them, so they stay as they are, whatever the code calls the controls.
struct LaidControl {
    const char *name;    // the object name
    const char *caption; // UTF-8; empty for a control that shows none
    TwipsRect place;
};

// One column of a control array, one control per row: `name`(row) stands `step` twips lower
// than the control of the row above it.
struct LaidColumn {
    const char *name;
    const char *caption;
    TwipsRect firstRow;
    int step;

    constexpr TwipsRect inRow(int row) const {
        return {firstRow.left, firstRow.top + step * row, firstRow.width, firstRow.height};
    }
};
