#pragma once

#include "console/posts/post_length.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QMenuBar;
struct MatchSheet;

// The right end of the console's menu bar: the length of the report box's text as the service
// the posts go to counts it, "X 38/280", in red and bold when it is over the limit ("制限なし 38"
// without one); and during the shoot-out (the period box on "PK") its tally beside it,
// "PK戦 3-2". Both follow the sheet as it changes, each shown whole.
class PostLengthCorner : public QWidget {
    Q_OBJECT

public:
    // Stands at the right end of `bar`.
    PostLengthCorner(const MatchSheet &sheet, QMenuBar *bar);

    void setService(PostService service);
    // Shows the sheet as it stands now; the changes of the report box and the period box come
    // here by themselves, a change of the story (an undo) is told.
    void refreshSoon();

private:
    void refresh();
    void showLength();
    void showTally();
    void placeAgain();

    const MatchSheet &m_sheet;
    QMenuBar *m_bar;
    QSize m_placedSize; // the size hint the menu bar placed the corner by
    PostService m_service = PostService::X;
    QLabel *m_tally = nullptr;
    QLabel *m_length = nullptr;
    QTimer m_refresh;
};
