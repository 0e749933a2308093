#include "common/controls/row_tool_tip.h"

#include "common/controls/text_room.h"

#include <QEvent>
#include <QLineEdit>

namespace {

// The row name comes first, on a line of its own: Qt then never takes the tip for rich text,
// whatever the name holds.
QString toolTipFor(const QLineEdit *box, const QString &rowName) {
    const QString text = box->text();
    if (box->fontMetrics().horizontalAdvance(text) <= textRoom(box).width())
        return rowName;
    return rowName + u'\n' + text;
}

// Keeps the tip right as the text changes and as a zoom changes the box's size and font.
class RowToolTip : public QObject {
public:
    RowToolTip(QLineEdit *box, const QString &rowName)
        : QObject(box)
        , m_box(box)
        , m_rowName(rowName) {
        refresh();
        connect(box, &QLineEdit::textChanged, this, &RowToolTip::refresh);
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
            refresh();
        return QObject::eventFilter(watched, event);
    }

private:
    void refresh() { m_box->setToolTip(toolTipFor(m_box, m_rowName)); }

    QLineEdit *m_box;
    QString m_rowName;
};

} // namespace

void keepRowToolTip(QLineEdit *box, const QString &rowName) {
    new RowToolTip(box, rowName);
}
