#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

// Notifications on a Linux desktop: the freedesktop notification service
// (org.freedesktop.Notifications) on the session bus.
class DesktopNotifications : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifications(QDBusConnection bus = QDBusConnection::sessionBus(),
                                  QObject* parent = nullptr);

    // Sends one notification without waiting for the service's answer (a refusal is traced when
    // it comes); false when there is no bus or no notification service on it.
    bool show(const QString& title, const QString& text);

private:
    QDBusConnection m_bus;
};
