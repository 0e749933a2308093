#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

// Lets the console's repaint after an operation that copied wait until a program has read the
// copy (a paste; a clipboard manager reads at once) or for a few milliseconds at most, far less
// than a frame of the screen: a paste asked for as the click ends is answered first, and the
// window shows the operation's changes right after. The repaint that Qt makes of a button as a
// mouse click lets it go, before the operation runs, joins that repaint.
class PaintAfterPaste : public QObject {
public:
    // Holds the repaints of `window`, and of the buttons in it as they are clicked.
    explicit PaintAfterPaste(QWidget *window);

    // Called as an operation that copied ends: the repaint of its changes waits.
    void holdRepaint();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void repaintNow();

    QWidget *m_window;
    QTimer m_longest;
    bool m_holding = false;
};
