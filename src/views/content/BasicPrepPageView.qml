pragma ComponentBehavior: Bound
import Ovri

// The viewer of the basic-preparedness pages.
ContentPageView {
    viewer: ContentViewerController {
        frame: OvriMobile
        textStep: AppSettings.textStep
        nightPages: AppSettings.nightPages
        screenName: "basicPrepPageView"
        title: qsTr("Basic Prep Web View")
        redIcons: false
    }
}
