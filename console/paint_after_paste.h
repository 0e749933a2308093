#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

// Lets the console's repaint after an operation that copied wait a few milliseconds, as Qt waits
// between the updates a window asks for (QWindow::requestUpdate), far less than a frame of the
// screen: a paste asked for as the click ends (a clipboard manager asks at once) is answered
// first, and the window shows the operation's changes right after. The repaint that Qt makes of
// a button as a mouse click lets it go, before the operation runs, waits with it.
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
    QTimer m_hold;
};
