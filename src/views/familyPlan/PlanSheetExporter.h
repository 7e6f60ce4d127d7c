#pragma once

#include "store/StoreFiles.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class OvriMobile;
class Platform;

// "Share Family Plan": writes the family's emergency plan as one PDF, "Family Emergency Plan
// YYYY-MM-DD.pdf", into the documents folder as a new file readable by its owner only (a second
// sheet of the same day becomes "... (2).pdf"; a failure leaves no file), then hands it to the
// platform: the system viewer on the desktop, the share sheet on a phone. The plan is read on
// a read-only connection; nothing is written to the user database.
class PlanSheetExporter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("views/frame/ovriMobile.h")
    Q_PROPERTY(OvriMobile* frame READ frame WRITE setFrame NOTIFY frameChanged)

public:
    // For QML: set `frame` before sharing.
    explicit PlanSheetExporter(QObject* parent = nullptr);
    // With the platform and the store files handed in directly.
    PlanSheetExporter(Platform& platform, store::StoreFiles files, QObject* parent = nullptr);

    [[nodiscard]] OvriMobile* frame() const { return m_frame; }
    // Takes the platform and the store files from the application frame.
    void setFrame(OvriMobile* frame);

    // Writes today's sheet and hands it over; returns the text for the help popup: where the
    // file is, or why it could not be written. Also emitted as finished(). Without
    // `privateDetails` the members' birth dates, numbers and medical information are left out.
    Q_INVOKABLE QString sharePlan(bool privateDetails = true);

    // Makes the sheets an earlier version left in the documents folder readable by their owner
    // only (they were written readable by everyone). Run once at start-up.
    static void tightenEarlierSheets(const Platform& platform);

    // The first name tried for the sheet of `date`, in the documents folder.
    [[nodiscard]] QString targetPath(QDate date) const;

    // Replaces the clock that gives today's local date (for tests).
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

signals:
    void frameChanged();
    // The sheet is at `path` and was handed to the platform.
    void written(const QString& path);
    // An export ended with `message` for the help popup.
    void finished(const QString& message);

private:
    [[nodiscard]] QString finish(const QString& message);

    OvriMobile* m_frame = nullptr; // the application's frame outlives every screen
    Platform* m_platform = nullptr;
    store::StoreFiles m_files;
    std::function<QDate()> m_today;
};
