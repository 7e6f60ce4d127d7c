#pragma once

#include "platform/Platform.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// A device for tests: fresh private, cache and documents folders per instance, the built
// application folder, a settable density and system, and a record of opened links, handed-over
// files and exits.
class FakePlatform : public Platform {
    Q_OBJECT
public:
    explicit FakePlatform(QString versionText = QStringLiteral("Linux test"), double dpi = 240)
        : m_versionText(std::move(versionText)), m_dpi(dpi) {}

    [[nodiscard]] QString privateFolder() const override { return m_private.path(); }
    [[nodiscard]] QString cacheFolder() const override { return m_cache.path(); }
    [[nodiscard]] QString documentsFolder() const override {
        return documentsOverride.isEmpty() ? m_documents.path() : documentsOverride;
    }
    [[nodiscard]] QString applicationFolder() const override {
        return QStringLiteral(OVRI_APP_DIR);
    }
    [[nodiscard]] QString runtimeVersionText() const override { return m_versionText; }
    [[nodiscard]] double physicalDpi() const override { return m_dpi; }
    bool shareFile(const QString& path) override {
        sharedFiles.append(path);
        return true;
    }
    void exit() override { ++exitCount; }

    // Stands for the application coming back to the foreground.
    void returnToForeground() { emit returnedToForeground(); }

    // Links that passed the link rule and reached the system, in order.
    QList<QUrl> openedUrls;
    // Whether the system has something that opens them (false: a tablet without a phone).
    bool launchSucceeds = true;
    QStringList sharedFiles;
    // When set, the documents folder in place of the fresh one (a read-only or full one).
    QString documentsOverride;
    int exitCount = 0;

protected:
    bool launch(const QUrl& url) override {
        openedUrls.append(url);
        return launchSucceeds;
    }

private:
    QString m_versionText;
    double m_dpi;
    QTemporaryDir m_private;
    QTemporaryDir m_cache;
    QTemporaryDir m_documents;
};
