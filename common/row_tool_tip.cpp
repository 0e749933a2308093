#include "common/row_tool_tip.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// The width a line edit draws its text in: inside the frame, the text margins and the small
// margin QLineEdit keeps on either side.
int shownWidth(const QLineEdit *box) {
    constexpr int LineEditMargin = 2;
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                               .marginsRemoved(box->textMargins());
    return contents.width() - 2 * LineEditMargin;
}

// The row name comes first, on a line of its own: Qt then never takes the tip for rich text,
// whatever the name holds.
QString toolTipFor(const QLineEdit *box, const QString &rowName) {
    const QString text = box->text();
    if (box->fontMetrics().horizontalAdvance(text) <= shownWidth(box))
        return rowName;
    return rowName + u'\n' + text;
}

} // namespace

void keepRowToolTip(QLineEdit *box, const QString &rowName) {
    box->setToolTip(toolTipFor(box, rowName));
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [box, rowName] { box->setToolTip(toolTipFor(box, rowName)); });
}
