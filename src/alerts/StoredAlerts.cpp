/*
 * Keeps alerts in the "Alerts" settings section as numbered entries, counting from 1, with their
 * number under a separate count key. Readers take an entry number and don't check it against the
 * count, so callers should stay within StoredAlertCount. ReplaceStoredAlerts rewrites the whole
 * section: it clears, writes the entries and then the count.
 */
#include "alerts/StoredAlerts.h"

#include <algorithm>
#include <cmath>

#include "settings/IniOpenSave.h"

namespace sb {
namespace {

const QString kSection = QStringLiteral("Alerts");
const QString kCountKey = QStringLiteral("Count");
const QString kBodyKey = QStringLiteral("body");
const QString kTitleKey = QStringLiteral("title");
const QString kCodeKey = QStringLiteral("zipcode");
const QString kIdKey = QStringLiteral("id");

// The number is joined to the name, so the title of alert 3 is under "title3".
QString Read(SettingsState& settings, const QString& key, int n) {
    return IniOpenSave::ReadSetting(settings, kSection, key + QString::number(n));
}

void Write(SettingsState& settings, const QString& key, int n, const QString& value) {
    IniOpenSave::WriteSetting(settings, kSection, key + QString::number(n), value);
}

QString ExtraKey(int index) { return QString::fromLatin1(kAlertExtraNames[size_t(index)]); }

}  // namespace

// The stored text may be anything: "2.5" gives 2, "3.5" gives 4, and "-1", "abc" or an infinite
// value gives 0. Clamping happens before the cast because converting an out-of-range double to int
// is undefined.
int StoredAlertCount(SettingsState& settings) {
    const QString text = IniOpenSave::ReadSetting(settings, kSection, kCountKey).trimmed();
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return 0;
    const double rounded = std::nearbyint(value);  // the default mode rounds half to even
    return int(std::clamp(rounded, 0.0, double(kMaxStoredAlerts)));
}

StoredAlert ReadStoredAlert(SettingsState& settings, int n) {
    StoredAlert alert{Read(settings, kBodyKey, n),
                      Read(settings, kTitleKey, n),
                      Read(settings, kCodeKey, n),
                      Read(settings, kIdKey, n),
                      {}};
    for (int i = 0; i < kAlertExtraCount; ++i)
        alert.extras[size_t(i)] = Read(settings, ExtraKey(i), n);
    return alert;
}

QString ReadStoredAlertExtra(SettingsState& settings, int n, AlertExtra which) {
    return Read(settings, ExtraKey(int(which)), n);
}

// Leaves the body and the extras other than severity empty, which saves reading them. Don't pass
// the result to WriteStoredAlert, which would overwrite the stored body with an empty one.
StoredAlert ReadStoredAlertHeading(SettingsState& settings, int n) {
    StoredAlert alert{{},
                      Read(settings, kTitleKey, n),
                      Read(settings, kCodeKey, n),
                      Read(settings, kIdKey, n),
                      {}};
    alert.extras[size_t(AlertExtra::Severity)] =
        ReadStoredAlertExtra(settings, n, AlertExtra::Severity);
    return alert;
}

// Empty extras are skipped, not erased, so writing over an existing number would leave its old
// extras in place. Clear the section first, as ReplaceStoredAlerts does.
void WriteStoredAlert(SettingsState& settings, int n, const StoredAlert& alert) {
    Write(settings, kBodyKey, n, alert.body);
    Write(settings, kTitleKey, n, alert.title);
    Write(settings, kCodeKey, n, alert.code);
    Write(settings, kIdKey, n, alert.id);
    // A document without extras leaves the section as it was before they existed.
    for (int i = 0; i < kAlertExtraCount; ++i)
        if (!alert.extras[size_t(i)].isEmpty())
            Write(settings, ExtraKey(i), n, alert.extras[size_t(i)]);
}

void WriteStoredAlertCount(SettingsState& settings, int count) {
    IniOpenSave::WriteSetting(settings, kSection, kCountKey, QString::number(count));
}

void ClearStoredAlerts(SettingsState& settings) {
    IniOpenSave::DeleteSettingSection(settings, kSection);
}

void ReplaceStoredAlerts(SettingsState& settings, const QList<StoredAlert>& alerts) {
    IniOpenSave::SettingsBatch batch(settings);
    ClearStoredAlerts(settings);
    int n = 0;
    // The increment comes before the write, so entries start at 1 and n ends as the count, 0 for
    // an empty list.
    for (const StoredAlert& alert : alerts) WriteStoredAlert(settings, ++n, alert);
    WriteStoredAlertCount(settings, n);
}

}  // namespace sb
