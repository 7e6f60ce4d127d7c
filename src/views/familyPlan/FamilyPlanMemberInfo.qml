pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// Family Members: a family record page.
FamilyRecordView {
    record: FamilyRecordController { frame: OvriMobile; profileName: "familyPlanMemberInfo" }
    rowDelegate: FpMemberListItemRenderer {}
}
