#pragma once

#include "views/frame/IconScreenController.h"

// The family plan hub `familyPlan`: six buttons into the plan's pages, guarded by its popups,
// and one options-menu item that shares the whole plan as a printable sheet.
class FamilyPlanHubController : public IconScreenController {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FamilyPlanHubController(QObject* parent = nullptr);

    // "Share Family Plan": writes the plan's PDF, hands it over, and says where it is or why not.
    Q_INVOKABLE void shareFamilyPlan(const QVariant& tap = {});
};
