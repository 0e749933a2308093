// The least Qt Widgets program that does what a click in Kicktalk ends with: a button that
// copies a line when it is clicked. What Qt itself costs from a release to a paste answered on
// this display, beside the Xlib floor (clipboard_floor.cpp). With --list, a second window's list
// gets the line as a row of its own at each click and scrolls to it, as Kicktalk's log window
// does; the list's rows are of one height, so it lays out only what it shows.
//
//   qt_clipboard_floor [--list]   (a 200 x 100 button at the top left corner of the screen,
//                                  the list at 780, 80, until killed)
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QPushButton>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const bool withList = app.arguments().contains(QStringLiteral("--list"));
    const QString line = QStringLiteral("前半24分  みなとFC  斉藤　陸  ゴール！");
    QPushButton button(QStringLiteral("得点"));
    button.setWindowTitle(QStringLiteral("qt_clipboard_floor"));
    button.setGeometry(0, 0, 200, 100);
    QListWidget list;
    list.setWindowTitle(QStringLiteral("qt_clipboard_floor list"));
    list.setUniformItemSizes(true);
    list.setGeometry(780, 80, 500, 400);
    QObject::connect(&button, &QPushButton::clicked, [&] {
        QGuiApplication::clipboard()->setText(line);
        if (withList) {
            list.addItem(line);
            list.scrollToBottom();
        }
    });
    button.show();
    if (withList)
        list.show();
    return app.exec();
}
