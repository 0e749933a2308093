#pragma once

#include <QMainWindow>

// The layout floor: the console window's controls and nothing else. The same Qt widgets stand in
// the same places with the same captions, fonts and start-up texts, built from the console's
// layout table, so that Kicktalk's start-up against a program showing this window tells what the
// console's own work (the sheet, the clock, undo, the match log, recovery) adds to what its
// layout costs in Qt. None of that work is here: no signal is connected, no file is read or
// written. The two captions that the console colours and edges are plain.
class LayoutFloorWindow : public QMainWindow {
public:
    explicit LayoutFloorWindow(QWidget *parent = nullptr);
};
