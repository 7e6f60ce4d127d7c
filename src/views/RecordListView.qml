import QtQuick
import QtQuick.Controls
import Ovri

// The record list screen: the list of a table's rows, and in `editState` the entry panel at the
// top with the save, cancel-or-done and delete buttons in the title bar.
ScreenPage {
    id: screen
    required property RecordListController list
    required property Component rowDelegate
    readonly property bool editing: list.state === "editState"

    controller: list

    navigationItems: [
        CustomActionBarButtonSkin {
            objectName: "homeButton"
            text: qsTr("Home")
            picture: "homeButton"
            onClicked: screen.list.leavePageCheckHome()
        }
    ]
    actionItems: [
        CustomActionBarButtonSkin {
            objectName: "helpButton"
            text: qsTr("Help")
            picture: "helpButton"
            visible: !screen.editing
            onClicked: screen.list.showHelp()
        },
        CustomActionBarButtonSkin {
            objectName: "saveButton"
            text: screen.list.saveButtonName
            picture: screen.list.saveButtonPicture
            visible: screen.editing
            onClicked: screen.list.saveEdit_clickHandler()
        },
        CustomActionBarButtonSkin {
            objectName: "cancelDoneButton"
            text: screen.list.cancelDoneName
            picture: screen.list.cancelDonePicture
            visible: screen.editing
            onClicked: screen.list.cancelDone_clickHandler()
        },
        CustomActionBarButtonSkin {
            objectName: "deleteButton"
            text: qsTr("Delete")
            picture: "deleteIcon"
            visible: screen.editing
            enabled: screen.list.deleteEnabled
            onClicked: screen.list.deleteButton_clickHandler()
        },
        CustomActionBarButtonSkin {
            objectName: "optionButton"
            text: qsTr("Options")
            picture: "optionButton"
            onClicked: OvriMobile.optionsMenuOpen = true
        }
    ]

    Column {
        id: entryPanel
        objectName: "entryPanel"
        visible: screen.editing
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 * Theme.u }
        spacing: 10 * Theme.u
        Repeater {
            model: screen.list.fields
            delegate: CustomTextFieldSkin {
                required property var modelData
                objectName: modelData.name
                width: entryPanel.width
                height: 60 * Theme.u
                placeholderText: modelData.prompt
                inputMethodHints: modelData.keyboard === "phone" ? Qt.ImhDialableCharactersOnly
                                 : modelData.keyboard === "url" ? (Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase)
                                 : Qt.ImhNone
                text: screen.list[modelData.name]
                onTextEdited: screen.list[modelData.name] = text
            }
        }
    }

    ListView {
        id: l
        objectName: "l"
        function rowTapped(index) { screen.list.rowTapped(index) }
        anchors {
            left: parent.left; right: parent.right; bottom: parent.bottom
            top: screen.editing ? entryPanel.bottom : parent.top
            topMargin: screen.editing ? 12 * Theme.u : 0
        }
        clip: true
        model: screen.list.model
        currentIndex: screen.list.selectedIndex
        enabled: screen.list.listEnabled
        opacity: enabled ? 1 : 0.6
        delegate: screen.rowDelegate
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
    }
}
