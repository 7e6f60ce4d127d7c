pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// Utilities: a family record page.
FamilyRecordView {
    record: FamilyRecordController { frame: OvriMobile; profileName: "familyPlanUtilities" }
    rowDelegate: FpUtilitiesItemRenderer {}
}
