// The yardstick for the start-up benchmark: a Qt window with no children, of the main
// window's size and at its place.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setGeometry(169, 299, 886, 300);
    window.show();
    return QApplication::exec();
}
