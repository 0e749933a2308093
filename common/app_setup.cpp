#include "app_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void setUpApplication(QApplication &app, const QString &name) {
    QApplication::setApplicationName(name);
    QApplication::setApplicationDisplayName(name);
    QApplication::setApplicationVersion(QStringLiteral(KICKTALK_VERSION));

    const QLocale locale;
    if (locale.language() != QLocale::Japanese)
        return;
    auto *translator = new QTranslator(&app);
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}
