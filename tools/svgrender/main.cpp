// svgrender <input.svg> <output.png> <width> [height]
// Renders an SVG onto a transparent image of exactly the given size.
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

int ParseSize(const char* text) {
    bool ok = false;
    const int size = QString::fromLocal8Bit(text).toInt(&ok);
    return ok && size > 0 && size <= 4096 ? size : 0;
}

int Fail(const char* message, const char* detail) {
    std::fprintf(stderr, "svgrender: %s%s\n", message, detail);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        return Fail("usage: svgrender <input.svg> <output.png> <width> [height]", "");
    }
    // Fonts and painting need a GUI application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The offscreen platform warns about a missing runtime folder, which a build
    // does not need; SVG warnings (category qt.svg) still show.
    QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
    QGuiApplication app(argc, argv);

    const int width = ParseSize(argv[3]);
    const int height = argc == 5 ? ParseSize(argv[4]) : width;
    if (width == 0 || height == 0) {
        return Fail("bad size ", argv[argc - 1]);
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        return Fail("cannot read ", argv[1]);
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        return Fail("cannot write ", argv[2]);
    }
    return 0;
}
