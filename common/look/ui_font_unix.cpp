#include "common/look/ui_font.h"

#include <QApplication>
#include <QFont>

void useJapaneseUiFont() {
    // The desktop's default is a Latin font; its Japanese fallback has wider kana, and looking
    // it up costs start-up time. IPAPGothic (fonts-ipafont-gothic, a dependency of the
    // programs) is proportional for kana as the captions' layout needs.
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("IPAPGothic")});
    QApplication::setFont(font);
}
