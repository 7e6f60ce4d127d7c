#include "views/ChecklistController.h"

#include "store/Checkmark.h"
#include "views/PopupHost.h"
#include "views/RecordListModel.h"

namespace {
const auto kResetCheckMarksQuestion =
    QStringLiteral("This will reset all checkmarks to unselected.");
}

ChecklistController::ChecklistController(QObject* parent) : RecordListController(parent) {
    setProfileName(QStringLiteral("checklist"));
}

void ChecklistController::rowAction(int index) {
    m_selectedEntry = index;
    const QString column = profile().pictureColumn;
    const std::string current = model()->value(index, column).toStdString();
    if (connection()) {
        try {
            const std::optional<std::string> next =
                store::advanceCheckmark(*connection(), model()->rowId(index), current);
            // The row changes in place and keeps its position until the next rebuild.
            if (next)
                model()->setValue(index, column, QString::fromStdString(*next));
        } catch (const std::exception&) {
            // A failed tick leaves the old picture, and the row stays selected.
            return;
        }
    }
    setSelected(-1);
}

void ChecklistController::confirmResetCheckMarks(const QVariant& tap) {
    popups()->deleteAlert_clickHandler(tap, kResetCheckMarksQuestion,
                                       QStringLiteral("resetCheckMarks"));
}

void ChecklistController::resetCheckMarks(const QVariant& /*tap*/) {
    if (!connection())
        return;
    const QString column = profile().pictureColumn;
    try {
        for (int i = 0; i < model()->rowCount(); ++i)
            store::resetCheckmark(*connection(), model()->rowId(i),
                                  model()->value(i, column).toStdString());
    } catch (const std::exception&) {
        // Rows before the failure stay reset; nothing is reloaded.
        return;
    }
    getChecklist();
}
