#include "alerts/AlertFeed.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>

#include "alerts/AlertDocument.h"
#include "alerts/AlertFilter.h"
#include "alerts/Downloader.h"
#include "alerts/FeedUrl.h"
#include "alerts/KnownAlerts.h"
#include "alerts/StoredAlerts.h"
#include "settings/IniOpenSave.h"

namespace sb {
namespace {

using alertdocument::AlertField;
using alertdocument::FieldKind;

struct FeedAlert {
    QString id;
    QString title;
    QString body;  // blank runs collapsed, not yet trimmed
};

QString CollapseBlankRuns(const QString& text) {
    QString collapsed;
    collapsed.reserve(text.size());
    for (const QChar c : text)
        if (c != u' ' || !collapsed.endsWith(u' ')) collapsed += c;
    return collapsed;
}

// Blanks only: line breaks and tabs at the edges stay.
QString TrimBlanks(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ') ++start;
    while (end > start && text[end - 1] == u' ') --end;
    return text.mid(start, end - start);
}

// The feed writes id, title, then body; id and title carry over until replaced, and only a
// non-empty body that the filter keeps makes an alert.
QList<FeedAlert> KeptAlerts(const QList<AlertField>& fields, const AlertFilter& filter) {
    QList<FeedAlert> alerts;
    FeedAlert current;
    for (const AlertField& field : fields) {
        if (field.kind == FieldKind::Id) current.id = field.text;
        if (field.kind == FieldKind::Title) current.title = field.text;
        if (field.text.isEmpty() || field.kind != FieldKind::Body) continue;
        current.body = CollapseBlankRuns(field.text);
        if (AlertFilterKeeps(filter, current.body)) alerts.append(current);
    }
    return alerts;
}

// Counts the alert as new when its id is not known yet, and remembers that this pass
// reported it, so the known-list never forgets an alert that is still active. `known`
// mirrors the items of OldAlerts, so a long list costs no scan per alert.
bool NoteAlertId(AlertState& state, QSet<QString>& known, const QString& id) {
    const QString item = knownalerts::ItemForId(id);
    state.passReportedIds.insert(item);
    if (known.contains(item)) return false;
    known.insert(item);
    knownalerts::Append(state.OldAlerts, item);
    return true;
}

// One batch: the document's writes reach the store in one save, and no event is
// processed while they are pending.
int StoreAlerts(Program& program, const QList<FeedAlert>& alerts, const QString& code) {
    IniOpenSave::SettingsBatch batch(program.settings);
    int n = StoredAlertCount(program.settings);
    int newCount = 0;
    QSet<QString> known = knownalerts::Items(program.alerts.OldAlerts);
    for (const FeedAlert& alert : alerts) {
        if (n >= kMaxStoredAlerts) break;
        WriteStoredAlert(program.settings, ++n,
                         {TrimBlanks(alert.body), alert.title, code, alert.id});
        if (NoteAlertId(program.alerts, known, alert.id)) ++newCount;
    }
    WriteStoredAlertCount(program.settings, n);
    return newCount;
}

void KeepInterfaceLive() { QCoreApplication::processEvents(); }

}  // namespace

qint16 ParseAlertFile(Program& program, const QString& path, const QString& code) {
    const AlertFilter filter = LoadAlertFilter(program.settings);
    const auto fields = alertdocument::ReadAlertFields(path, KeepInterfaceLive);
    if (!fields) return 0;
    return qint16(StoreAlerts(program, KeptAlerts(*fields, filter), code));
}

qint16 FetchStationAlerts(Program& program, const QString& code) {
    qint16 newCount = 0;
    const bool fetched = downloader::FetchAlertFile(
        downloader::SetupFor(program), feedurl::AlertsUrl(program.addresses, code),
        [&](const QString& dataFile) { newCount = ParseAlertFile(program, dataFile, code); });
    return fetched ? newCount : qint16(-1);
}

}  // namespace sb
