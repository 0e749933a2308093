/*
 * Turns a MatchSnapshot into one JSON object and reads such an object back. Writing builds the
 * short values as a QJsonObject, then splices in the story and the log as text that
 * SnapshotEncoder keeps between calls. Reading checks format, version and report length first,
 * then runs one pass of helpers that throw Damaged at the first bad value; the last function
 * catches it and returns a problem naming the file. Both directions walk sideColumns(), so a
 * column's key and row count decide what is written and what is accepted.
 */
#include "console/recovery/snapshot_json.h"

#include "console/side_columns.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace {

const QString FormatName = QStringLiteral("kicktalk-match");
// Version 2 added the story of the match and the marks of undone log entries; a version 1 file
// has neither, and reads as a match with no story and no entry undone. Version 3 added the
// story's own goals, penalties and shoot-out kicks.
constexpr int FormatVersion = 3;
// Also the one version without a story: matchFromJson asks for the story only above it.
constexpr int FirstVersion = 1;

// Thrown while reading when a value is missing or of the wrong kind; caught at the top.
struct Damaged {};

QJsonArray strings(const QString *begin, const QString *end) {
    QJsonArray array;
    for (const QString *text = begin; text != end; ++text)
        array.append(*text);
    return array;
}

template <std::size_t N> QJsonArray strings(const std::array<QString, N> &texts) {
    return strings(texts.data(), texts.data() + N);
}

// Mirrors sideFromJson, which refuses an array whose length differs from the column's rows(). A
// count list of another length would therefore be written without complaint and make the file
// unreadable later.
QJsonObject sideToJson(const SideSnapshot &side) {
    QJsonObject object{{QLatin1String(SnapshotKey::Score), side.score}};
    for (const SideColumn &column : sideColumns()) {
        switch (column.kind) {
        case ColumnKind::Names: {
            object.insert(column.key, strings(side.names));
            QJsonArray marks;
            for (const std::optional<int> &mark : side.marks)
                marks.append(markToJson(mark));
            // The marks have a key of their own beside the names and share their row order. A name
            // without a mark still takes a place, as null, so that index 3 in both arrays means
            // the same row.
            object.insert(SnapshotKey::Marks, marks);
            break;
        }
        case ColumnKind::Counts:
            object.insert(column.key, QJsonArray::fromStringList(side.counts.value(column.key)));
            break;
        case ColumnKind::Buttons: {
            QJsonArray withdrawn;
            for (bool gone : side.withdrawn)
                withdrawn.append(gone);
            object.insert(column.key, withdrawn);
            break;
        }
        }
    }
    return object;
}

// The story's kinds and sides as the file names them, with the version that brought the kind.
struct KindName {
    StoryKind kind;
    QLatin1String name;
    // A file of an earlier version that holds this kind is taken as damaged.
    int since;
};

// Both directions use this table: kindName writes from it and storyEntryFromJson searches it. The
// names are part of the file format, so changing one would make files already saved with it read
// as damaged.
constexpr KindName KindNames[] = {
    {StoryKind::Goal, QLatin1String("goal"), 2},
    {StoryKind::YellowCard, QLatin1String("yellowCard"), 2},
    {StoryKind::SecondYellow, QLatin1String("secondYellow"), 2},
    {StoryKind::RedCard, QLatin1String("redCard"), 2},
    {StoryKind::SubOut, QLatin1String("out"), 2},
    {StoryKind::Substitution, QLatin1String("substitution"), 2},
    {StoryKind::FreeKick, QLatin1String("freeKick"), 2},
    {StoryKind::CornerKick, QLatin1String("cornerKick"), 2},
    {StoryKind::OwnGoal, QLatin1String("ownGoal"), 3},
    {StoryKind::PenaltyGoal, QLatin1String("penaltyGoal"), 3},
    {StoryKind::PenaltyMiss, QLatin1String("penaltyMiss"), 3},
    {StoryKind::ShootOutScored, QLatin1String("shootOutScored"), 3},
    {StoryKind::ShootOutMissed, QLatin1String("shootOutMissed"), 3},
};

// A kind without a row in KindNames runs into Q_UNREACHABLE, which is undefined behaviour, so a
// new StoryKind needs its row before an entry can carry it.
QLatin1String kindName(StoryKind kind) {
    for (const KindName &named : KindNames) {
        if (named.kind == kind)
            return named.name;
    }
    Q_UNREACHABLE();
}

QLatin1String sideName(Side side) {
    return side == Side::Home ? QLatin1String("home") : QLatin1String("away");
}

// A missing key gives an Undefined value, whose type equals none of the types asked for here, so
// one comparison catches both a missing value and one of the wrong kind.
QJsonValue field(const QJsonObject &object, const char *name, QJsonValue::Type type) {
    const QJsonValue value = object.value(QLatin1String(name));
    if (value.type() != type)
        throw Damaged();
    return value;
}

QString text(const QJsonObject &object, const char *name) {
    return field(object, name, QJsonValue::String).toString();
}

// A negative `size` accepts an array of any length, as the story, the log and the waiting parts
// need; otherwise the length must match exactly, which lets callers index the rows without further
// checks.
QJsonArray array(const QJsonObject &object, const char *name, qsizetype size) {
    const QJsonArray values = field(object, name, QJsonValue::Array).toArray();
    if (size >= 0 && values.size() != size)
        throw Damaged();
    return values;
}

QString readString(const QJsonValue &value) {
    if (!value.isString())
        throw Damaged();
    return value.toString();
}

// Null means no mark. Otherwise the value must be a whole number from 0 to 0xffffff (16777215):
// 255 passes, 255.5 and -1 do not. The range is tested before the conversion to int, because
// converting a double that int cannot hold is undefined.
std::optional<int> readMark(const QJsonValue &value) {
    if (value.isNull())
        return std::nullopt;
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number > 0xffffff || number != int(number))
        throw Damaged();
    return int(number);
}

// Reads the columns that sideToJson wrote. Each array's length is checked against rows() before a
// row is touched, so a short array ends in Damaged and not in an index past its end.
SideSnapshot sideFromJson(const QJsonObject &object) {
    SideSnapshot side;
    for (const SideColumn &column : sideColumns()) {
        const QJsonArray values = array(object, column.key, column.rows());
        switch (column.kind) {
        case ColumnKind::Names: {
            for (int row = 0; row < NameRows; ++row)
                side.names[row] = readString(values[row]);
            const QJsonArray marks = array(object, SnapshotKey::Marks, NameRows);
            for (int row = 0; row < NameRows; ++row)
                side.marks[row] = readMark(marks[row]);
            break;
        }
        case ColumnKind::Counts: {
            // The texts are assigned by index and not appended, so a new SideSnapshot has to come
            // with column.rows() texts in this list.
            QStringList &texts = side.counts[column.key];
            for (int row = 0; row < column.rows(); ++row)
                texts[row] = readString(values[row]);
            break;
        }
        case ColumnKind::Buttons:
            for (int row = 0; row < ButtonRows; ++row) {
                if (!values[row].isBool())
                    throw Damaged();
                side.withdrawn[row] = values[row].toBool();
            }
            break;
        }
    }
    side.score = text(object, SnapshotKey::Score);
    return side;
}

// The value must be whole and in range before it is cast to qint64; a missing key falls to -1 and
// is refused. 1717264800000 reads as 2024-06-01 18:00:00 UTC.
QDateTime timeFromJson(const QJsonValue &value) {
    const double ms = value.toDouble(-1);
    // Milliseconds since 1970 up to the year 9999.
    if (!value.isDouble() || ms < 0 || ms > 253402300799999.0 || ms != qint64(ms))
        throw Damaged();
    return QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::UTC);
}

// The file holds the enum's number, so the order of EventKind is part of the format: a kind
// inserted in the middle would change the meaning of saved files. Null means no kind, but a
// missing key is damage. toInt(-1) gives -1 for a fraction such as 2.5, which the range test then
// refuses.
std::optional<EventKind> kindFromJson(const QJsonValue &value) {
    if (value.isNull())
        return std::nullopt;
    const int index = value.toInt(-1);
    if (!value.isDouble() || index < 0 || index > static_cast<int>(EventKind::NoEvent))
        throw Damaged();
    return static_cast<EventKind>(index);
}

LogEntries logFromJson(const QJsonArray &values) {
    LogEntries log;
    log.reserve(values.size());
    for (const QJsonValue &value : values) {
        if (!value.isObject())
            throw Damaged();
        const QJsonObject entry = value.toObject();
        // logEntryToJson writes this key for undone entries only. When it is absent, toBool() on
        // the Undefined value gives false, which also covers version 1 files.
        const QJsonValue undone = entry.value(QLatin1String("undone"));
        if (!undone.isUndefined() && !undone.isBool())
            throw Damaged();
        log.append({timeFromJson(entry.value(QLatin1String("time"))), text(entry, "text"),
                    undone.toBool()});
    }
    return log;
}

QStringList waitingPartsFromJson(const QJsonArray &values) {
    QStringList parts;
    for (const QJsonValue &part : values) {
        if (!part.isString())
            throw Damaged();
        parts.append(part.toString());
    }
    return parts;
}

// Accepts whole numbers from 0 to PlayerRows - 1, so the row can serve as an index into the player
// rows.
int playerRowFromJson(const QJsonObject &object, const char *name) {
    const double row = field(object, name, QJsonValue::Double).toDouble();
    if (row < 0 || row >= PlayerRows || row != int(row))
        throw Damaged();
    return int(row);
}

StoryEntry storyEntryFromJson(const QJsonValue &value, int version) {
    if (!value.isObject())
        throw Damaged();
    const QJsonObject object = value.toObject();
    StoryEntry entry;
    const QString kind = text(object, "kind");
    // The kind must have existed in the file's own version: "goal" is found in versions 2 and 3,
    // but "ownGoal" in a version 2 file is not found and counts as damage.
    const auto named =
        std::find_if(std::begin(KindNames), std::end(KindNames), [&](const KindName &known) {
            return known.name == kind && known.since <= version;
        });
    if (named == std::end(KindNames))
        throw Damaged();
    entry.kind = named->kind;
    const QString side = text(object, "side");
    // Checked before the choice below, which would otherwise turn an unknown word into Away.
    if (side != sideName(Side::Home) && side != sideName(Side::Away))
        throw Damaged();
    entry.side = side == sideName(Side::Home) ? Side::Home : Side::Away;
    entry.row = playerRowFromJson(object, "row");
    entry.name = text(object, "name");
    entry.period = text(object, "period");
    entry.clock = text(object, "clock");
    // As the clock shows itself, whatever its minutes: a clock left running for a week is no
    // damage.
    static const QRegularExpression shown(QStringLiteral("^[0-9]+:[0-5][0-9]$"));
    // "5:07" and "10080:00" pass; "5:60" and "5:7" do not.
    if (!shown.match(entry.clock).hasMatch())
        throw Damaged();
    // Both fields are required for a substitution and ignored for other kinds, just as
    // storyEntryToJson writes them.
    if (entry.kind == StoryKind::Substitution) {
        entry.onRow = playerRowFromJson(object, "onRow");
        entry.onName = text(object, "onName");
    }
    return entry;
}

MatchStory storyFromJson(const QJsonArray &values, int version) {
    MatchStory story;
    story.reserve(values.size());
    for (const QJsonValue &value : values)
        story.append(storyEntryFromJson(value, version));
    return story;
}

// Throws Damaged through its helpers, so it has to be called inside the try block of
// snapshotFromJson. A partly filled snapshot never gets out.
MatchSnapshot matchFromJson(const QJsonObject &object, int version) {
    MatchSnapshot snapshot;
    snapshot.home = sideFromJson(field(object, SnapshotKey::Home, QJsonValue::Object).toObject());
    snapshot.away = sideFromJson(field(object, SnapshotKey::Away, QJsonValue::Object).toObject());
    snapshot.period = text(object, SnapshotKey::Period);
    // Passed as the raw value because it may be null, while field() accepts a single type.
    snapshot.kind = kindFromJson(object.value(QLatin1String(SnapshotKey::Kind)));
    snapshot.report = text(object, SnapshotKey::Report);
    // Added without a new version: a file without it has no part waiting, and an earlier
    // Kicktalk reads a file with it as one without.
    if (object.contains(QLatin1String(SnapshotKey::WaitingParts)))
        snapshot.waitingParts = waitingPartsFromJson(array(object, SnapshotKey::WaitingParts, -1));
    snapshot.log = logFromJson(array(object, SnapshotKey::Log, -1));
    if (version > FirstVersion)
        snapshot.story = storyFromJson(array(object, SnapshotKey::Story, -1), version);
    snapshot.kickOff = timeFromJson(object.value(QLatin1String(SnapshotKey::KickOff)));
    return snapshot;
}

} // namespace

// A default QJsonValue is null, which readMark turns back into no mark.
QJsonValue markToJson(std::optional<int> mark) {
    return mark ? QJsonValue(*mark) : QJsonValue();
}

// Counts milliseconds from a fixed instant, so the time zone of `time` does not affect the number.
QJsonValue timeToJson(const QDateTime &time) {
    return time.toMSecsSinceEpoch();
}

QJsonValue waitingPartsToJson(const QStringList &parts) {
    return QJsonArray::fromStringList(parts);
}

QJsonValue kindToJson(std::optional<EventKind> kind) {
    return kind ? QJsonValue(static_cast<int>(*kind)) : QJsonValue();
}

QByteArray storyEntryToJson(const StoryEntry &entry) {
    QJsonObject object{{QStringLiteral("kind"), kindName(entry.kind)},
                       {QStringLiteral("side"), sideName(entry.side)},
                       {QStringLiteral("row"), entry.row},
                       {QStringLiteral("name"), entry.name},
                       {QStringLiteral("period"), entry.period},
                       {QStringLiteral("clock"), entry.clock}};
    if (entry.kind == StoryKind::Substitution) {
        object.insert(QStringLiteral("onRow"), entry.onRow);
        object.insert(QStringLiteral("onName"), entry.onName);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray logEntryToJson(const LogEntry &entry) {
    QJsonObject object{{QStringLiteral("time"), entry.time.toMSecsSinceEpoch()},
                       {QStringLiteral("text"), entry.text}};
    if (entry.undone)
        object.insert(QStringLiteral("undone"), true);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A new encoder has nothing kept, so the whole story and log are encoded on each call. For
// repeated snapshots, one SnapshotEncoder held between calls spares that work.
QByteArray snapshotToJson(const MatchSnapshot &snapshot) {
    return SnapshotEncoder().encode(snapshot);
}

// Each call also updates the kept entries. `story` and `log` refer to the encoder's own buffers,
// which the next call changes, so their bytes are copied into the result here.
QByteArray SnapshotEncoder::encode(const MatchSnapshot &snapshot) {
    QJsonObject object{
        {QStringLiteral("format"), FormatName},
        {QStringLiteral("version"), FormatVersion},
        {QLatin1String(SnapshotKey::Home), sideToJson(snapshot.home)},
        {QLatin1String(SnapshotKey::Away), sideToJson(snapshot.away)},
        {QLatin1String(SnapshotKey::Period), snapshot.period},
        {QLatin1String(SnapshotKey::Kind), kindToJson(snapshot.kind)},
        {QLatin1String(SnapshotKey::Report), snapshot.report},
        {QLatin1String(SnapshotKey::KickOff), timeToJson(snapshot.kickOff)},
    };
    if (!snapshot.waitingParts.isEmpty())
        object.insert(QLatin1String(SnapshotKey::WaitingParts),
                      waitingPartsToJson(snapshot.waitingParts));
    const QByteArray &story = m_story.update(snapshot.story, storyEntryToJson);
    const QByteArray &log = m_log.update(snapshot.log, logEntryToJson);
    // The object without its last '}', then the story and the log.
    QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
    // With {"a":1} this leaves {"a":1 and the pieces below complete it as
    // {"a":1,"story":[...],"log":[...]}. The leading comma is valid because the object above is
    // never empty.
    json.chop(1);
    json.reserve(json.size() + story.size() + log.size() + 20);
    json += ",\"story\":[";
    json += story;
    json += "],\"log\":[";
    json += log;
    json += "]}";
    return json;
}

namespace {

// `why` is a phrase that must read on into 「ため」, not a sentence of its own.
Result<MatchSnapshot> failure(const QString &fileName, const QString &why) {
    return Result<MatchSnapshot>::failure(
        QStringLiteral("「%1」は%2ため、復元できません。").arg(fileName, why));
}

QString damaged() {
    return QStringLiteral("壊れている");
}

} // namespace

Result<MatchSnapshot> snapshotFromJson(const QByteArray &json, const QString &fileName) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return failure(fileName, damaged());
    // Valid JSON that is not an object, such as [1], gives an empty object here and is reported as
    // no match of ours, not as damaged.
    return snapshotFromJson(document.object(), fileName);
}

Result<MatchSnapshot> snapshotFromJson(const QJsonObject &object, const QString &fileName) {
    if (object.value(QLatin1String("format")) != FormatName)
        return failure(fileName, QStringLiteral("Kicktalk の試合の記録ではない"));
    const QJsonValue version = object.value(QLatin1String("version"));
    // Tested before the version's other checks, so that version 4 is reported as newer and not as
    // damaged. Versions 0 and 2.5 get past this line and fail the next test.
    if (version.isDouble() && version.toDouble() > FormatVersion)
        return failure(fileName, QStringLiteral("新しい版の Kicktalk で保存された"));
    const int known = version.toInt(-1);
    if (!version.isDouble() || known < FirstVersion || known != version.toDouble())
        return failure(fileName, damaged());
    // Longer than a match keeps: no match of ours.
    if (object.value(QLatin1String(SnapshotKey::Report)).toString().size() > MaxReportLength)
        return failure(fileName, QStringLiteral("下の欄が長すぎる"));
    // A report that is not a string counted as empty in the length test above; text() refuses it
    // here.
    try {
        return Result<MatchSnapshot>::success(matchFromJson(object, known));
    } catch (const Damaged &) {
        return failure(fileName, damaged());
    }
}
