#include "platform/DesktopNotifications.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QVariantMap>

#include <utility>

namespace {
// Defined in each source of ovri_platform that logs: the library sits below the views and
// cannot use their LogCategories. Rules match by name, so both are the one "ovri.platform".
Q_LOGGING_CATEGORY(lcPlatform, "ovri.platform")

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
// Left for the service to decide how long it shows the notification.
constexpr int kServiceDefaultTimeout = -1;
} // namespace

DesktopNotifications::DesktopNotifications(QDBusConnection bus, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)) {}

bool DesktopNotifications::show(const QString& title, const QString& text) {
    if (!m_bus.isConnected() || !m_bus.interface() ||
        !m_bus.interface()->isServiceRegistered(kService).value()) {
        qCWarning(lcPlatform) << "no desktop notification service on the session bus";
        return false;
    }
    QDBusMessage notify = QDBusMessage::createMethodCall(kService, kPath, kService,
                                                         QStringLiteral("Notify"));
    // Order and types must match the Notify signature, susssasa{sv}i. The second argument has to
    // be unsigned, and its 0 asks for a new notification rather than the replacement of an earlier
    // one.
    notify << QStringLiteral("OVRI") << 0U << QStringLiteral("dialog-information") << title
           << text << QStringList() << QVariantMap() << kServiceDefaultTimeout;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(notify), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<uint> reply = *call;
        if (reply.isError())
            qCWarning(lcPlatform) << "the notification service refused:" << reply.error().name();
        // The watcher is still emitting its signal here, so it must not be deleted at once.
        call->deleteLater();
    });
    return true;
}
