#include "common/app/app_setup.h"

#include "common/look/cached_frame_style.h"
#include "common/look/caption_room_style.h"
#include "common/look/ui_font.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

void setUpApplication(QApplication &app, const QString &name) {
    // The name only, not a display name: Qt would add a display name to every window caption
    // ("Form1 — Rosterpad"). Message boxes take their title from the name all the same.
    QApplication::setApplicationName(name);
    QApplication::setApplicationVersion(QStringLiteral(KICKTALK_VERSION));
    useJapaneseUiFont();
    // Fusion's text box frames depend on their style option alone; other styles may animate
    // them for each box, so only Fusion's are drawn from a cache. The cache stands right on
    // Fusion, which asks the style next above it for the frame inside each text box. Every
    // style then gives button captions the button's height.
    if (QApplication::style()->name() == QLatin1String("fusion"))
        QApplication::setStyle(new CachedFrameStyle(QApplication::style()));
    QApplication::setStyle(new CaptionRoomStyle(QApplication::style()));

    const QLocale locale;
    if (locale.language() != QLocale::Japanese)
        return;
    // The Windows package keeps them in a folder beside the program, where Qt's own
    // translations path does not point; an installed Qt on Linux keeps them in that path.
    const QStringList folders = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
    };
    auto *translator = new QTranslator(&app);
    for (const QString &folder : folders) {
        if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
}
