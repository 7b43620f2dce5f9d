// The yardstick of the start-up benchmark: a Qt tray program with an icon and a menu and
// nothing else.
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter(&picture).fillRect(4, 4, 24, 24, Qt::darkBlue);
    QMenu menu;
    menu.addAction("Quit", &app, &QApplication::quit);
    QSystemTrayIcon icon{QIcon(picture)};
    icon.setToolTip("Bare tray");
    icon.setContextMenu(&menu);
    icon.show();
    return app.exec();
}
