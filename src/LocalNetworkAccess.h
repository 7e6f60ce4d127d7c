// SPDX-FileCopyrightText: 2026-2027 The OVRI developers
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>
#include <QString>

// What the QML engine may fetch: its own resources (qrc:) and the files of the application
// folder, nothing else. A text that slipped into rich text, or any other binding, that names a
// network address or a file of the family's gets a refusal, not a connection.
class LocalNetworkAccessManager : public QNetworkAccessManager {
    Q_OBJECT
public:
    explicit LocalNetworkAccessManager(const QString& applicationFolder, QObject* parent = nullptr);

    // Whether `url` is a resource or names a file inside the application folder (after
    // resolving "..", "." and links).
    [[nodiscard]] bool admits(const QUrl& url) const;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;

private:
    QString m_folder; // canonical, without a trailing slash
};

// Gives each of the engine's threads its own manager of that kind.
class LocalNetworkAccessFactory : public QQmlNetworkAccessManagerFactory {
public:
    explicit LocalNetworkAccessFactory(QString applicationFolder)
        : m_folder(std::move(applicationFolder)) {}

    QNetworkAccessManager* create(QObject* parent) override;

private:
    const QString m_folder;
};
