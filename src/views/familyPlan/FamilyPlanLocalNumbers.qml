pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// Emergency Numbers: the family's local emergency numbers; a tap dials.
RecordListView {
    list: RecordListController { frame: OvriMobile; profileName: "familyPlanLocalNumbers" }
    rowDelegate: FpLocalNumbersItemRenderer {}
}
