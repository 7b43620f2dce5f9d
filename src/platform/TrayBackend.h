#pragma once
#include <QIcon>
#include <QString>

namespace sb {

// What the icon shows.
struct TrayIconView {
    QIcon picture;
    QString toolTip;  // at most 127 characters
};

// A desktop notification.
struct TrayNotification {
    QString title;      // at most 63 characters
    QString text;       // at most 255 characters
    int timeoutMs = 0;  // 0: it stays until it is closed
};

enum class TrayOperation { Add, Modify, Delete };

// What a desktop notification carries beyond its words.
struct BalloonExtras {
    bool critical = false;  // urgency 2: it stays until the user closes it
    QString alertId;        // its default action opens this alert; empty: no action
    bool low = false;       // urgency 0: news that can wait
};

// Receives the whole view with every request; a notification is a call of its own.
class TrayBackend {
public:
    virtual ~TrayBackend() = default;
    virtual bool Notify(TrayOperation operation, const TrayIconView& view) = 0;
    virtual void ShowBalloon(const TrayNotification& notification, const BalloonExtras& extras) = 0;
    // Closes what ShowBalloon showed for this alert, if it is still on screen.
    virtual void WithdrawBalloon(const QString& alertId) = 0;
};

}  // namespace sb
