#pragma once
#include <QIcon>
#include <QString>

namespace sb {

// The notification-icon record, kept field by field so that its rules can be tested.
struct TrayRecord {
    int cbSize = 0;
    int uID = 0;
    int uFlags = 0;
    int uCallbackMessage = 0;
    QIcon hIcon;
    QString szTip;  // at most 127 characters
    int dwState = 0;
    int dwStateMask = 0;
    QString szInfo;  // at most 255 characters
    int uTimeout = 0;
    QString szInfoTitle;  // at most 63 characters
    int dwInfoFlags = 0;
};

enum class TrayOperation { Add, Modify, Delete };

// What a desktop notification carries beyond the record's balloon fields.
struct BalloonExtras {
    bool critical = false;  // urgency 2: it stays until the user closes it
    QString alertId;        // its default action opens this alert; empty: no action
    bool low = false;       // urgency 0: news that can wait
};

// Receives the whole record with every request. Showing a balloon is its own call, so a
// record that still carries balloon fields never announces anything again.
class TrayBackend {
public:
    virtual ~TrayBackend() = default;
    virtual bool Notify(TrayOperation operation, const TrayRecord& record) = 0;
    virtual void ShowBalloon(const TrayRecord& record, const BalloonExtras& extras) = 0;
    // Closes what ShowBalloon showed for this alert, if it is still on screen.
    virtual void WithdrawBalloon(const QString& alertId) = 0;
};

}  // namespace sb
