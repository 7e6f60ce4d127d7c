pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// Family Locations: a family record page.
FamilyRecordView {
    record: FamilyRecordController { frame: OvriMobile; profileName: "familyPlanFamilyLocations" }
    rowDelegate: FpFamilyLocationsItemRenderer {}
}
