#include "console/lines/style_settings.h"

#include "common/files/shared_settings.h"
#include "common/text/quoted_text.h"
#include "console/lines/line_template.h"

#include <QDir>
#include <QStringList>

namespace {

const QString StyleKey = QStringLiteral("lineStyle");

// The style names the file uses.
struct ChoiceName {
    StyleChoice choice;
    QLatin1String name;
};

constexpr ChoiceName ChoiceNames[] = {
    {StyleChoice::Written, QLatin1String("written")},
    {StyleChoice::Bulletin, QLatin1String("report")},
    {StyleChoice::Own, QLatin1String("custom")},
};

QString fileName(const QSettings &settings) {
    return QDir::toNativeSeparators(settings.fileName());
}

// The chosen style; a name that is none of the three is "記述どおり", and the problem says so.
StyleChoice readChoice(const QSettings &settings, QStringList &problems) {
    const QVariant value = settings.value(StyleKey);
    if (!value.isValid())
        return StyleChoice::Written;
    for (const ChoiceName &named : ChoiceNames) {
        if (value.typeId() == QMetaType::QString && value.toString() == named.name)
            return named.choice;
    }
    problems.append(QStringLiteral("設定ファイル「%1」の %2「%3」は文面の名前ではないため、"
                                   "「%4」の文面を使います。")
                        .arg(fileName(settings), StyleKey,
                             quotedText(value.toStringList().join(u',')),
                             styleName(StyleChoice::Written)));
    return StyleChoice::Written;
}

// The own template of `info`; one that cannot be used is the written one, and the problem says
// why.
QString readTemplate(const QSettings &settings, const LineTemplateInfo &info,
                     QStringList &problems) {
    const QString written = writtenStyle().text(info.kind);
    const QVariant value = settings.value(info.key);
    if (!value.isValid())
        return written;
    const Problem problem = value.typeId() != QMetaType::QString
                                ? Problem(QStringLiteral("一つの文字列ではありません。"))
                                : templateProblem(value.toString(), info.fields, info.severalLines);
    if (!problem)
        return value.toString();
    problems.append(QStringLiteral("設定ファイル「%1」の自分の文面 %2（%3）は使えません。%4"
                                   "この行は「%5」の文面を使います。")
                        .arg(fileName(settings), info.key, info.label, *problem,
                             styleName(StyleChoice::Written)));
    return written;
}

} // namespace

ReadLineStyles readLineStyles() {
    const QSettings settings = sharedSettings();
    ReadLineStyles read;
    QStringList problems;
    read.styles.chosen = readChoice(settings, problems);
    for (const LineTemplateInfo &info : lineTemplates())
        read.styles.own.setText(info.kind, readTemplate(settings, info, problems));
    if (!problems.isEmpty())
        read.problem = problems.join(u'\n');
    return read;
}

Problem writeLineStyles(const LineStyles &styles) {
    QSettings settings = sharedSettings();
    for (const ChoiceName &named : ChoiceNames) {
        if (named.choice == styles.chosen)
            settings.setValue(StyleKey, QString(named.name));
    }
    for (const LineTemplateInfo &info : lineTemplates()) {
        const QString &text = styles.own.text(info.kind);
        if (text == writtenStyle().text(info.kind))
            settings.remove(info.key);
        else
            settings.setValue(info.key, text);
    }
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return std::nullopt;
    return QStringLiteral("設定ファイル「%1」に文面の設定を保存できませんでした。"
                          "この設定は Kicktalk を閉じるまで使います。")
        .arg(fileName(settings));
}
