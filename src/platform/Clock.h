#pragma once
#include <QDateTime>

namespace sb {

// Local wall-clock time, for the "LastUpdated" stamp and the tooltip.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime Now() const = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
};

}  // namespace sb
