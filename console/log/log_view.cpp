/*
 * A list view whose rows have their own heights and whose vertical scroll bar counts rows: its
 * value is the row at the top of the viewport. Heights are measured through the delegate when
 * first needed and kept by row, with 0 for one not measured yet. Drawing, hit testing and
 * selecting walk down from the top row and stop at the viewport's bottom, so a long list costs no
 * more than the rows in sight. Whatever changes the rows or the width must adjust the kept heights
 * before the scroll range is worked out, as that measures rows again.
 */
#include "console/log/log_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

// `copyCurrent` must hold a function: a double click and the Enter keys call it without asking.
LogView::LogView(std::function<void()> copyCurrent, QWidget *parent)
    : QAbstractItemView(parent)
    , m_copyCurrent(std::move(copyCurrent)) {
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { m_copyCurrent(); });
}

int LogView::rows() const {
    // Without a model there are no rows, so the scroll range can be worked out before one is set.
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int LogView::firstShown() const {
    // Bounded, as the scroll bar may still hold a value from when there were more rows. An empty
    // list gives 0, which is no row then.
    return qBound(0, verticalScrollBar()->value(), qMax(0, rows() - 1));
}

int LogView::rowHeight(int row) const {
    // A list of another length no longer matches the rows, so all heights are measured anew.
    if (m_heights.size() != rows())
        m_heights = QList<int>(rows(), 0);
    int &height = m_heights[row];
    if (height == 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QModelIndex index = model()->index(row, 0, rootIndex());
        // At least 1, so that a measured height is not taken for an unmeasured one and a walk down
        // the rows gets on.
        height = qMax(1, itemDelegateForIndex(index)->sizeHint(option, index).height());
    }
    return height;
}

void LogView::forgetHeights() {
    m_heights.fill(0);
}

// Calls `visit` with each row in sight and its place, until it returns false. In a viewport 100
// high with rows of 40 and row 5 on top, it visits 5, 6 and 7 at 0, 40 and 80; row 7 is cut off at
// the bottom.
template <typename Visit> void LogView::forEachShown(Visit visit) const {
    const int count = rows();
    const int bottom = viewport()->height();
    for (int row = firstShown(), y = 0; row < count && y < bottom; ++row) {
        const int height = rowHeight(row);
        if (!visit(row, QRect(0, y, viewport()->width(), height)))
            return;
        y += height;
    }
}

// The top row that brings `row` whole to the bottom. With rows of 40 in a viewport 100 high, row 9
// gives 8, since row 7 would make it 120. A row taller than the viewport gives itself, so its
// beginning is seen.
int LogView::firstWithAtBottom(int row) const {
    int first = row;
    for (int height = rowHeight(row); first > 0; --first) {
        height += rowHeight(first - 1);
        if (height > viewport()->height())
            break;
    }
    return first;
}

QRect LogView::visualRect(const QModelIndex &index) const {
    if (!index.isValid() || index.parent() != rootIndex())
        return QRect();
    QRect found;
    forEachShown([&](int row, const QRect &rect) {
        if (row == index.row())
            found = rect;
        return found.isNull();
    });
    if (!found.isNull())
        return found;
    // Out of sight, above or below: only that it is not in the viewport matters.
    const int width = viewport()->width();
    return index.row() < firstShown() ? QRect(0, -2, width, 1)
                                      : QRect(0, viewport()->height() + 1, width, 1);
}

void LogView::scrollTo(const QModelIndex &index, ScrollHint hint) {
    if (!index.isValid() || index.parent() != rootIndex())
        return;
    const int row = index.row();
    if (hint == PositionAtTop || row < firstShown()) {
        verticalScrollBar()->setValue(row);
        return;
    }
    const QRect rect = visualRect(index);
    // A row below those in sight has its rectangle past the bottom, so this test catches it as
    // well as a row that is cut off.
    if (hint == PositionAtBottom || rect.bottom() >= viewport()->height())
        verticalScrollBar()->setValue(firstWithAtBottom(row));
}

QModelIndex LogView::indexAt(const QPoint &point) const {
    QModelIndex found;
    forEachShown([&](int row, const QRect &rect) {
        if (rect.contains(point))
            found = model()->index(row, 0, rootIndex());
        return !found.isValid();
    });
    return found;
}

QModelIndex LogView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int count = rows();
    if (count == 0)
        return QModelIndex();
    int shown = 0;
    forEachShown([&](int, const QRect &) {
        ++shown;
        return true;
    });
    // One row less than is in sight, so that a page keeps a row of the one before.
    const int page = qMax(1, shown - 1);
    // With no current row, -1 makes a step down land on row 0; the bounds below bring a step up
    // there too.
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    int row = current;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        row = current - 1;
        break;
    case MoveDown:
    case MoveNext:
        row = current + 1;
        break;
    case MovePageUp:
        row = current - page;
        break;
    case MovePageDown:
        row = current + page;
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = count - 1;
        break;
    default:
        break;
    }
    return model()->index(qBound(0, row, count - 1), 0, rootIndex());
}

int LogView::horizontalOffset() const {
    return 0;
}

// Places are given within the viewport as it stands; what lies above it has no place of its
// own, so a selection drawn with the mouse is taken within the rows in sight.
int LogView::verticalOffset() const {
    return 0;
}

bool LogView::isIndexHidden(const QModelIndex &) const {
    return false;
}

void LogView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) {
    // A rectangle drawn upwards or to the left has a negative size until normalized.
    const QRect area = rect.normalized();
    int top = -1, bottom = -1;
    forEachShown([&](int row, const QRect &shown) {
        if (shown.intersects(area)) {
            top = top < 0 ? row : top;
            bottom = row;
        }
        return true;
    });
    // Stays empty when no row is touched; it is still passed on, so that a command that clears
    // takes effect.
    QItemSelection selection;
    if (top >= 0)
        selection.select(model()->index(top, 0, rootIndex()),
                         model()->index(bottom, 0, rootIndex()));
    selectionModel()->select(selection, command);
}

QRegion LogView::visualRegionForSelection(const QItemSelection &selection) const {
    QRegion region;
    forEachShown([&](int row, const QRect &rect) {
        if (selection.contains(model()->index(row, 0, rootIndex())))
            region += rect;
        return true;
    });
    return region;
}

void LogView::updateGeometries() {
    const int count = rows();
    // The range ends where the last row is whole at the bottom. 10 rows of 40 in a viewport 100
    // high give a range of 0 to 8 and a page step of 2.
    const int last = count > 0 ? firstWithAtBottom(count - 1) : 0;
    verticalScrollBar()->setRange(0, last);
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setPageStep(qMax(1, count - last));
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

void LogView::doItemsLayout() {
    // Forgotten before the base class lays out, which works out the scroll range from the heights.
    forgetHeights();
    QAbstractItemView::doItemsLayout();
}

void LogView::rowsInserted(const QModelIndex &parent, int start, int end) {
    // Makes room for the new rows, so the heights after them stay with their own rows and need no
    // measuring. This has to come before updateGeometries(), where a list of the wrong length
    // would be thrown away.
    if (parent == rootIndex() && start <= m_heights.size())
        m_heights.insert(start, end - start + 1, 0);
    QAbstractItemView::rowsInserted(parent, start, end);
    updateGeometries();
    // Entries added below those in sight only move the scroll bar.
    const QRect top = visualRect(model()->index(start, 0, parent));
    // Rows from the new one down have moved. One above the view has its top at -2, so the whole
    // viewport is drawn again; one below lies past the bottom, and nothing is.
    if (top.top() < viewport()->height())
        viewport()->update(QRect(0, qMax(0, top.top()), viewport()->width(), viewport()->height()));
}

void LogView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) {
    // The model still counts these rows here. Should a height be asked for before they are gone,
    // rowHeight() finds the lengths differ and starts anew.
    if (parent == rootIndex() && end < m_heights.size())
        m_heights.remove(start, end - start + 1);
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

void LogView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                          const QList<int> &roles) {
    for (int row = topLeft.row(); row <= bottomRight.row() && row < m_heights.size(); ++row)
        m_heights[row] = 0;
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    // A changed entry may take more lines or fewer.
    updateGeometries();
    viewport()->update();
}

void LogView::reset() {
    m_heights.clear();
    QAbstractItemView::reset();
    m_shownFirst = 0;
    updateGeometries();
    viewport()->update();
}

void LogView::scrollContentsBy(int, int dy) {
    // The bar counts rows, so `dy` gives the direction but not the distance; that is the sum of
    // the heights between the old top row and the new. From row 5 to 7 with rows of 40, the
    // picture moves up by 80.
    const int first = firstShown();
    const int from = qMin(first, m_shownFirst), to = qMax(first, m_shownFirst);
    m_shownFirst = first;
    if (dy == 0)
        return;
    int pixels = 0;
    // Stops at a viewport's height, so a long jump does not measure the rows it passes over.
    for (int row = from; row < to && pixels < viewport()->height(); ++row)
        pixels += rowHeight(row);
    // A few entries on: the rest of the view moves as it is drawn, and only the new strip is
    // drawn again.
    if (pixels < viewport()->height())
        viewport()->scroll(0, dy < 0 ? -pixels : pixels);
    else
        viewport()->update();
}

void LogView::resizeEvent(QResizeEvent *event) {
    // Wrapped to another width, the entries take other heights; a view that showed the newest
    // entry still shows it whole.
    const bool atBottom = verticalScrollBar()->value() == verticalScrollBar()->maximum();
    // A change of height alone wraps nothing differently, so the heights are kept.
    if (event->size().width() != event->oldSize().width())
        forgetHeights();
    QAbstractItemView::resizeEvent(event);
    if (atBottom)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void LogView::paintEvent(QPaintEvent *event) {
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QRect area = event->rect();
    // Rows outside the area to draw are still walked through, as their heights place the ones
    // below.
    forEachShown([&](int row, const QRect &rect) {
        if (rect.intersects(area)) {
            const QModelIndex index = model()->index(row, 0, rootIndex());
            option.rect = rect;
            // The option is shared by the rows, so the state starts afresh; otherwise a selected
            // row would mark those after it.
            option.state = state;
            if (selectionModel()->isSelected(index))
                option.state |= QStyle::State_Selected;
            if (focus && index == current)
                option.state |= QStyle::State_HasFocus;
            itemDelegateForIndex(index)->paint(&painter, option, index);
        }
        return true;
    });
}

void LogView::keyPressEvent(QKeyEvent *event) {
    // Handled here and not passed on, so the base class does not act on the key as well.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_copyCurrent();
        return;
    }
    QAbstractItemView::keyPressEvent(event);
}
