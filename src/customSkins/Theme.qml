pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// Colours, fonts and the design unit shared by every screen and skin.
QtObject {
    // Logical pixels per design unit (240 dpi design density).
    readonly property real u: OvriMobile.unit

    readonly property color background: "#022A51"
    readonly property color deepNavy: "#011C38"
    readonly property color panel: "#0D3B66"
    readonly property color panelPressed: "#1B4F80"
    readonly property color steel: "#1B4F80"
    readonly property color sky: "#4FA3E0"
    readonly property color ice: "#EAF2FA"
    readonly property color text: "#FFFFFF"
    readonly property color secondaryText: "#C9D8E8"
    readonly property color accent: "#F28C28"
    // A row's extra line, and one that asks to act now: readable on a row and a pressed row.
    readonly property color note: "#8CCBF5"
    readonly property color warning: "#FFB366"
    readonly property color popupText: "#0B2540"
    readonly property color popupBackground: "#F7FAFD"
    readonly property color modalBack: "#B3000814"

    // The four embedded families (all drawn from the Roboto faces copied in at build time).
    readonly property font myNewBigFont: Qt.font({ family: "Roboto", weight: Font.Bold, pixelSize: 26 * u })
    readonly property font myNewSmallFont: Qt.font({ family: "Roboto", weight: Font.Bold, pixelSize: 19 * u })
    readonly property font popupFont: Qt.font({ family: "Roboto", weight: Font.Medium, pixelSize: 18 * u })
    readonly property font popupFontBig: Qt.font({ family: "Roboto", weight: Font.Medium, pixelSize: 20 * u })
    readonly property font bodyFont: Qt.font({ family: "Roboto", weight: Font.Normal, pixelSize: 17 * u })

    // A named picture of the application, rendered at build time.
    function picture(name) { return OvriMobile.applicationFolderUrl + "assets/images/" + name + ".png" }
    // A picture named by a path in the data ("assets//images/phone.png").
    function dataPicture(path: string): string { return OvriMobile.applicationFolderUrl + path }
    // A list row's stored picture: only the application's own pictures are opened.
    function rowPicture(path: string): string { return OvriMobile.rowPictureUrl(path) }
}
