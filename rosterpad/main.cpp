/*
 * Starts the application, doing the setup and running mark before the window exists, then runs the
 * event loop.
 */
#include "common/app/app_setup.h"
#include "common/files/running_mark.h"
#include "rosterpad/roster_window.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    setUpApplication(app, QStringLiteral("Rosterpad"));
    markProgramRunning();
    RosterWindow window;
    window.show();
    return app.exec();
}
