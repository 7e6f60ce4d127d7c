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
                [this] { confirmShareFamilyPlan(); });
    addMenuItem(tr("Share Without Private Details"), QStringLiteral("shareWithoutDetailsItem"),
                [this] { confirmShareWithoutDetails(); });
}

void FamilyPlanHubController::confirmShareFamilyPlan(const QVariant& tap) {
    // Said before the file exists: once shared, the sheet is out of the family's hands.
    popups()->deleteAlert_clickHandler(
        tap,
        tr("This sheet holds birth dates, the last four digits of social security numbers, "
           "medical information and insurance policy numbers. Share it only with people you "
           "trust."),
        {QStringLiteral("shareFamilyPlan"), [this](const QVariant& t) { shareFamilyPlan(t); }});
}

void FamilyPlanHubController::confirmShareWithoutDetails(const QVariant& tap) {
    popups()->deleteAlert_clickHandler(
        tap,
        tr("This sheet leaves out the members' birth dates, social security numbers and medical "
           "information. It still holds insurance policy numbers. Share it only with people you "
           "trust."),
        {QStringLiteral("shareWithoutDetails"),
         [this](const QVariant& t) { shareFamilyPlan(t, false); }});
}

void FamilyPlanHubController::shareFamilyPlan(const QVariant& tap, bool privateDetails) {
    PlanSheetExporter exporter;
    exporter.setFrame(&frame());
    popups()->helpAlert_clickHandler(tap, exporter.sharePlan(privateDetails));
}
