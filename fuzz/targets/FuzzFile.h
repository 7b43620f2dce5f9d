#pragma once
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

// The parsers read downloaded files: the fuzz input goes to one temporary file.
inline QString WriteFuzzFile(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir dir;
    const QString path = dir.path() + "/input.xml";
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qsizetype(size));
    return path;
}
