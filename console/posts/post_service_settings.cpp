/*
 * Translates between the settings file's text and a service through the one table serviceRules(),
 * so a key written here is one the reader accepts.
 */
#include "console/posts/post_service_settings.h"

#include "common/files/shared_settings.h"
#include "common/text/quoted_text.h"

#include <QDir>

namespace {

const QString ServiceKey = QStringLiteral("postService");

} // namespace

ReadPostService readPostService() {
    SharedSettings &settings = SharedSettings::instance();
    const IniValue value = settings.value(ServiceKey);
    ReadPostService read;
    if (value.form == IniValue::Form::Missing)
        return read;
    for (const ServiceRule &rule : serviceRules()) {
        // The comparison is exact: "x" gives X, while "X" or a value that is not text falls
        // through to the problem.
        if (value.form == IniValue::Form::Text && value.text == rule.key) {
            read.service = rule.service;
            return read;
        }
    }
    // The service is still the struct's default here, X, which the message names too.
    read.problem = QStringLiteral("設定ファイル「%1」の %2「%3」は投稿先の名前ではないため、"
                                  "投稿先を「%4」にします。")
                       .arg(QDir::toNativeSeparators(settings.path()), ServiceKey,
                            quotedText(value.text), serviceRule(PostService::X).name);
    return read;
}

bool writePostService(PostService service) {
    return SharedSettings::instance().setValue(ServiceKey, QString(serviceRule(service).key));
}
