pragma ComponentBehavior: Bound
import Ovri

// The viewer of the basic-preparedness pages.
ContentPageView {
    viewer: ContentViewerController {
        frame: OvriMobile
        screenName: "basicPrepPageView"
        title: qsTr("Basic Prep Web View")
        redIcons: false
    }
}
