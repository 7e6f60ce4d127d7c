pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// A family record page: the record list editor with the detail pane, the back button to the
// hub, and on two pages the privacy notice that hides the title bar until it is acknowledged.
RecordListView {
    id: recordView
    required property FamilyRecordController record
    list: record
    titleBarVisible: record.titleBarVisible
    detailPane: DetailPaneView { page: recordView.record; viewportHeight: recordView.paneViewportHeight }
}
