#include <QApplication>

#include "default_font.h"
#include "form1.h"
#include "no_display.h"
#include "product.h"

int main(int argc, char** argv) {
    velkaro::ExitCleanlyWithoutDisplay(argc, argv);
    // Qt takes its own options from the command line; the program has none of its own.
    QApplication app(argc, argv);
    QApplication::setApplicationName(velkaro::ProductName());
    QApplication::setApplicationVersion(velkaro::ProductVersion());
    velkaro::UseDefaultFont();

    velkaro::Form1 window;
    window.show();
    return QApplication::exec();
}
