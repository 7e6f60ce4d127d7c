pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ovri

// Under the file list: "Protect with a passphrase" when saving, and the progress line while a
// protected copy is made or opened. No height when neither is shown.
Rectangle {
    id: bar
    required property PassphraseProtection protection
    // Whether the check box is offered (the save screen).
    required property bool offersChoice
    readonly property bool shown: offersChoice || protection.busy

    objectName: "protectionBar"
    visible: shown
    height: shown ? content.implicitHeight + 2 * Theme.spacing : 0
    color: Theme.deepNavy

    Column {
        id: content
        anchors {
            left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
            leftMargin: Theme.mediumSpacing; rightMargin: Theme.mediumSpacing
        }
        spacing: Theme.spacing

        CustomCheckBoxSkin {
            objectName: "protectCopy"
            visible: bar.offersChoice && !bar.protection.busy
            width: parent.width
            text: SharedTexts.text(SharedTexts.ProtectWithPassphrase)
            checked: bar.protection.wanted
            onToggled: bar.protection.wanted = checked
            Accessible.description: qsTr("The saved copy then opens only with the passphrase you choose.")
        }
        Text {
            textFormat: Text.PlainText
            objectName: "progressText"
            visible: bar.protection.busy
            width: parent.width
            text: bar.protection.progressText
            font: Theme.popupFontBig
            color: Theme.text
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        ProgressBar {
            objectName: "progressLine"
            visible: bar.protection.busy
            width: parent.width
            indeterminate: true
            Accessible.name: bar.protection.progressText
        }
    }
}
