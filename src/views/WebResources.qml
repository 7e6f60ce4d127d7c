import QtQuick
import Ovri

// Key Websites: key emergency websites; a tap opens the system browser.
RecordListView {
    list: RecordListController { profileName: "webResources" }
    rowDelegate: WebListItemRenderer {}
}
