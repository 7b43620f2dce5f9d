#include "alerts/AlertFeed.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>

#include "alerts/AlertDocument.h"
#include "alerts/AlertFilter.h"
#include "alerts/AlertPolygon.h"
#include "alerts/Downloader.h"
#include "alerts/FeedUrl.h"
#include "alerts/KnownAlerts.h"
#include "alerts/StoredAlerts.h"
#include "settings/IniOpenSave.h"

namespace sb {
namespace {

using alertdocument::AlertField;
using alertdocument::FieldKind;

using AlertExtras = std::array<QString, kAlertExtraCount>;

struct FeedAlert {
    QString id;
    QString title;
    QString body;  // blank runs collapsed, not yet trimmed
    AlertExtras extras;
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

// The extras of one aws:alert element go to the alerts its bodies made; the NWS source
// writes them after the body, and they never carry over to the next element.
class ElementExtras {
public:
    void Enter(int element, const QList<FeedAlert>& alerts) {
        element_ = element;
        firstAlert_ = alerts.size();
        extras_ = {};
    }
    int element() const { return element_; }
    void Note(const AlertField& field) { extras_[size_t(field.extra)] = field.text; }
    void HandTo(QList<FeedAlert>& alerts) const {
        for (qsizetype i = firstAlert_; i < alerts.size(); ++i) alerts[i].extras = extras_;
    }

private:
    int element_ = 0;
    qsizetype firstAlert_ = 0;
    AlertExtras extras_;
};

// The feed writes id, title, then body; id and title carry over until replaced, and only a
// non-empty body that the filter keeps makes an alert.
QList<FeedAlert> KeptAlerts(const QList<AlertField>& fields, const AlertFilter& filter) {
    QList<FeedAlert> alerts;
    FeedAlert current;
    ElementExtras element;
    for (const AlertField& field : fields) {
        if (field.alert != element.element()) {
            element.HandTo(alerts);
            element.Enter(field.alert, alerts);
        }
        if (field.kind == FieldKind::Id) current.id = field.text;
        if (field.kind == FieldKind::Title) current.title = field.text;
        if (field.kind == FieldKind::Extra) element.Note(field);
        if (field.text.isEmpty() || field.kind != FieldKind::Body) continue;
        current.body = CollapseBlankRuns(field.text);
        if (AlertFilterKeeps(filter, current.body)) alerts.append(current);
    }
    element.HandTo(alerts);
    return alerts;
}

// Counts the alert as new when its id is not known yet, and remembers that this pass
// reported it, so the known-list never forgets an alert that is still active. `known`
// mirrors the items of announcedIds, so a long list costs no scan per alert.
bool NoteAlertId(AlertState& state, QSet<QString>& known, const QString& id) {
    const QString item = knownalerts::ItemForId(id);
    state.passReportedIds.insert(item);
    if (known.contains(item)) return false;
    known.insert(item);
    knownalerts::Append(state.announcedIds, item);
    return true;
}

QList<StoredAlert> ForStation(const QList<FeedAlert>& alerts, const QString& code) {
    QList<StoredAlert> stored;
    stored.reserve(alerts.size());
    for (const FeedAlert& alert : alerts) {
        stored.append({TrimBlanks(alert.body), alert.title, code, alert.id, alert.extras});
        QString& polygon = stored.last().extras[size_t(AlertExtra::Polygon)];
        polygon = alertpolygon::BoundedPolygonText(polygon);
    }
    return stored;
}

void KeepInterfaceLive() { QCoreApplication::processEvents(); }

// The severity and event come after the body, so this half of the filter runs once the
// whole element is read.
void DropHiddenKinds(QList<FeedAlert>& alerts, const AlertKindFilter& filter) {
    alerts.removeIf([&filter](const FeedAlert& alert) {
        return !AlertKindFilterKeeps(filter, alert.extras[size_t(AlertExtra::Severity)],
                                     alert.extras[size_t(AlertExtra::Event)]);
    });
}

// The alerts of one downloaded document that both filters keep; nullopt when it is
// unreadable.
std::optional<QList<StoredAlert>> ReadAlertFile(SettingsState& settings, const QString& path,
                                                const QString& code) {
    const AlertFilter filter = LoadAlertFilter(settings);
    const AlertKindFilter kinds = LoadAlertKindFilter(settings);
    const auto fields = alertdocument::ReadAlertFields(path, KeepInterfaceLive);
    if (!fields) return std::nullopt;
    QList<FeedAlert> alerts = KeptAlerts(*fields, filter);
    DropHiddenKinds(alerts, kinds);
    return ForStation(alerts, code);
}

}  // namespace

// One batch: the writes reach the store in one save, and no event is processed while they
// are pending.
qint16 StoreFetchedAlerts(SettingsState& settings, AlertState& state,
                          const QList<StoredAlert>& alerts, QList<StoredAlert>* fresh) {
    IniOpenSave::SettingsBatch batch(settings);
    int n = StoredAlertCount(settings);
    qint16 newCount = 0;
    QSet<QString> known = knownalerts::Items(state.announcedIds);
    for (const StoredAlert& alert : alerts) {
        if (n >= kMaxStoredAlerts) break;
        WriteStoredAlert(settings, ++n, alert);
        if (!NoteAlertId(state, known, alert.id)) continue;
        ++newCount;
        if (fresh) fresh->append(alert);
    }
    WriteStoredAlertCount(settings, n);
    return newCount;
}

qint16 ParseAlertFile(SettingsState& settings, AlertState& state, const QString& path,
                      const QString& code) {
    const std::optional<QList<StoredAlert>> alerts = ReadAlertFile(settings, path, code);
    return alerts ? StoreFetchedAlerts(settings, state, *alerts) : qint16(0);
}

StationFetch FetchStationAlerts(Program& program, const QString& code) {
    StationFetch result;
    const downloader::DownloadOutcome download = downloader::FetchAlertFile(
        downloader::RecordedSetupFor(program), feedurl::AlertsUrl(program.addresses, code),
        [&](const QString& dataFile) {
            result.alerts = ReadAlertFile(program.settings, dataFile, code);
        });
    result.downloaded = download.succeeded;
    result.status = download.status;
    return result;
}

}  // namespace sb
