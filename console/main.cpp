#include "app_setup.h"
#include "window.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    setUpApplication(app, QStringLiteral("Kicktalk"));
    ConsoleWindow window;
    window.show();
    return app.exec();
}
