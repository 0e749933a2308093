#include "console/recovery/snapshot_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString FormatName = QStringLiteral("kicktalk-match");
constexpr int FormatVersion = 1;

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

QJsonObject sideToJson(const SideSnapshot &side) {
    QJsonArray marks;
    for (const std::optional<int> &mark : side.marks)
        marks.append(mark ? QJsonValue(*mark) : QJsonValue());
    QJsonArray withdrawn;
    for (bool gone : side.withdrawn)
        withdrawn.append(gone);
    return {{QStringLiteral("names"), strings(side.names)},
            {QStringLiteral("marks"), marks},
            {QStringLiteral("goals"), strings(side.goals)},
            {QStringLiteral("yellows"), strings(side.yellows)},
            {QStringLiteral("withdrawn"), withdrawn},
            {QStringLiteral("score"), side.score}};
}

QJsonValue field(const QJsonObject &object, const char *name, QJsonValue::Type type) {
    const QJsonValue value = object.value(QLatin1String(name));
    if (value.type() != type)
        throw Damaged();
    return value;
}

QString text(const QJsonObject &object, const char *name) {
    return field(object, name, QJsonValue::String).toString();
}

QJsonArray array(const QJsonObject &object, const char *name, qsizetype size) {
    const QJsonArray values = field(object, name, QJsonValue::Array).toArray();
    if (size >= 0 && values.size() != size)
        throw Damaged();
    return values;
}

template <std::size_t N> void readStrings(const QJsonArray &values, std::array<QString, N> &out) {
    for (std::size_t i = 0; i < N; ++i) {
        if (!values[qsizetype(i)].isString())
            throw Damaged();
        out[i] = values[qsizetype(i)].toString();
    }
}

std::optional<int> readMark(const QJsonValue &value) {
    if (value.isNull())
        return std::nullopt;
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number > 0xffffff || number != int(number))
        throw Damaged();
    return int(number);
}

SideSnapshot sideFromJson(const QJsonObject &object) {
    SideSnapshot side;
    readStrings(array(object, "names", NameRows), side.names);
    const QJsonArray marks = array(object, "marks", NameRows);
    for (int row = 0; row < NameRows; ++row)
        side.marks[row] = readMark(marks[row]);
    readStrings(array(object, "goals", PlayerRows), side.goals);
    readStrings(array(object, "yellows", PlayerRows), side.yellows);
    const QJsonArray withdrawn = array(object, "withdrawn", ButtonRows);
    for (int row = 0; row < ButtonRows; ++row) {
        if (!withdrawn[row].isBool())
            throw Damaged();
        side.withdrawn[row] = withdrawn[row].toBool();
    }
    side.score = text(object, "score");
    return side;
}

QDateTime timeFromJson(const QJsonValue &value) {
    const double ms = value.toDouble(-1);
    // Milliseconds since 1970 up to the year 9999.
    if (!value.isDouble() || ms < 0 || ms > 253402300799999.0 || ms != qint64(ms))
        throw Damaged();
    return QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::UTC);
}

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
        log.append({timeFromJson(entry.value(QLatin1String("time"))), text(entry, "text")});
    }
    return log;
}

MatchSnapshot matchFromJson(const QJsonObject &object) {
    MatchSnapshot snapshot;
    snapshot.home = sideFromJson(field(object, "home", QJsonValue::Object).toObject());
    snapshot.away = sideFromJson(field(object, "away", QJsonValue::Object).toObject());
    snapshot.period = text(object, "period");
    snapshot.kind = kindFromJson(object.value(QLatin1String("kind")));
    snapshot.report = text(object, "report");
    snapshot.log = logFromJson(array(object, "log", -1));
    snapshot.kickOff = timeFromJson(object.value(QLatin1String("kickOff")));
    return snapshot;
}

} // namespace

QByteArray snapshotToJson(const MatchSnapshot &snapshot) {
    return SnapshotEncoder().encode(snapshot);
}

QByteArray SnapshotEncoder::encode(const MatchSnapshot &snapshot) {
    const bool grown = snapshot.log.size() >= m_log.size() &&
                       std::equal(m_log.cbegin(), m_log.cend(), snapshot.log.cbegin());
    if (!grown) {
        m_log.clear();
        m_logJson.clear();
    }
    for (qsizetype i = m_log.size(); i < snapshot.log.size(); ++i) {
        const LogEntry &entry = snapshot.log[i];
        if (!m_logJson.isEmpty())
            m_logJson += ',';
        m_logJson +=
            QJsonDocument(QJsonObject{{QStringLiteral("time"), entry.time.toMSecsSinceEpoch()},
                                      {QStringLiteral("text"), entry.text}})
                .toJson(QJsonDocument::Compact);
    }
    m_log = snapshot.log;

    const QJsonObject object{
        {QStringLiteral("format"), FormatName},
        {QStringLiteral("version"), FormatVersion},
        {QStringLiteral("home"), sideToJson(snapshot.home)},
        {QStringLiteral("away"), sideToJson(snapshot.away)},
        {QStringLiteral("period"), snapshot.period},
        {QStringLiteral("kind"),
         snapshot.kind ? QJsonValue(static_cast<int>(*snapshot.kind)) : QJsonValue()},
        {QStringLiteral("report"), snapshot.report},
        {QStringLiteral("kickOff"), snapshot.kickOff.toMSecsSinceEpoch()},
    };
    // The object without its last '}', then the log.
    QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
    json.chop(1);
    json.reserve(json.size() + m_logJson.size() + 10);
    json += ",\"log\":[";
    json += m_logJson;
    json += "]}";
    return json;
}

Result<MatchSnapshot> snapshotFromJson(const QByteArray &json, const QString &fileName) {
    auto failure = [&fileName](const QString &why) {
        return Result<MatchSnapshot>::failure(
            QStringLiteral("「%1」は%2ため、復元できません。").arg(fileName, why));
    };
    const QString damaged = QStringLiteral("壊れている");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return failure(damaged);
    const QJsonObject object = document.object();
    if (object.value(QLatin1String("format")) != FormatName)
        return failure(QStringLiteral("Kicktalk の試合の記録ではない"));
    const QJsonValue version = object.value(QLatin1String("version"));
    if (version.isDouble() && version.toDouble() > FormatVersion)
        return failure(QStringLiteral("新しい版の Kicktalk で保存された"));
    if (version.toDouble() != FormatVersion)
        return failure(damaged);
    try {
        return Result<MatchSnapshot>::success(matchFromJson(object));
    } catch (const Damaged &) {
        return failure(damaged);
    }
}
