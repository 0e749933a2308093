#pragma once

#include "common/app/dialogs.h"
#include "common/roster/roster_file.h"

#include <QMainWindow>

#include <array>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Rosterpad's one window, Form1: the 25 boxes of a roster, the preview and the compose button.
// It knows the roster file it last opened or saved, and whether the boxes or the preview have
// changed since.
class RosterWindow : public QMainWindow {
    Q_OBJECT

public:
    // `dialogs` answers the window's modal questions; without one the window uses real dialogs.
    explicit RosterWindow(Dialogs *dialogs = nullptr, QWidget *parent = nullptr);
    ~RosterWindow() override;

    // ComposeRoster: joins the 25 boxes into the preview. Returns whether it could.
    bool composeRoster();
    // SaveRoster: writes the preview to a file chosen in the save dialog. It asks first whether
    // to compose when the preview does not show the boxes, whether to save a preview that is not
    // 25 values as Kicktalk reads them, and whether to replace a file other than the form's own.
    // The dialog offers the form's own file while the form holds the team it held there, or
    // else the team name as a file name (in the folder of the form's file, if any); the form's
    // own file, chosen for another team, is a file like any other. Returns whether the file was
    // written.
    bool saveRoster();
    // Empties the boxes and the preview and forgets the file, once unsaved changes are dealt
    // with.
    void newRoster();
    // Reads a roster file into the boxes and composes the preview from it, once unsaved changes
    // are dealt with.
    void openRoster();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLabels(QWidget *area);
    void buildBoxes(QWidget *area);
    void buildPreview(QWidget *area);
    void buildMenus();
    void buildZoom();
    void setTabOrder();

    RosterValues boxTexts() const;
    bool previewShowsTheBoxes() const;
    // Whether the operator agrees to save a preview that Kicktalk would not read as 25 values;
    // true without a question for one it reads so.
    bool mayBeSavedAsItStands(const QString &preview);
    // Asks what becomes of unsaved changes; true when the window's roster may be replaced.
    bool mayReplaceTheRoster();
    // Puts `values` into the boxes and `preview` into the preview, which then shows the boxes.
    void showRoster(const RosterValues &values, const QString &preview);
    void setCurrentFile(const QString &path);
    void noteChange();
    void updateCaption();

    std::array<QLineEdit *, RosterSize> m_boxes{}; // Text1(0..24)
    QPlainTextEdit *m_preview = nullptr;           // Text2
    QPushButton *m_compose = nullptr;              // Command1
    WindowDialogs m_dialogs;
    QString m_file;     // the roster file last opened or saved; empty when none
    QString m_fileTeam; // the team name in the form when that file was opened or saved
    // The box texts the preview was last composed from; none while it was never composed.
    std::optional<RosterValues> m_composedFrom;
    bool m_unsaved = false;
};
