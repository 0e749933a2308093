// The layout floor program: Kicktalk's controls alone (layout_floor_window.h), started with the
// programs' application set-up (the Japanese UI font and the cached text box frames), as
// Kicktalk is.
#include "bench/layout_floor_window.h"
#include "common/app/app_setup.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    setUpApplication(app, QStringLiteral("Layout floor"));
    LayoutFloorWindow window;
    window.show();
    return app.exec();
}
