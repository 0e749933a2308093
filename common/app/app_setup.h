#pragma once

class QApplication;
class QString;

// Names the program, makes the platform's Japanese UI font the default and, under a Japanese
// locale, loads Qt's own Japanese texts so that the buttons of dialogs and message boxes speak the
// operator's language.
void setUpApplication(QApplication &app, const QString &name);
