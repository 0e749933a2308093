#pragma once

#include <QList>

#include <algorithm>

// The end of a list as one operation changes it. An operation adds entries at the end, or puts
// an entry that completes an earlier one in that one's place (at the end, when others stand
// after it), so what it did is the entries from that one on, before and after it.
template <typename Entry> struct ListTail {
    qsizetype first = 0;
    QList<Entry> before;
    QList<Entry> after;

    // The end of `list` before an operation, from its entry `from` on (at most its last).
    static ListTail of(const QList<Entry> &list, qsizetype from) {
        ListTail tail;
        tail.first = qBound<qsizetype>(0, from, qMax<qsizetype>(0, list.size() - 1));
        tail.before = list.mid(tail.first);
        tail.after = tail.before;
        return tail;
    }
    // The same from its last entry on, the one an operation may complete in place.
    static ListTail of(const QList<Entry> &list) { return of(list, list.size() - 1); }
    // Notes the end of `list` after the operation.
    void noteAfter(const QList<Entry> &list) { after = list.mid(first); }
    bool changed() const { return before != after; }
    // The first entry the operation changed: those before it stand as they did.
    qsizetype firstChanged() const {
        const auto same =
            std::mismatch(before.cbegin(), before.cend(), after.cbegin(), after.cend());
        return first + (same.first - before.cbegin());
    }

    // Puts the end as it was before the operation, or after it, back into `list`, which ends
    // as it did after the operation, or before it.
    void putBefore(QList<Entry> &list) const { replaceEnd(list, before); }
    void putAfter(QList<Entry> &list) const { replaceEnd(list, after); }

private:
    void replaceEnd(QList<Entry> &list, const QList<Entry> &end) const {
        list.resize(first);
        list.append(end);
    }
};
