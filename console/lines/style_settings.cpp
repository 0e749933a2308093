/*
 * Reads and writes the line styles in the shared settings: the chosen style and the text of each
 * own template. Reading passes one snapshot and one list of problems through the choice and then
 * the templates; an entry that cannot be used adds its problem and falls back to the written
 * style, while the others still count. Writing collects its changes and hands them over in one
 * call. Both directions use the same name table and the same template list, which keeps their keys
 * in step.
 */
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

// The names in the file differ from the enumerators: Bulletin stands as `report`, Own as `custom`.
// If a name changes here, a file holding the old one falls back to the written style with a
// problem.
constexpr ChoiceName ChoiceNames[] = {
    {StyleChoice::Written, QLatin1String("written")},
    {StyleChoice::Bulletin, QLatin1String("report")},
    {StyleChoice::Own, QLatin1String("custom")},
};

QString fileName() {
    return QDir::toNativeSeparators(SharedSettings::instance().path());
}

// The chosen style; a name that is none of the three is "記述どおり", and the problem says so.
StyleChoice readChoice(const SettingsSnapshot &settings, QStringList &problems) {
    const IniValue value = settings.value(StyleKey);
    // A missing key is no problem and falls back silently, unlike a value that matches no name.
    if (value.form == IniValue::Form::Missing)
        return StyleChoice::Written;
    for (const ChoiceName &named : ChoiceNames) {
        if (value.form == IniValue::Form::Text && value.text == named.name)
            return named.choice;
    }
    // The texts go into one arg() call, so a "%1" inside the file's value is not filled in by a
    // later one.
    problems.append(
        QStringLiteral("設定ファイル「%1」の %2「%3」は文面の名前ではないため、"
                       "「%4」の文面を使います。")
            .arg(fileName(), StyleKey, quotedText(value.text), styleName(StyleChoice::Written)));
    return StyleChoice::Written;
}

// What keeps `value` from being used as the template of `info`, if anything.
Problem valueProblem(const IniValue &value, const LineTemplateInfo &info) {
    // The form and the bytes are checked first, so templateProblem() judges a text that was read
    // properly.
    if (value.form != IniValue::Form::Text)
        return QStringLiteral("一つの文字列ではありません。");
    if (!value.wellFormed)
        return QStringLiteral("UTF-8 として読めないバイトがあります。");
    return templateProblem(value.text, info.fields, info.severalLines);
}

// The own template of `info`; one that cannot be used is the written one, and the problem says
// why.
QString readTemplate(const SettingsSnapshot &settings, const LineTemplateInfo &info,
                     QStringList &problems) {
    const QString written = writtenStyle().text(info.kind);
    const IniValue value = settings.value(info.key);
    if (value.form == IniValue::Form::Missing)
        return written;
    const Problem problem = valueProblem(value, info);
    if (!problem)
        return value.text;
    problems.append(
        QStringLiteral("設定ファイル「%1」の自分の文面 %2（%3）は使えません。%4"
                       "この行は「%5」の文面を使います。")
            .arg(fileName(), info.key, info.label, *problem, styleName(StyleChoice::Written)));
    return written;
}

} // namespace

ReadLineStyles readLineStyles() {
    const SettingsSnapshot settings = SharedSettings::instance().read();
    ReadLineStyles read;
    QStringList problems;
    read.styles.chosen = readChoice(settings, problems);
    // The own templates are read whichever style is chosen, so they are at hand when the operator
    // switches to them.
    for (const LineTemplateInfo &info : lineTemplates())
        read.styles.own.setText(info.kind, readTemplate(settings, info, problems));
    if (!problems.isEmpty())
        read.problem = problems.join(u'\n');
    return read;
}

bool writeLineStyles(const LineStyles &styles) {
    QList<IniChange> changes;
    for (const ChoiceName &named : ChoiceNames) {
        if (named.choice == styles.chosen)
            changes.append({StyleKey, QString(named.name)});
    }
    for (const LineTemplateInfo &info : lineTemplates()) {
        const QString &text = styles.own.text(info.kind);
        // A text equal to the written one goes out without a value, since readTemplate() gives the
        // written text for a missing key.
        if (text == writtenStyle().text(info.kind))
            changes.append({info.key, std::nullopt});
        else
            changes.append({info.key, text});
    }
    return SharedSettings::instance().change(changes);
}
