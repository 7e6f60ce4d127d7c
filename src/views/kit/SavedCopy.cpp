#include "views/kit/SavedCopy.h"

#include "ovriMobile.h"
#include "platform/Platform.h"
#include "store/AppState.h"
#include "store/Connection.h"
#include "store/DatabaseFiles.h"
#include "store/KitDates.h"
#include "views/frame/LogCategories.h"
#include "views/kit/KitStatus.h"
#include "views/kit/KitTexts.h"

#include <optional>

bool exportMarkingSavedMoment(const store::StoreFiles& files, const std::filesystem::path& target,
                              const QDateTime& now) {
    std::optional<std::string> before;
    bool marked = false;
    std::error_code missing;
    if (std::filesystem::exists(files.userDatabase(), missing)) {
        try {
            store::Connection connection = store::Connection::openUser(files);
            if (store::hasKitTables(connection.database())) {
                before = store::readAppState(connection.database(), store::appstate::kLastSavedCopy);
                noteCopySaved(connection.database(), now);
                marked = true;
            }
        } catch (const std::exception& failure) {
            // The copy is saved all the same, only without its moment.
            qCWarning(lcBackup) << "cannot note the saved copy's moment:" << failure.what();
        }
    }
    try {
        return store::exportUserDatabase(files, target);
    } catch (...) {
        if (marked) {
            try {
                store::Connection connection = store::Connection::openUser(files);
                store::writeAppState(connection.database(), store::appstate::kLastSavedCopy,
                                     before.value_or(std::string()));
            } catch (const std::exception& failure) {
                qCWarning(lcBackup) << "cannot take back the saved copy's moment:" << failure.what();
            }
        }
        throw;
    }
}

void LastSavedCopy::setFrame(OvriMobile* frame) {
    if (frame == m_frame)
        return;
    m_frame = frame;
    refresh();
}

void LastSavedCopy::refresh() {
    QString text;
    if (m_frame) {
        try {
            if (const std::optional<KitStatus> status =
                    KitStatus::readUserData(m_frame->storeFiles(), m_frame->platform().now().date()))
                text = KitTexts::lastSavedCopy(*status);
        } catch (const std::exception& failure) {
            qCWarning(lcBackup) << "cannot read when a copy was last saved:" << failure.what();
        }
    }
    if (text != m_text) {
        m_text = text;
        emit textChanged();
    }
}
