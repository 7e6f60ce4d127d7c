pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// Insurance Policies: a family record page.
FamilyRecordView {
    record: FamilyRecordController { frame: OvriMobile; profileName: "familyPlanInsurancePolicies" }
    rowDelegate: FpInsurancePoliciesItemRenderer {}
}
