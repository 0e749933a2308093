#include "app_setup.h"

#include "ui_font.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void setUpApplication(QApplication &app, const QString &name) {
    // The name only, not a display name: Qt would add a display name to every window caption
    // ("Form1 — Rosterpad"). Message boxes take their title from the name all the same.
    QApplication::setApplicationName(name);
    QApplication::setApplicationVersion(QStringLiteral(KICKTALK_VERSION));
    useJapaneseUiFont();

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
