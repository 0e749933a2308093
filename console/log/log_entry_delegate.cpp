/*
 * Measures and paints the entries from one cached text layout per row. sizeHint() and paint() both
 * complete the option from the index and then take the layout from laidOut(), so the height
 * measured and the text drawn agree. A layout is compared with the entry's text, font and width at
 * each use, so rows that shift or a view that is resized need not be reported to the cache.
 */
#include "console/log/log_entry_delegate.h"

#include <QAbstractItemView>
#include <QPainter>

namespace {

// Entries laid out and kept: several screens of them.
constexpr int KeptLayouts = 400;

} // namespace

// Layouts are inserted at the default cost of 1, so the cache's limit is a number of entries.
LogEntryDelegate::LogEntryDelegate(QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , m_view(view)
    , m_laid(KeptLayouts) {}

QStyleOptionViewItem LogEntryDelegate::entryOption(const QStyleOptionViewItem &option,
                                                   const QModelIndex &index) const {
    QStyleOptionViewItem entry(option);
    initStyleOption(&entry, index);
    return entry;
}

int LogEntryDelegate::textMargin() const {
    // As the styles leave room beside an item's text, for the focus frame.
    return m_view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1;
}

const QStaticText &LogEntryDelegate::laidOut(const QStyleOptionViewItem &entry, int row) const {
    // At least 1, as a negative text width would turn wrapping off. With a margin of 3, a viewport
    // 300 wide leaves 294 for the text.
    const int width = qMax(1, m_view->viewport()->width() - 2 * textMargin());
    Laid *laid = m_laid.object(row);
    if (laid && laid->text == entry.text && laid->font == entry.font && laid->width == width)
        return laid->layout;
    laid = new Laid{entry.text, entry.font, width, QStaticText()};
    // A line break of the entry is one for the layout too.
    laid->layout.setText(QString(entry.text).replace(u'\n', QChar::LineSeparator));
    // Otherwise an entry that looks like HTML would be shown as rich text.
    laid->layout.setTextFormat(Qt::PlainText);
    laid->layout.setTextWidth(width);
    // Prepared with the entry's font before anyone asks for the size, so that sizeHint() measures
    // in that font.
    laid->layout.prepare(QTransform(), entry.font);
    // The cache owns the layout and deletes the one it held for this row. A later insertion may
    // delete this one too, so the reference returned is to be used before another row is laid out.
    m_laid.insert(row, laid);
    return laid->layout;
}

QSize LogEntryDelegate::sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const {
    const QStyleOptionViewItem entry = entryOption(option, index);
    const QSizeF text = laidOut(entry, index.row()).size();
    // Rounded up, so that a fraction of a pixel does not cut the last line.
    return QSize(qCeil(text.width()) + 2 * textMargin(), qCeil(text.height()));
}

void LogEntryDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const {
    const QStyleOptionViewItem entry = entryOption(option, index);
    QStyle *style = m_view->style();
    const QPalette::ColorGroup group = !(entry.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : entry.state & QStyle::State_Active   ? QPalette::Active
                                                                              : QPalette::Inactive;
    // A selected entry stands out across the whole row, as a line of the log.
    const bool selected = entry.state & QStyle::State_Selected;
    if (selected)
        painter->fillRect(entry.rect, entry.palette.brush(group, QPalette::Highlight));
    else
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &entry, painter, m_view);
    // The view paints its rows with one painter, so this row's font and pen must not reach the
    // next.
    painter->save();
    painter->setFont(entry.font);
    painter->setPen(
        entry.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawStaticText(entry.rect.topLeft() + QPoint(textMargin(), 0),
                            laidOut(entry, index.row()));
    painter->restore();
    if (entry.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(entry);
        focus.backgroundColor =
            entry.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, m_view);
    }
}
