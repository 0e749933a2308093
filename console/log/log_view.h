#pragma once

#include <QAbstractItemView>
#include <QList>

#include <functional>

// The match log's entries, newest at the bottom, scrolled an entry at a time. It measures and
// draws only the entries in sight (and, for the scroll bar, those that fill the view at the
// bottom), so that an entry added to a long log costs what it costs to a short one; Qt's own
// views lay every entry out again whenever one is added. Entries of several lines and long
// lines are as tall as their item delegate makes them.
//
// Enter, and a double click on an entry, call `copyCurrent`.
class LogView : public QAbstractItemView {
    Q_OBJECT

public:
    LogView(std::function<void()> copyCurrent, QWidget *parent);

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;

    void updateGeometries() override;
    void doItemsLayout() override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void reset() override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int rows() const;
    int firstShown() const;
    int rowHeight(int row) const;
    // The entries in sight, from the first shown, each with its place in the viewport.
    template <typename Visit> void forEachShown(Visit visit) const;
    // The first row to show for `row` to stand at the bottom of the viewport.
    int firstWithAtBottom(int row) const;

    // Every row's height measured again as it is next asked for.
    void forgetHeights();

    std::function<void()> m_copyCurrent;
    int m_shownFirst = 0; // the first row the viewport shows now
    // Each row's height once measured, 0 until then: the rows at the bottom are asked for at
    // every entry added.
    mutable QList<int> m_heights;
};
