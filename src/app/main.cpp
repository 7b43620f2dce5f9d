#include <QApplication>

#include "app/Application.h"

int main(int argc, char** argv) {
    QApplication::setApplicationName("Stormbell Alerts");
    QApplication::setQuitOnLastWindowClosed(false);
    // The map browser, loaded later as a plugin, needs this set before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    return sb::app::Run(app);
}
