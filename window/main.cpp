#include <QApplication>

#include "app_setup.h"
#include "form1.h"
#include "no_display.h"

int main(int argc, char** argv) {
    velkaro::ExitCleanlyWithoutDisplay(argc, argv);
    // Qt takes its own options from the command line; the program has none of its own.
    QApplication app(argc, argv);
    velkaro::SetUpApplication();

    velkaro::Form1 window;
    window.show();
    return QApplication::exec();
}
