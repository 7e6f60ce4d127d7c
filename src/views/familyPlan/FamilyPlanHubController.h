#pragma once

#include "views/frame/IconScreenController.h"

// The family plan hub `familyPlan`: six buttons into the plan's pages, guarded by its popups,
// and two options-menu items that share the plan as a printable sheet, whole or without the
// members' private details, each after a confirmation that says what the sheet holds.
class FamilyPlanHubController : public IconScreenController {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FamilyPlanHubController(QObject* parent = nullptr);

    // "Share Family Plan" and "Share Without Private Details": the confirmation first.
    Q_INVOKABLE void confirmShareFamilyPlan(const QVariant& tap = {});
    Q_INVOKABLE void confirmShareWithoutDetails(const QVariant& tap = {});
    // Writes the plan's PDF, hands it over, and says where it is or why not.
    void shareFamilyPlan(const QVariant& tap, bool privateDetails = true);
};
