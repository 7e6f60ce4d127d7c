pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// Colours, fonts, motion and the design unit shared by every screen and skin. Colours and text
// size follow the reading settings, so every screen changes with them at once.
QtObject {
    // Logical pixels per design unit (240 dpi design density).
    readonly property real u: OvriMobile.unit
    // Logical pixels per design unit of text: the unit times the text size setting.
    readonly property real t: u * AppSettings.textScale

    readonly property themeColours colours: AppSettings.colours
    readonly property color background: colours.background
    readonly property color deepNavy: colours.menu
    readonly property color panel: colours.panel
    readonly property color panelPressed: colours.panelPressed
    readonly property color steel: colours.panelPressed
    readonly property color sky: colours.heading
    readonly property color focusFrame: colours.focus
    readonly property color ice: "#EAF2FA"
    readonly property color text: colours.text
    readonly property color secondaryText: colours.secondaryText
    readonly property color barText: colours.barText
    readonly property color accent: colours.accent
    // A row's extra line, and one that asks to act now: readable on a row and a pressed row.
    readonly property color note: colours.note
    readonly property color warning: colours.warning
    readonly property color popupText: colours.popupText
    readonly property color popupBackground: colours.popupBackground
    readonly property color modalBack: colours.modalBack
    readonly property bool showsHoneycomb: colours.showsHoneycomb

    // Motion: screens cross-fade, popups fade in, the logo turns; none of it with still motion.
    // The splash stays a second, then fades. Instant transitions make the splash and every fade
    // take no time (the logo still turns).
    readonly property bool animates: !AppSettings.motionOff
    readonly property bool fades: animates && !AppSettings.instantTransitions
    readonly property int splashMs: AppSettings.instantTransitions ? 0 : 1000
    readonly property int splashFadeMs: fades ? 300 : 0
    readonly property int screenFadeMs: fades ? 500 : 0
    readonly property int popupFadeMs: fades ? 120 : 0

    // The four embedded families (all drawn from the Roboto faces copied in at build time).
    readonly property font myNewBigFont: Qt.font({ family: "Roboto", weight: Font.Bold, pixelSize: 26 * t })
    readonly property font myNewSmallFont: Qt.font({ family: "Roboto", weight: Font.Bold, pixelSize: 19 * t })
    readonly property font popupFont: Qt.font({ family: "Roboto", weight: Font.Medium, pixelSize: 18 * t })
    readonly property font popupFontBig: Qt.font({ family: "Roboto", weight: Font.Medium, pixelSize: 20 * t })
    readonly property font bodyFont: Qt.font({ family: "Roboto", weight: Font.Normal, pixelSize: 17 * t })

    // A named picture of the application, rendered at build time.
    function picture(name) { return OvriMobile.applicationFolderUrl + "assets/images/" + name + ".png" }
    // A picture named by a path in the data ("assets//images/phone.png").
    function dataPicture(path: string): string { return OvriMobile.applicationFolderUrl + path }
}
