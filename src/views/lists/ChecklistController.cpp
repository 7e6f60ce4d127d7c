#include "views/lists/ChecklistController.h"

#include "store/Checkmark.h"
#include "views/frame/LogCategories.h"
#include "views/frame/PopupHost.h"
#include "views/lists/RecordListModel.h"

namespace {
constexpr const char* kResetCheckMarksQuestion =
    QT_TRANSLATE_NOOP("ChecklistController", "This will reset all checkmarks to unselected.");
}

ChecklistController::ChecklistController(QObject* parent) : RecordListController(parent) {
    setProfileName(QStringLiteral("checklist"));
}

void ChecklistController::addOwnMenuItems() {
    addMenuItem(tr("Reset Checkmarks"), QStringLiteral("resetCheckMarksItem"),
                [this] { confirmResetCheckMarks(); });
}

void ChecklistController::confirmResetCheckMarks(const QVariant& tap) {
    popups()->deleteAlert_clickHandler(
        tap, tr(kResetCheckMarksQuestion),
        {QStringLiteral("resetCheckMarks"), [this](const QVariant& t) { resetCheckMarks(t); }});
}

void ChecklistController::resetCheckMarks(const QVariant& /*tap*/) {
    if (!connection())
        return;
    const QString column = profile().pictureColumn;
    try {
        for (int i = 0; i < model()->rowCount(); ++i)
            store::resetCheckmark(*connection(), model()->rowId(i),
                                  model()->value(i, column).toStdString());
    } catch (const std::exception& failure) {
        // Rows before the failure stay reset; nothing is reloaded.
        qCWarning(lcStore) << "cannot reset the checkmarks:" << failure.what();
        return;
    }
    getChecklist();
}
