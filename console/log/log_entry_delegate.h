#pragma once

#include <QCache>
#include <QFont>
#include <QStaticText>
#include <QStyledItemDelegate>

class QAbstractItemView;

// Draws the match log's entries, each as tall as its lines with long lines wrapped to the
// width of the view. Each entry in sight is laid out once and then measured and drawn from that
// layout, however often the view asks: a click adds an entry and scrolls the view, and laying
// out every entry in sight again then cost milliseconds.
class LogEntryDelegate : public QStyledItemDelegate {
public:
    explicit LogEntryDelegate(QAbstractItemView *view);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    // An entry's text as laid out for a font and a width.
    struct Laid {
        QString text;
        QFont font;
        int width = 0;
        QStaticText layout;
    };

    // The option with the entry's own text and font.
    QStyleOptionViewItem entryOption(const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const;
    // The entry's layout, made anew when its text, font or the view's width changed.
    const QStaticText &laidOut(const QStyleOptionViewItem &entry, int row) const;
    int textMargin() const;

    QAbstractItemView *m_view;
    mutable QCache<int, Laid> m_laid;
};
