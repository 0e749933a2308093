#include "console/recovery/match_record.h"

#include "console/recovery/snapshot_json.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

const QString SetKey = QStringLiteral("set");
const QString FromKey = QStringLiteral("from");
const QString EntriesKey = QStringLiteral("entries");
const QString FormatKey = QStringLiteral("format");

// More entries than any run writes before it compacts its record: no record of ours.
constexpr qsizetype MaxEntries = 200000;

// Where each whole line of a record ends, its '\n' left out. What follows the last '\n' is an
// entry cut short.
QList<qsizetype> lineEnds(const QByteArray &record) {
    QList<qsizetype> ends;
    for (qsizetype end = record.indexOf('\n'); end >= 0; end = record.indexOf('\n', end + 1))
        ends.append(end);
    return ends;
}

// Sets `value` at `path` ("home.goals.6") within `node`, an object or an array; a dry run only
// tells whether it can. Objects take new keys; arrays only have their elements replaced.
bool setAt(QJsonValue &node, QStringView path, const QJsonValue &value, bool dryRun) {
    const qsizetype dot = path.indexOf(u'.');
    const QStringView step = dot < 0 ? path : path.left(dot);
    const QStringView rest = dot < 0 ? QStringView() : path.mid(dot + 1);
    if (node.isObject()) {
        QJsonObject object = node.toObject();
        const QString key = step.toString();
        if (dot < 0) {
            if (!dryRun)
                object.insert(key, value);
        } else {
            QJsonValue child = object.value(key);
            if (!setAt(child, rest, value, dryRun))
                return false;
            if (!dryRun)
                object.insert(key, child);
        }
        if (!dryRun)
            node = object;
        return true;
    }
    if (node.isArray()) {
        QJsonArray array = node.toArray();
        bool number = false;
        const qsizetype index = step.toLongLong(&number);
        if (!number || index < 0 || index >= array.size())
            return false;
        QJsonValue child = dot < 0 ? value : array.at(index);
        if (dot >= 0 && !setAt(child, rest, value, dryRun))
            return false;
        if (!dryRun) {
            array.replace(index, child);
            node = array;
        }
        return true;
    }
    return false;
}

// The match as the replay has it: the JSON of the last whole match, with each list a change
// went on taken out of it, so that the list grows in place.
class Replay {
public:
    void start(const QJsonObject &whole) {
        m_match = whole;
        m_lists.clear();
    }

    // Applies a change entry; false, and nothing changed, when it cannot be applied.
    bool apply(const QJsonObject &change) {
        if (!applyTo(change, true))
            return false;
        applyTo(change, false);
        return true;
    }

    QJsonObject match() const {
        QJsonObject match = m_match.toObject();
        for (auto list = m_lists.cbegin(); list != m_lists.cend(); ++list)
            match.insert(list.key(), list.value());
        return match;
    }

private:
    bool applyTo(const QJsonObject &change, bool dryRun) {
        for (auto part = change.begin(); part != change.end(); ++part) {
            if (part.key() == SetKey ? !setPlaces(part.value(), dryRun)
                                     : !continueList(part.key(), part.value(), dryRun))
                return false;
        }
        return true;
    }

    bool setPlaces(const QJsonValue &places, bool dryRun) {
        if (!places.isObject())
            return false;
        const QJsonObject values = places.toObject();
        for (auto place = values.begin(); place != values.end(); ++place) {
            if (m_lists.contains(place.key().section(u'.', 0, 0)) ||
                !setAt(m_match, place.key(), place.value(), dryRun))
                return false;
        }
        return true;
    }

    bool continueList(const QString &name, const QJsonValue &tail, bool dryRun) {
        const QJsonValue from = tail.toObject().value(FromKey);
        const QJsonValue entries = tail.toObject().value(EntriesKey);
        if (!from.isDouble() || !entries.isArray())
            return false;
        const QJsonArray *list = m_lists.contains(name) ? &m_lists[name] : nullptr;
        const QJsonValue held = list ? QJsonValue(*list) : m_match.toObject().value(name);
        // A list that the whole match does not hold yet starts empty.
        if (!held.isArray() && !held.isUndefined())
            return false;
        const qsizetype size = list ? list->size() : held.toArray().size();
        const double at = from.toDouble();
        if (at < 0 || at > size || at != qsizetype(at))
            return false;
        if (dryRun)
            return true;
        if (!list) {
            QJsonObject match = m_match.toObject();
            m_lists.insert(name, match.take(name).toArray());
            m_match = match;
        }
        QJsonArray &growing = m_lists[name];
        while (growing.size() > qsizetype(at))
            growing.removeLast();
        for (const QJsonValue &entry : entries.toArray())
            growing.append(entry);
        return true;
    }

    QJsonValue m_match;
    QHash<QString, QJsonArray> m_lists;
};

QJsonObject parsedObject(const QByteArray &record, qsizetype start, qsizetype end, bool *ok) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(record.constData() + start, end - start), &error);
    *ok = error.error == QJsonParseError::NoError && document.isObject();
    return document.object();
}

// Replays at most `limit` entries, stopping before the first that cannot be read or applied;
// gives how many it replayed, the whole match at the start included.
qsizetype replayEntries(const QByteArray &record, const QList<qsizetype> &ends, qsizetype limit,
                        Replay &replay) {
    qsizetype replayed = 0;
    for (qsizetype start = 0; replayed < qMin(limit, ends.size()); ++replayed) {
        bool ok = false;
        const QJsonObject entry = parsedObject(record, start, ends[replayed], &ok);
        if (!ok)
            break;
        if (replayed == 0 || entry.contains(FormatKey))
            replay.start(entry);
        else if (!replay.apply(entry))
            break;
        start = ends[replayed] + 1;
    }
    return replayed;
}

} // namespace

QByteArray wholeEntry(const QByteArray &snapshotJson) {
    return snapshotJson + '\n';
}

QByteArray changeEntry(const RecordChange &change) {
    QByteArray line = "{";
    if (!change.places.isEmpty())
        line += "\"set\":" + QJsonDocument(change.places).toJson(QJsonDocument::Compact);
    for (const RecordTail &tail : change.tails) {
        if (line.size() > 1)
            line += ',';
        line += '"' + tail.list.toUtf8() + "\":{\"from\":" + QByteArray::number(tail.from) +
                ",\"entries\":[";
        line += tail.entries.join(',');
        line += "]}";
    }
    return line + "}\n";
}

Result<ReplayedRecord> replayRecord(const QByteArray &record, const QString &fileName) {
    const QList<qsizetype> ends = lineEnds(record);
    // The whole match at the start cut short, or no record: read as one, for the reason.
    if (ends.isEmpty() || ends.size() > MaxEntries) {
        const Result<MatchSnapshot> match = snapshotFromJson(QByteArray(), fileName);
        return Result<ReplayedRecord>::failure(match.problem());
    }
    Replay replay;
    qsizetype replayed = replayEntries(record, ends, ends.size(), replay);
    if (replayed == 0)
        return Result<ReplayedRecord>::failure(
            snapshotFromJson(record.left(ends[0]), fileName).problem());
    // Values that read as JSON but not as a match: the longest run of entries that gives a
    // match, found by halves.
    Result<MatchSnapshot> match = snapshotFromJson(replay.match(), fileName);
    if (!match.ok() && replayed > 1) {
        auto replayedMatch = [&](qsizetype limit) {
            replay = Replay();
            replayed = replayEntries(record, ends, limit, replay);
            return snapshotFromJson(replay.match(), fileName);
        };
        qsizetype good = 1, bad = replayed;
        while (bad - good > 1) {
            const qsizetype middle = (good + bad) / 2;
            (replayedMatch(middle).ok() ? good : bad) = middle;
        }
        match = replayedMatch(good);
    }
    if (!match.ok())
        return Result<ReplayedRecord>::failure(match.problem());
    ReplayedRecord read;
    read.match = std::move(match).value();
    read.replayedBytes = ends[replayed - 1] + 1;
    read.tailCut = read.replayedBytes < record.size();
    return Result<ReplayedRecord>::success(std::move(read));
}
