#pragma once

#include "console/posts/post_length.h"

#include <QTimer>
#include <QWidget>

class QLabel;
struct MatchSheet;

// The right end of the console's menu bar: the length of the report box's text as the service
// the posts go to counts it, "X 38/280", in red when it is over the limit ("制限なし 38"
// without one); and during the shoot-out (the period box on "PK") its tally beside it,
// "PK戦 3-2". Both follow the sheet as it changes.
class PostLengthCorner : public QWidget {
    Q_OBJECT

public:
    PostLengthCorner(const MatchSheet &sheet, QWidget *parent = nullptr);

    void setService(PostService service);
    // Shows the sheet as it stands now; the changes of the report box and the period box come
    // here by themselves, a change of the story (an undo) is told.
    void refreshSoon();

private:
    void refresh();

    const MatchSheet &m_sheet;
    PostService m_service = PostService::X;
    QLabel *m_tally = nullptr;
    QLabel *m_length = nullptr;
    QTimer m_refresh;
};
