// The second yardstick for the start-up benchmark: the floor of any Qt window with text. A
// fixed-size window of the main window's size and at its place, holding one Cyrillic
// label in the program's font, found by name among the machine's fonts.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    QWidget window;
    window.setGeometry(169, 299, 886, 300);
    window.setFixedSize(886, 300);
    auto* label = new QLabel(QStringLiteral("Входное напряжение"), &window);
    label->setGeometry(14, 22, 111, 13);
    window.show();
    return QApplication::exec();
}
