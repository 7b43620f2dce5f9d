#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

namespace sb {

// The downloader processes running now and the temporary files they write, so that the
// exit can end them and remove what they leave.
struct DownloadState {
    QList<QPointer<QObject>> processes;  // QProcess objects; gone ones drop out by themselves
    QStringList files;
};

}  // namespace sb
