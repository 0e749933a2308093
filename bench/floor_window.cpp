// The plain floor the start-up and memory figures are measured against: the least Qt Widgets
// program with a window like Kicktalk's. One main window with a menu bar, a line edit and a button;
// the client area below the menu bar is 660 x 515, the size of Kicktalk's.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.menuBar()
        ->addMenu(QStringLiteral("File"))
        ->addAction(QStringLiteral("Close"), &window, &QWidget::close);
    auto *area = new QWidget(&window);
    auto *edit = new QLineEdit(area);
    edit->setGeometry(32, 32, 113, 18);
    auto *button = new QPushButton(QStringLiteral("OK"), area);
    button->setGeometry(160, 32, 65, 17);
    window.setCentralWidget(area);
    window.resize(660, 515 + window.menuBar()->sizeHint().height());
    window.show();
    return app.exec();
}
