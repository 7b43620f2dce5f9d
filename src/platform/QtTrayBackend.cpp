#include "platform/QtTrayBackend.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDBusAbstractInterface>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QImage>
#include <QMenu>
#include <QSystemTrayIcon>
#include <optional>

#include "platform/XEmbedTray.h"

namespace sb::platform {
namespace {

const QString kNotifyService = QStringLiteral("org.freedesktop.Notifications");
const QString kNotifyPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kAppName = QStringLiteral("Stormbell Alerts");
const QString kDefaultAction = QStringLiteral("default");
constexpr const char* kShowAlertLabel = QT_TRANSLATE_NOOP("sb::platform", "Show alert");
const QString kDesktopEntry = QStringLiteral("example.brightfold.StormbellAlerts");
constexpr const char* kNoTrayText = QT_TRANSLATE_NOOP(
    "sb::platform",
    "Stormbell Alerts needs a system tray to show its menu. New alerts are still announced "
    "here.");

// The "image-data" hint: width, height, rowstride, alpha, bits per sample, channels, bytes.
struct NotificationImage {
    // The defaults describe the RGBA8888 pixels that ToNotificationImage produces; a change of
    // pixel format there has to change them as well.
    int width = 0, height = 0, rowStride = 0;
    bool hasAlpha = true;
    int bitsPerSample = 8, channels = 4;
    QByteArray data;
};

// The order and types of these writes form the D-Bus signature (iiibiiay), so fields must not be
// reordered or widened.
QDBusArgument& operator<<(QDBusArgument& arg, const NotificationImage& image) {
    arg.beginStructure();
    arg << image.width << image.height << image.rowStride << image.hasAlpha << image.bitsPerSample
        << image.channels << image.data;
    arg.endStructure();
    return arg;
}

// qDBusRegisterMetaType needs both stream operators, so this one has to exist although images are
// only sent, and it must read in the order the other writes.
const QDBusArgument& operator>>(const QDBusArgument& arg, NotificationImage& image) {
    arg.beginStructure();
    arg >> image.width >> image.height >> image.rowStride >> image.hasAlpha >>
        image.bitsPerSample >> image.channels >> image.data;
    arg.endStructure();
    return arg;
}

NotificationImage ToNotificationImage(const QIcon& icon) {
    NotificationImage out;
    // RGBA8888 fixes the byte order in memory on every processor. The size is read back from the
    // image because the pixmap may differ from the 48 asked for. An icon without a picture leaves
    // data empty, and SendNotification then omits the hint.
    const QImage image = icon.pixmap(48).toImage().convertToFormat(QImage::Format_RGBA8888);
    if (image.isNull()) return out;
    out.width = image.width();
    out.height = image.height();
    out.rowStride = static_cast<int>(image.bytesPerLine());
    // This constructor copies the pixels, which is needed because the image is gone when the
    // function returns. A 48 by 48 image has rows of 192 bytes and 9216 bytes in all.
    out.data = QByteArray(reinterpret_cast<const char*>(image.constBits()),
                          static_cast<qsizetype>(image.sizeInBytes()));
    return out;
}

bool ServiceRegistered(const QString& name) {
    // interface() is null when there is no session bus connection, which counts as not registered.
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(name).value();
}

// Owned now, or started by the bus on the first call: some servers quit when idle.
bool ServiceReachable(const QString& name) {
    if (ServiceRegistered(name)) return true;
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return bus && bus->activatableServiceNames().value().contains(name);
}

// The host property of the watcher; nullopt when there is no watcher at all.
std::optional<bool> StatusNotifierHost() {
    // No watcher (nullopt) and no host (false) must stay apart. StatusNotifierWatcherWithoutHost
    // compares with false, which nullopt does not equal, so a desktop without a watcher goes
    // straight to PollForHost and Qt's own check.
    if (!ServiceRegistered(kWatcherService)) return std::nullopt;
    QDBusMessage get = QDBusMessage::createMethodCall(kWatcherService, "/StatusNotifierWatcher",
                                                      "org.freedesktop.DBus.Properties", "Get");
    get << kWatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusReply<QDBusVariant> reply =
        QDBusConnection::sessionBus().call(get, QDBus::Block, 500);
    // A watcher that fails to answer within 500 ms reads as false, the same as one whose host has
    // not registered yet.
    return reply.isValid() && reply.value().variant().toBool();
}

QStringList ServerCapabilities() {
    const QDBusMessage call = QDBusMessage::createMethodCall(kNotifyService, kNotifyPath,
                                                             kNotifyService, "GetCapabilities");
    const QDBusReply<QStringList> reply =
        QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
    return reply.isValid() ? reply.value() : QStringList();
}

QString ServerName() {
    const QDBusMessage call = QDBusMessage::createMethodCall(
        kNotifyService, kNotifyPath, kNotifyService, "GetServerInformation");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 1000);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
               ? reply.arguments().constFirst().toString()
               : QString();
}

// The urgency hint is a byte: 0 low, 1 normal, 2 critical.
QVariant UrgencyHint(const BalloonExtras& extras) {
    return QVariant::fromValue(uchar(extras.critical ? 2 : extras.low ? 0 : 1));
}

}  // namespace

QString BodyForServer(const QString& text, const QStringList& capabilities,
                      const QString& serverName) {
    // dunst reads the body as markup without saying so.
    const bool readsMarkup = capabilities.contains(QStringLiteral("body-markup")) ||
                             serverName.compare(QStringLiteral("dunst"), Qt::CaseInsensitive) == 0;
    return readsMarkup ? text.toHtmlEscaped() : text;
}

namespace dbus {

// The watcher's signal that a tray host has come, for an icon still waiting for one.
class StatusNotifierWatcher final : public QDBusAbstractInterface {
    Q_OBJECT
public:
    explicit StatusNotifierWatcher(const QDBusConnection& bus)
        : QDBusAbstractInterface(kWatcherService, "/StatusNotifierWatcher",
                                 "org.kde.StatusNotifierWatcher", bus, nullptr) {}
Q_SIGNALS:
    void StatusNotifierHostRegistered();
};

// The server's signals, connected to member functions rather than to slot names.
class NotificationServer final : public QDBusAbstractInterface {
    Q_OBJECT
public:
    explicit NotificationServer(const QDBusConnection& bus)
        : QDBusAbstractInterface(kNotifyService, kNotifyPath, "org.freedesktop.Notifications", bus,
                                 nullptr) {}
Q_SIGNALS:
    // Qt matches these to the bus signals by name and argument types, so renaming one or changing
    // a parameter would end its delivery.
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);
};

}  // namespace dbus
}  // namespace sb::platform

// The macro has to stand at global scope, which is why the namespace is closed before it and
// opened again after it.
Q_DECLARE_METATYPE(sb::platform::NotificationImage)

namespace sb::platform {

QtTrayBackend::QtTrayBackend() {
    qDBusRegisterMetaType<NotificationImage>();
    hostPoll_.setInterval(kHostPollMs);
    connect(&hostPoll_, &QTimer::timeout, this, &QtTrayBackend::PollForHost);
    // The icon does not need them: watched from the first turn of the event loop.
    QTimer::singleShot(0, this, &QtTrayBackend::WatchBus);
}

void QtTrayBackend::WatchBus() {
    if (server_) return;
    // A StatusNotifierWatcher that comes back has forgotten our item.
    watcher_ = std::make_unique<QDBusServiceWatcher>(kWatcherService, QDBusConnection::sessionBus(),
                                                     QDBusServiceWatcher::WatchForRegistration);
    connect(watcher_.get(), &QDBusServiceWatcher::serviceRegistered, this, [this] {
        if (wanted_ && icon_ && listener_) listener_->OnTrayHostAppeared();
    });
    hostSignals_ = std::make_unique<dbus::StatusNotifierWatcher>(QDBusConnection::sessionBus());
    connect(hostSignals_.get(), &dbus::StatusNotifierWatcher::StatusNotifierHostRegistered, this,
            [this] {
                if (wanted_ && !icon_) PollForHost();
            });
    server_ = std::make_unique<dbus::NotificationServer>(QDBusConnection::sessionBus());
    connect(server_.get(), &dbus::NotificationServer::ActionInvoked, this,
            &QtTrayBackend::OnActionInvoked);
    connect(server_.get(), &dbus::NotificationServer::NotificationClosed, this,
            [this](uint id, uint) { notices_.remove(id); });
}

QtTrayBackend::~QtTrayBackend() = default;

bool QtTrayBackend::iconShown() const { return icon_ && icon_->isVisible(); }

bool QtTrayBackend::Notify(TrayOperation operation, const TrayIconView& view) {
    view_ = view;
    switch (operation) {
        case TrayOperation::Add:
            wanted_ = true;
            if (icon_) {
                icon_->hide();  // a host that came back gets the icon afresh
                ApplyView();
                icon_->show();
                return true;
            }
            waitedMs_ = 0;
            return AddWhenHostIsThere();
        case TrayOperation::Modify:
            if (!icon_) return false;
            ApplyView();
            return true;
        case TrayOperation::Delete:
            wanted_ = false;
            hostPoll_.stop();
            if (!icon_) return false;
            icon_->hide();
            return true;
    }
    return false;
}

// One question to the session bus for both the wait and the kind of icon.
bool QtTrayBackend::AddWhenHostIsThere() {
    const std::optional<bool> host = StatusNotifierHost();
    if (host == false) {
        hostPoll_.start();  // a desktop still starting: its watcher is there, its host not yet
        return false;
    }
    OfferIcon(host.value_or(false));
    return icon_ != nullptr;
}

void QtTrayBackend::PollForHost() { OfferIcon(StatusNotifierHost().value_or(false)); }

// Qt settles on the StatusNotifierItem or the XEmbed path at its first question and keeps
// that answer for the process, so it is asked only once one of them is there.
void QtTrayBackend::OfferIcon(bool statusNotifierHost) {
    if (!wanted_) return hostPoll_.stop();
    if (statusNotifierHost || (XEmbedTrayPresent() && QSystemTrayIcon::isSystemTrayAvailable())) {
        hostPoll_.stop();
        const bool late = waitedMs_ >= kHostWaitMs;
        CreateIcon(statusNotifierHost);
        if (late && listener_) listener_->OnTrayHostAppeared();
        return;
    }
    if (!hostPoll_.isActive()) hostPoll_.start();
    waitedMs_ += kHostPollMs;
    if (waitedMs_ >= kHostWaitMs) TellNoTray();
}

void QtTrayBackend::TellNoTray() {
    if (toldNoTray_) return;
    toldNoTray_ = true;
    hostPoll_.setInterval(2000);  // keep looking, more slowly, for a tray that comes later
    SendNotification(kAppName, QCoreApplication::translate("sb::platform", kNoTrayText), 0, {});
}

void QtTrayBackend::CreateIcon(bool statusNotifierHost) {
    // A StatusNotifierItem host draws the menu the item exports and never sends the right
    // click that an XEmbed tray does.
    exportsMenu_ = statusNotifierHost;
    icon_ = std::make_unique<QSystemTrayIcon>();
    if (exportsMenu_ && listener_) icon_->setContextMenu(listener_->ContextMenu());
    // Queued: a host's D-Bus call (Activate, ContextMenu) returns before any window opens.
    connect(
        icon_.get(), &QSystemTrayIcon::activated, this,
        [this](QSystemTrayIcon::ActivationReason reason) { OnActivated(reason); },
        Qt::QueuedConnection);
    connect(icon_.get(), &QSystemTrayIcon::messageClicked, this, [this] {
        if (listener_ && !fallbackAlertId_.isEmpty())
            listener_->OnNotificationAction(fallbackAlertId_);
    });
    ApplyView();
    icon_->show();
    FlushWindowSystemRequests();  // the dock request, before the rest of the start-up
}

void QtTrayBackend::ApplyView() {
    icon_->setIcon(view_.picture);
    icon_->setToolTip(view_.toolTip);
}

void QtTrayBackend::OnActivated(int reason) {
    const auto activation = static_cast<QSystemTrayIcon::ActivationReason>(reason);
    // A host that asks the item for its menu gets the exported one, shown without a wait.
    if (exportsMenu_ && activation == QSystemTrayIcon::Context) {
        if (QMenu* menu = icon_->contextMenu(); menu && !menu->isVisible())
            menu->popup(QCursor::pos());
        return;
    }
    if (!listener_) return;
    switch (activation) {
        case QSystemTrayIcon::Trigger:
            return listener_->OnTrayClicked();
        case QSystemTrayIcon::DoubleClick:
            return listener_->OnTrayDoubleClicked();
        case QSystemTrayIcon::Context:
            return listener_->OnTrayMenuRequested();
        default:
            return;
    }
}

void QtTrayBackend::ShowBalloon(const TrayNotification& notification, const BalloonExtras& extras) {
    const auto& [title, text, timeoutMs] = notification;
    if (SendNotification(title, text, timeoutMs, extras)) return;
    if (!icon_ || !icon_->isVisible()) return;
    fallbackAlertId_ = extras.alertId;  // a click on Qt's balloon opens it like the action
    icon_->showMessage(title, text, QSystemTrayIcon::NoIcon, timeoutMs);
}

bool QtTrayBackend::SendNotification(const QString& title, const QString& text, int timeoutMs,
                                     const BalloonExtras& extras) {
    WatchBus();  // the server's answers to this notification must be heard
    if (!ServiceReachable(kNotifyService)) return false;
    const QStringList capabilities = ServerCapabilities();
    QVariantMap hints;
    hints.insert("desktop-entry", kDesktopEntry);
    hints.insert("urgency", UrgencyHint(extras));
    const NotificationImage image =
        ToNotificationImage(listener_ ? listener_->NotificationIcon() : QIcon());
    if (!image.data.isEmpty()) hints.insert("image-data", QVariant::fromValue(image));
    QDBusMessage call =
        QDBusMessage::createMethodCall(kNotifyService, kNotifyPath, kNotifyService, "Notify");
    const QString body = BodyForServer(text, capabilities, ServerName());
    const bool withAction = !extras.alertId.isEmpty() && capabilities.contains("actions");
    QStringList actions;
    if (withAction)
        actions << kDefaultAction << QCoreApplication::translate("sb::platform", kShowAlertLabel);
    call << kAppName << uint(0) << QString() << title << body << actions << hints << timeoutMs;
    const QDBusReply<uint> reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
    if (!reply.isValid()) return false;
    if (!extras.alertId.isEmpty()) RememberNotice(reply.value(), {extras.alertId, withAction});
    return true;
}

// A server that never reports a notification closed must not make the list grow forever.
void QtTrayBackend::RememberNotice(uint id, const Notice& notice) {
    if (notices_.size() >= kMaxNotices) notices_.clear();
    notices_.insert(id, notice);
}

void QtTrayBackend::WithdrawBalloon(const QString& alertId) {
    for (auto it = notices_.begin(); it != notices_.end();) {
        if (it.value().alertId != alertId) {
            ++it;
            continue;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(kNotifyService, kNotifyPath,
                                                           kNotifyService, "CloseNotification");
        call << it.key();
        QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
        it = notices_.erase(it);
    }
}

// Only the notifications this backend sent: the signal reaches every program on the bus.
void QtTrayBackend::OnActionInvoked(uint id, const QString& actionKey) {
    const auto target = notices_.constFind(id);
    if (target == notices_.cend() || !target->withAction || actionKey != kDefaultAction) return;
    const QString alertId = target->alertId;
    if (listener_) listener_->OnNotificationAction(alertId);
}

}  // namespace sb::platform

#include "QtTrayBackend.moc"
