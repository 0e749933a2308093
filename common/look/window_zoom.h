#pragma once

#include "common/controls/text_room.h"
#include "common/layout/control_layout.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include <optional>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;
class QScreen;
class QWidget;

// What a window's zoom needs to know of its layout: where the chosen zoom is kept in the shared
// settings, the client area's size in twips, the smallest zoom at which its captions still fit
// their controls and, for a window whose layout gives it a place, where its client area stands
// in twips from the screen's top left.
struct ZoomedLayout {
    QString settingsKey;
    QSize client;
    int smallest;
    std::optional<QPoint> place;
};

// One window's zoom: every control that putInPlace placed, its font and the window itself,
// scaled together in the window's "表示" menu, and always kept inside the screen's work area.
//
// The operator chooses a zoom of Zoom::Steps; it is kept in the shared settings and used again
// at the next start. The zoom in use is the largest, up to the chosen one, at which the whole
// window (its frame included) fits the screen's available area, below 100 % where even that is
// too large, down to the layout's smallest zoom; a window still too large there is cut to the
// area where its controls leave room to spare. The zoom follows the screen whenever the window
// moves to another one or the area changes. Where a control's box cannot hold a line of its
// zoomed font, or its caption, the font is made smaller until it can; buttons alike share one
// size (sharedCaptionFont).
class WindowZoom : public QObject {
    Q_OBJECT

public:
    // Made once the window's controls and menu bar exist and its controls show their first
    // texts. Puts the window at its place (or leaves that to the system) and the menu in front
    // of `before` on the window's menu bar.
    WindowZoom(QMainWindow *window, const ZoomedLayout &layout, QMenu *before);

    int chosen() const { return m_chosen; }
    int inUse() const { return m_inUse; }

    // The operator's choice of a step: remembered, then used as far as the screen allows.
    void choose(int zoom);
    void zoomIn();
    void zoomOut();

    // Places every control, sizes every font and sizes the window at `zoom`, whatever the
    // screen; the window stays where it stands.
    void showAt(int zoom);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Where fit puts the window: at the layout's place, where it stands, or nowhere new (its
    // size alone follows the zoom).
    enum class Placement { Written, Current, SizeOnly };
    // A control that putInPlace placed: its place in twips and its font at 100 %.
    struct Zoomed {
        QWidget *control;
        TwipsRect place;
        QFont font;
    };

    QMenu *buildMenu();
    void placeControl(const Zoomed &zoomed);
    // The font each button's caption is fitted from: the one it shares with the buttons alike.
    QHash<const QWidget *, QFont> sharedCaptionFonts() const;
    QFont zoomedFont(const Zoomed &zoomed) const;
    void resizeWindow();
    void fit(Placement placement);
    void followScreen(QScreen *screen);
    void cutToArea(const QSize &area);
    void updateMenu();
    QSize clientAt(int zoom) const;
    // What the controls take of the client area: as far right and down as they reach, and as much
    // again as they leave free left and above.
    QSize controlsAt(int zoom) const;
    int menuHeight() const;
    // The window's frame, once it has one.
    QMargins frameMargins() const;
    // What the window adds to its client area: the menu bar and the frame.
    QMargins chrome() const;

    QMainWindow *m_window;
    ZoomedLayout m_layout;
    int m_chosen = 100;
    int m_inUse = 0; // nothing is zoomed before the first fit
    bool m_shown = false;
    QList<Zoomed> m_controls;
    QPointer<QScreen> m_screen;
    QAction *m_zoomIn = nullptr;
    QAction *m_zoomOut = nullptr;
    QActionGroup *m_steps = nullptr;
    QAction *m_reduced = nullptr;
};
