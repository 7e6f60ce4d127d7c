#include "views/ChecklistController.h"

#include "store/Checkmark.h"
#include "views/LogCategories.h"
#include "views/PopupHost.h"
#include "views/RecordListModel.h"

namespace {
const auto kResetCheckMarksQuestion =
    QStringLiteral("This will reset all checkmarks to unselected.");
}

ChecklistController::ChecklistController(QObject* parent) : RecordListController(parent) {
    setProfileName(QStringLiteral("checklist"));
}

void ChecklistController::addOwnMenuItems() {
    addMenuItem(tr("Reset Checkmarks"), QStringLiteral("resetCheckMarksItem"),
                [this] { confirmResetCheckMarks(); });
}

void ChecklistController::rowAction(int index) {
    const QString column = profile().pictureColumn;
    const std::string current = model()->value(index, column).toStdString();
    if (connection()) {
        try {
            const std::optional<std::string> next =
                store::advanceCheckmark(*connection(), index + 1, current);
            // The row changes in place and keeps its position until the next rebuild.
            if (next)
                model()->setValue(index, column, QString::fromStdString(*next));
        } catch (const std::exception& failure) {
            // A failed tick leaves the old picture, and the row stays selected.
            qCWarning(lcStore) << "cannot tick a checklist item:" << failure.what();
            return;
        }
    }
    setSelected(-1);
}

void ChecklistController::confirmResetCheckMarks(const QVariant& tap) {
    popups()->deleteAlert_clickHandler(
        tap, kResetCheckMarksQuestion,
        {QStringLiteral("resetCheckMarks"), [this](const QVariant& t) { resetCheckMarks(t); }});
}

void ChecklistController::resetCheckMarks(const QVariant& /*tap*/) {
    if (!connection())
        return;
    const QString column = profile().pictureColumn;
    try {
        for (int i = 0; i < model()->rowCount(); ++i)
            store::resetCheckmark(*connection(), i + 1, model()->value(i, column).toStdString());
    } catch (const std::exception& failure) {
        // Rows before the failure stay reset; nothing is reloaded.
        qCWarning(lcStore) << "cannot reset the checkmarks:" << failure.what();
        return;
    }
    getChecklist();
}
