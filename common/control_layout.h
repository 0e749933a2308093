#pragma once

// The pieces of a window's layout table: each control's object name, caption and place in
// twips. Plain constants with no Qt in them, so that a tool can print the table for the scripts
// that drive the real windows.

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

struct LaidControl {
    const char *name;    // the object name, as tests and accessibility tools know the control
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
