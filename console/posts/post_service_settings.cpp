#include "console/posts/post_service_settings.h"

#include "common/files/shared_settings.h"
#include "common/text/quoted_text.h"

#include <QDir>
#include <QStringList>

namespace {

const QString ServiceKey = QStringLiteral("postService");

QString fileName(const QSettings &settings) {
    return QDir::toNativeSeparators(settings.fileName());
}

} // namespace

ReadPostService readPostService() {
    const QSettings settings = sharedSettings();
    const QVariant value = settings.value(ServiceKey);
    ReadPostService read;
    if (!value.isValid())
        return read;
    for (const ServiceRule &rule : serviceRules()) {
        if (value.typeId() == QMetaType::QString && value.toString() == rule.key) {
            read.service = rule.service;
            return read;
        }
    }
    read.problem =
        QStringLiteral("設定ファイル「%1」の %2「%3」は投稿先の名前ではないため、"
                       "投稿先を「%4」にします。")
            .arg(fileName(settings), ServiceKey, quotedText(value.toStringList().join(u',')),
                 serviceRule(PostService::X).name);
    return read;
}

Problem writePostService(PostService service) {
    QSettings settings = sharedSettings();
    settings.setValue(ServiceKey, QString(serviceRule(service).key));
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return std::nullopt;
    return QStringLiteral("設定ファイル「%1」に投稿先を保存できませんでした。"
                          "この設定は Kicktalk を閉じるまで使います。")
        .arg(fileName(settings));
}
