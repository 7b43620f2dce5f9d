#include "platform/XdgAutostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include "platform/AtomicFile.h"
#include "platform/ReadAtMost.h"

namespace sb::platform {
namespace {

const QString kEntryGroup = QStringLiteral("[Desktop Entry]");
const QString kExecKey = QStringLiteral("Exec");
const QString kHiddenKey = QStringLiteral("Hidden");
const QString kGnomeEnabledKey = QStringLiteral("X-GNOME-Autostart-enabled");
// The name the install rules give the program icon in the hicolor theme, as the installed
// desktop entry names it.
const QString kIconName = QStringLiteral("example.brightfold.StormbellAlerts");
constexpr qint64 kMaxEntryBytes = 1024 * 1024;

QStringList ReadLines(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(ReadAtMost(f, kMaxEntryBytes)).split(u'\n');
    if (lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// The key of a key=value line, without the blanks the format allows around it.
QString KeyOf(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    return equals > 0 && !line.startsWith(u'#') ? line.left(equals).trimmed() : QString();
}

QString ValueOf(const QString& line) { return line.mid(line.indexOf(u'=') + 1).trimmed(); }

// Calls visit(row) for every line of the [Desktop Entry] group.
template <typename Visit>
void ForEachEntryLine(const QStringList& lines, Visit visit) {
    bool inEntry = false;
    for (qsizetype row = 0; row < lines.size(); ++row) {
        const QString line = lines[row].trimmed();
        if (line.startsWith(u'['))
            inEntry = line == kEntryGroup;
        else if (inEntry)
            visit(row);
    }
}

// How desktops switch an autostart entry off without deleting it.
bool SwitchesOff(const QString& key, const QString& value) {
    return (key == kHiddenKey && value == QLatin1String("true")) ||
           (key == kGnomeEnabledKey && value == QLatin1String("false"));
}

// A switched-off entry does not start the program, so it reads as no entry at all.
QString ReadRunCommand(const QString& file) {
    const QStringList lines = ReadLines(file);
    QString exec;
    bool off = false;
    ForEachEntryLine(lines, [&](qsizetype row) {
        const QString key = KeyOf(lines[row]);
        if (key == kExecKey && exec.isNull()) exec = UnquoteDesktopExec(ValueOf(lines[row]));
        off = off || SwitchesOff(key, ValueOf(lines[row]));
    });
    return off ? QString() : exec;
}

QString NewEntry(const QString& exec) {
    return QStringLiteral(
               "[Desktop Entry]\nType=Application\nName=Stormbell Alerts\n"
               "Comment=Severe weather alerts in the notification area\n"
               "Icon=%1\nExec=%2\nTerminal=false\n%3=true\n")
        .arg(kIconName, exec, kGnomeEnabledKey);
}

// The user's entry with our command and switched on; every other line stays as it was.
// Empty when the file holds no entry to keep.
QString SwitchedOnEntry(QStringList lines, const QString& exec) {
    const auto isHeader = [](const QString& line) { return line.trimmed() == kEntryGroup; };
    const qsizetype header = std::find_if(lines.cbegin(), lines.cend(), isHeader) - lines.cbegin();
    if (header == lines.size()) return {};
    bool hasExec = false;
    ForEachEntryLine(lines, [&](qsizetype row) {
        const QString key = KeyOf(lines[row]);
        if (key == kExecKey) {
            lines[row] = kExecKey + u'=' + exec;
            hasExec = true;
        } else if (key == kHiddenKey || key == kGnomeEnabledKey) {
            lines[row] =
                key + (key == kHiddenKey ? QLatin1String("=false") : QLatin1String("=true"));
        }
    });
    if (!hasExec) lines.insert(header + 1, kExecKey + u'=' + exec);
    return lines.join(u'\n') + u'\n';
}

}  // namespace

QString QuoteDesktopExec(const QString& program) {
    QString escaped;
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') escaped += u'\\';
        escaped += c;
    }
    // The desktop entry format also doubles every backslash of a string value.
    escaped.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    escaped.replace(QLatin1String("%"), QLatin1String("%%"));
    return u'"' + escaped + u'"';
}

QString UnquoteDesktopExec(const QString& exec) {
    QString text = exec;
    text.replace(QLatin1String("%%"), QLatin1String("%"));
    text.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    if (!(text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))) return text;
    QString out;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == u'\\' && i + 2 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

QString XdgAutostart::FilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/autostart/StormbellAlerts.desktop";
}

QString XdgAutostart::Command() { return ReadRunCommand(FilePath()); }

bool XdgAutostart::Enable(const QString& command) {
    const QString file = FilePath();
    QDir().mkpath(QFileInfo(file).absolutePath());
    const QString exec = QuoteDesktopExec(command);
    QString entry = SwitchedOnEntry(ReadLines(file), exec);
    if (entry.isEmpty()) entry = NewEntry(exec);
    return WriteFileAtomically(file, entry.toUtf8());
}

bool XdgAutostart::Disable() { return QFile::remove(FilePath()); }

}  // namespace sb::platform
