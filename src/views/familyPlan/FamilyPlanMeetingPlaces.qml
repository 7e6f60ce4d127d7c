pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// Meeting Places: a family record page.
FamilyRecordView {
    record: FamilyRecordController { frame: OvriMobile; profileName: "familyPlanMeetingPlaces" }
    rowDelegate: FpMeetingPlacesItemRenderer {}
}
