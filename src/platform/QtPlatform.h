#pragma once

#include "platform/Platform.h"

class DesktopNotifications;

// The real device through Qt: QStandardPaths, QScreen, QSysInfo, QDesktopServices, the system
// share sheet and message composer on Android and iOS, and the application state.
class QtPlatform : public Platform {
    Q_OBJECT
public:
    // applicationFolder: where the shipped assets lie (beside the executable on desktop).
    explicit QtPlatform(QString applicationFolder, QObject* parent = nullptr);

    [[nodiscard]] QString privateFolder() const override;
    [[nodiscard]] QString cacheFolder() const override;
    [[nodiscard]] QString documentsFolder() const override;
    [[nodiscard]] QString applicationFolder() const override;
    [[nodiscard]] QString runtimeVersionText() const override;
    [[nodiscard]] double physicalDpi() const override;
    bool shareFile(const QString& path) override;
    bool composeMessage(const QStringList& phones, const QString& body) override;
    bool openMap(const QString& address) override;
    void exit() override;
    bool showNotification(const QString& title, const QString& text) override;
    // The desktop portal's settings over D-Bus (colour scheme, animations, text scaling).
    [[nodiscard]] SystemAppearance systemAppearance() const override;

protected:
    bool launch(const QUrl& url) override;

private:
    QString m_applicationFolder;
    DesktopNotifications* m_notifications = nullptr; // made with the first notification (desktop)
};
