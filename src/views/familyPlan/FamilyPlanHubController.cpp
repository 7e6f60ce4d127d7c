#include "views/familyPlan/FamilyPlanHubController.h"

#include "ovriMobile.h"
#include "views/familyPlan/PlanSheetExporter.h"
#include "views/frame/PopupHost.h"

FamilyPlanHubController::FamilyPlanHubController(QObject* parent) : IconScreenController(parent) {
    setScreenName(QStringLiteral("familyPlan"));
    setTitle(tr("Family Plan"));
    setHelpText(tr("To create a family plan select one of the tabs listed to get started. Use "
                   "this as a guide to ensure your family is prepared in case of an emergency.  "
                   "Kelvo!"));
    setGuardNavigation(true);
    addMenuItem(tr("Share Family Plan"), QStringLiteral("shareFamilyPlanItem"),
                [this] { shareFamilyPlan(); });
}

void FamilyPlanHubController::shareFamilyPlan(const QVariant& tap) {
    PlanSheetExporter exporter;
    exporter.setFrame(&frame());
    popups()->helpAlert_clickHandler(tap, exporter.sharePlan());
}
