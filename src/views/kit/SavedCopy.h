#pragma once

#include "store/StoreFiles.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <filesystem>

class OvriMobile;

// Saves a copy of the user database that carries the moment it was saved, so that the data and
// the copy both tell when it was made; a failed save leaves the moment as it was. A file without
// the kit's tables is saved as it is. Throws as store::exportUserDatabase, whose result it returns.
bool exportMarkingSavedMoment(const store::StoreFiles& files, const std::filesystem::path& target,
                              const QDateTime& now);

// "Last saved copy: 2 Dec 2026. Changed since.", read from the user data when the frame is set
// and on refresh(); empty when the data has never kept such a date.
class LastSavedCopy : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OvriMobile* frame READ frame WRITE setFrame NOTIFY textChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    using QObject::QObject;

    [[nodiscard]] OvriMobile* frame() const { return m_frame; }
    void setFrame(OvriMobile* frame);
    [[nodiscard]] QString text() const { return m_text; }
    Q_INVOKABLE void refresh();

signals:
    void textChanged();

private:
    QPointer<OvriMobile> m_frame;
    QString m_text;
};
