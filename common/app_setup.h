#pragma once

class QApplication;
class QString;

// Names the program and, under a Japanese locale, loads Qt's own Japanese texts so that the
// buttons of dialogs and message boxes speak the operator's language.
void setUpApplication(QApplication &app, const QString &name);
