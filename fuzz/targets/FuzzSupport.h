/*
 * Two helpers for the fuzz targets: one cuts a single input into a fixed number of texts, the
 * other prints a broken condition with its place and aborts, which the fuzzer records as a crash.
 */
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <cstdlib>

// Splits fuzz input at the first NUL bytes into several texts.
inline QList<QByteArray> SplitInput(const uint8_t* data, size_t size, int parts) {
    const QByteArray all(reinterpret_cast<const char*>(data), qsizetype(size));
    QList<QByteArray> out;
    qsizetype start = 0;
    for (int i = 0; i < parts - 1; ++i) {
        const qsizetype nul = all.indexOf('\0', start);
        if (nul < 0) break;
        out << all.mid(start, nul - start);
        start = nul + 1;
    }
    // The last text takes all that is left, later NULs included: with parts 3, a NUL b NUL c NUL d
    // gives "a", "b" and c NUL d.
    out << all.mid(start);
    while (out.size() < parts) out << QByteArray();
    return out;
}

#define FUZZ_CHECK(condition)                                                              \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            abort();                                                                       \
        }                                                                                  \
    } while (0)
