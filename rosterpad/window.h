#pragma once

#include "dialogs.h"
#include "roster_file.h"

#include <QMainWindow>

#include <array>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Rosterpad's one window, Form1: the 25 boxes of a roster, the preview and the compose button.
class RosterWindow : public QMainWindow {
    Q_OBJECT

public:
    // `dialogs` answers the window's modal questions; without one the window uses real dialogs.
    explicit RosterWindow(Dialogs *dialogs = nullptr, QWidget *parent = nullptr);
    ~RosterWindow() override;

    // ComposeRoster: joins the 25 boxes into the preview.
    void composeRoster();
    // SaveRoster: writes the preview to a file chosen in the save dialog.
    void saveRoster();

private:
    void buildLabels(QWidget *area);
    void buildBoxes(QWidget *area);
    void buildPreview(QWidget *area);
    void buildMenus();
    void setTabOrder();

    std::array<QLineEdit *, RosterSize> m_boxes{}; // Text1(0..24)
    QPlainTextEdit *m_preview = nullptr;           // Text2
    QPushButton *m_compose = nullptr;              // Command1
    WindowDialogs m_dialogs;
};
