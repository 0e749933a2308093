#include "common/app/app_setup.h"
#include "common/files/running_mark.h"
#include "console/console_window.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    setUpApplication(app, QStringLiteral("Kicktalk"));
    markProgramRunning();
    // Kicktalk runs in the folder that holds it. Nothing reads the current folder, so the
    // console starts all the same when this fails.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    ConsoleWindow window;
    window.show();
    return app.exec();
}
