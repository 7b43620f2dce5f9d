#include "alerts/AlarmRepeat.h"

namespace sb::alarmrepeat {

bool Start(AlarmState& alarm, const QString& soundPath, const QDateTime& now) {
    if (Running(alarm) || soundPath.isEmpty() || !now.isValid()) return false;
    alarm.soundPath = soundPath;
    alarm.until = now.addSecs(kLimitMinutes * 60);
    return true;
}

// A clock set back before the start would stretch the repeat past its limit: that ends it
// too.
QString DueAgain(AlarmState& alarm, const QDateTime& now) {
    if (!Running(alarm)) return {};
    if (!now.isValid() || now >= alarm.until || now < alarm.until.addSecs(-kLimitMinutes * 60)) {
        Stop(alarm);
        return {};
    }
    return alarm.soundPath;
}

void Stop(AlarmState& alarm) { alarm = {}; }

bool Running(const AlarmState& alarm) { return !alarm.soundPath.isEmpty(); }

}  // namespace sb::alarmrepeat
