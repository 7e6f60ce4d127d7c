pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// Emergency Supply Kit: a tap advances an item's checkmark.
RecordListView {
    list: ChecklistController { frame: OvriMobile }
    rowDelegate: CheckboxListItemRenderer {}
}
