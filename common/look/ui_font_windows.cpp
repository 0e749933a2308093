#include "common/look/ui_font.h"

// Qt already takes the system's own user-interface font on Windows, which holds Japanese.
void useJapaneseUiFont() {}
