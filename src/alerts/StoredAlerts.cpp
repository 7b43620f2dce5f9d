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

QString Read(SettingsState& settings, const QString& key, int n) {
    return IniOpenSave::ReadSetting(settings, kSection, key + QString::number(n));
}

void Write(SettingsState& settings, const QString& key, int n, const QString& value) {
    IniOpenSave::WriteSetting(settings, kSection, key + QString::number(n), value);
}

}  // namespace

int StoredAlertCount(SettingsState& settings) {
    const QString text = IniOpenSave::ReadSetting(settings, kSection, kCountKey).trimmed();
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return 0;
    const double rounded = std::nearbyint(value);  // the default mode rounds half to even
    return int(std::clamp(rounded, 0.0, double(kMaxStoredAlerts)));
}

StoredAlert ReadStoredAlert(SettingsState& settings, int n) {
    return {Read(settings, kBodyKey, n), Read(settings, kTitleKey, n), Read(settings, kCodeKey, n),
            Read(settings, kIdKey, n)};
}

void WriteStoredAlert(SettingsState& settings, int n, const StoredAlert& alert) {
    Write(settings, kBodyKey, n, alert.body);
    Write(settings, kTitleKey, n, alert.title);
    Write(settings, kCodeKey, n, alert.code);
    Write(settings, kIdKey, n, alert.id);
}

void WriteStoredAlertCount(SettingsState& settings, int count) {
    IniOpenSave::WriteSetting(settings, kSection, kCountKey, QString::number(count));
}

void ClearStoredAlerts(SettingsState& settings) {
    IniOpenSave::DeleteSettingSection(settings, kSection);
}

}  // namespace sb
