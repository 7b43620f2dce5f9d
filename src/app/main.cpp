#include <QApplication>

#include "app/Application.h"

int main(int argc, char** argv) {
    QApplication::setApplicationName("Stormbell Alerts");
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication app(argc, argv);
    return sb::app::Run(app);
}
