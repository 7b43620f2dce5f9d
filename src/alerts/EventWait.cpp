#include "alerts/EventWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>

namespace sb::eventwait {
namespace {

constexpr qint64 kNanosPerMilli = 1000 * 1000;

// Runs a nested event loop for `millis`: pending events are handled as they arrive and the
// thread sleeps in between.
void SleepInEventLoop(qint64 millis) {
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(millis), Qt::PreciseTimer, &loop,
                       &QEventLoop::quit);
    loop.exec();
}

}  // namespace

void WaitSeconds(double seconds) {
    QElapsedTimer clock;  // monotonic
    clock.start();
    QCoreApplication::processEvents();
    if (!(seconds > 0)) return;
    const double cappedSeconds = std::min(seconds, 1.0e9);
    const qint64 target = static_cast<qint64>(std::ceil(cappedSeconds * 1.0e9));
    for (qint64 left = target - clock.nsecsElapsed(); left > 0;
         left = target - clock.nsecsElapsed()) {
        if (left >= kNanosPerMilli)
            SleepInEventLoop(left / kNanosPerMilli);
        else
            QCoreApplication::processEvents();  // under a millisecond: one more pass
    }
}

void PumpingSleep(int n) {
    const int count = std::min(n, int{std::numeric_limits<qint16>::max()});
    for (int i = 0; i < count * 10; ++i) {
        QThread::msleep(1);
        QCoreApplication::processEvents();
    }
}

}  // namespace sb::eventwait
