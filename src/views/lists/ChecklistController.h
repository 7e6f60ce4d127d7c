#pragma once

#include "views/lists/RecordListController.h"

// The emergency supply checklist: its menu can also reset every checkmark to open (a tap's
// advance of one checkmark is the profile's row action).
class ChecklistController : public RecordListController {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ChecklistController(QObject* parent = nullptr);

    // The menu's reset of checkmarks: asks "This will reset all checkmarks to unselected.".
    Q_INVOKABLE void confirmResetCheckMarks(const QVariant& tap = {});
    // Every checkmark back to open, then the sorted reload.
    Q_INVOKABLE void resetCheckMarks(const QVariant& tap = {});

protected:
    void addOwnMenuItems() override;
};
