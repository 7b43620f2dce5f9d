#include "platform/LinuxRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QStyleHints>

#include "platform/AtomicFile.h"

namespace sb::platform {
namespace {

const QString kMouseKey = QStringLiteral("control panel\\mouse");
const QString kRunKey = QStringLiteral("software\\microsoft\\windows\\currentversion\\run");
const QString kRunValue = QStringLiteral("StormbellAlerts");

bool IsKey(const QString& root, const QString& path, const QString& key) {
    return root.compare(QLatin1String("HKEY_CURRENT_USER"), Qt::CaseInsensitive) == 0 &&
           path.compare(key, Qt::CaseInsensitive) == 0;
}

QString ReadExecLine(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    bool inEntry = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine(64 * 1024)).trimmed();
        if (line.startsWith(u'[')) inEntry = line == QLatin1String("[Desktop Entry]");
        if (inEntry && line.startsWith(QLatin1String("Exec=")))
            return UnquoteDesktopExec(line.mid(5));
    }
    return {};
}

}  // namespace

// Escapes for the quoted argument first, then for the string value. The path /opt/a$b becomes
// /opt/a\$b, then /opt/a\\$b, and is put in double quotes; a single backslash in the path ends up
// as four.
QString QuoteDesktopExec(const QString& program) {
    QString escaped;
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') escaped += u'\\';
        escaped += c;
    }
    // The desktop entry format also doubles every backslash of a string value.
    escaped.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    // A single % would start a field code in an Exec line, so a literal one is written twice.
    escaped.replace(QLatin1String("%"), QLatin1String("%%"));
    return u'"' + escaped + u'"';
}

// Undoes QuoteDesktopExec in reverse order: string-level doubling first, then the quotes and their
// escapes. Text that is not enclosed in quotes is returned after the first step, with any
// arguments still in it.
QString UnquoteDesktopExec(const QString& exec) {
    QString text = exec;
    text.replace(QLatin1String("%%"), QLatin1String("%"));
    text.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    if (!(text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))) return text;
    QString out;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        // The bound keeps a backslash just before the closing quote from swallowing that quote;
        // such a backslash is copied as it is.
        if (text[i] == u'\\' && i + 2 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

QString LinuxRegistry::AutostartFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/autostart/StormbellAlerts.desktop";
}

QString LinuxRegistry::Read(const QString& root, const QString& path, const QString& name) {
    if (IsKey(root, path, kMouseKey) && name == QLatin1String("DoubleClickSpeed")) {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
        return QString::number(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    }
    if (IsKey(root, path, kRunKey) && name == kRunValue) return ReadExecLine(AutostartFilePath());
    return {};
}

bool LinuxRegistry::Write(const QString& root, const QString& path, const QString& name,
                          const QString& data) {
    if (!IsKey(root, path, kRunKey) || name != kRunValue) return false;
    const QString file = AutostartFilePath();
    QDir().mkpath(QFileInfo(file).absolutePath());
    const QString entry = QStringLiteral(
                              "[Desktop Entry]\nType=Application\nName=Stormbell Alerts\n"
                              "Comment=Severe weather alerts in the notification area\n"
                              "Icon=stormbell-alerts\nExec=%1\nTerminal=false\n"
                              "X-GNOME-Autostart-enabled=true\n")
                              .arg(QuoteDesktopExec(data));
    return WriteFileAtomically(file, entry.toUtf8());
}

bool LinuxRegistry::Remove(const QString& root, const QString& path, const QString& name) {
    if (!IsKey(root, path, kRunKey) || name != kRunValue) return false;
    // Also false when there is no file, so removing an entry that does not exist reports failure.
    return QFile::remove(AutostartFilePath());
}

}  // namespace sb::platform
