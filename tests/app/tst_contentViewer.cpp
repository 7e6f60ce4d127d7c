// The page viewer as a person meets it, offscreen with a stand-in web view: the stylesheet for
// the density, the back key and buttons with the page's history, the layout after a turn, the
// exit item, a system without a web view, iOS's cache folder and the return to the foreground.
#include "ContentSession.h"
#include "../support/Files.h"

#include <QFile>
#include <QPointer>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OvriPlugin)

using content_testing::Session;

namespace {
// A web view type that no system has: the "no web view" path.
const QByteArray kNoWebView = QByteArrayLiteral("import NoSuchWebView\nWebView {}\n");
} // namespace

class ContentViewerTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void stylesheetFollowsDensity_data();
    void stylesheetFollowsDensity();
    void backKeyFollowsHistoryThenLeaves();
    void backButtonLeavesWhateverTheHistory();
    void webViewFillsTheAreaBelowTheTitleBarAfterResize_data();
    void webViewFillsTheAreaBelowTheTitleBarAfterResize();
    void exitItemEndsAtOnceAndDeletesNothing();
    void withoutWebViewNothingIsStaged();
    void iosStagesIntoTheCacheFolder();
    void returnToForegroundRestagesARemovedFolder();
    void aFilePlantedInTheFolderIsNeverShown();
    void onlyATappedOutsideAddressGoesToTheSystem();
};

void ContentViewerTest::init() {
    ContentViewerController::setWebViewSource(content_testing::kStandInWebView);
}

void ContentViewerTest::stylesheetFollowsDensity_data() {
    QTest::addColumn<QString>("system");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QString>("sheet");

    QTest::newRow("class 160") << "AND 13" << 160.0 << "kelvo_sm.css";
    QTest::newRow("class 240") << "AND 13" << 240.0 << "kelvo.css";
    QTest::newRow("class 320") << "AND 13" << 320.0 << "kelvo_lg.css";
}

void ContentViewerTest::stylesheetFollowsDensity() {
    QFETCH(QString, system);
    QFETCH(double, dpi);
    QFETCH(QString, sheet);

    FakePlatform platform(system, dpi);
    Session s(platform);
    QVERIFY(s.start());
    QVERIFY(s.openThreatList());
    QVERIFY(s.openThreat(2));
    QCOMPARE(files::read(s.tempFolder() + "/kelvo.css"),
             files::read(QStringLiteral(OVRI_APP_DIR "/assets/threatPages/") + sheet));
}

void ContentViewerTest::backKeyFollowsHistoryThenLeaves() {
    FakePlatform platform;
    Session s(platform);
    QVERIFY(s.start());
    QVERIFY(s.openThreatList());
    QVERIFY(s.openThreat(2));
    QObject* web = s.webView();
    // A link followed inside the page.
    web->setProperty("canGoBack", true);

    s.app.pressKey(Qt::Key_Escape);
    QCOMPARE(web->property("backSteps").toInt(), 1);
    QCOMPARE(s.app.activeScreen(), QStringLiteral("threatsPageView"));
    QVERIFY(QDir(s.tempFolder()).exists());

    s.app.pressKey(Qt::Key_Escape);
    QVERIFY(s.app.waitForScreen("threatsListPage"));
    QVERIFY(!QDir(s.tempFolder()).exists());
    // The list does not take that release as a back step of its own.
    QCOMPARE(s.app.activeScreen(), QStringLiteral("threatsListPage"));
}

void ContentViewerTest::backButtonLeavesWhateverTheHistory() {
    FakePlatform platform;
    Session s(platform);
    QVERIFY(s.start());
    QVERIFY(s.openThreatList());
    QVERIFY(s.openThreat(2));
    QPointer<QObject> web = s.webView();
    web->setProperty("canGoBack", true);

    QVERIFY(s.app.tap("backButton"));
    QVERIFY(s.app.waitForScreen("threatsListPage"));
    QVERIFY(!web || web->property("backSteps").toInt() == 0);
    QVERIFY(!QDir(s.tempFolder()).exists());
    // The home button from a page pops to home and cleans up the same way.
    QVERIFY(s.openThreat(2));
    QVERIFY(s.app.tap("homeButton"));
    QVERIFY(s.app.waitForScreen("ovriMobileHomeView"));
    QVERIFY(!QDir(s.tempFolder()).exists());
}

void ContentViewerTest::webViewFillsTheAreaBelowTheTitleBarAfterResize_data() {
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("navBarHeight"); // device pixels: (72 + 3) x class / 240

    QTest::newRow("class 160") << 160.0 << 50.0;
    QTest::newRow("class 320") << 320.0 << 100.0;
}

void ContentViewerTest::webViewFillsTheAreaBelowTheTitleBarAfterResize() {
    QFETCH(double, dpi);
    QFETCH(double, navBarHeight);

    FakePlatform platform(QStringLiteral("AND 13"), dpi);
    Session s(platform);
    QVERIFY(s.start());
    QVERIFY(s.openThreatList());
    QVERIFY(s.openThreat(2));
    QCOMPARE(s.viewer()->navBarHeight(), navBarHeight);
    QQuickItem* view = s.app.item("webView");
    QVERIFY(view);
    const double ratio = s.app.window()->devicePixelRatio();
    auto rect = [&] { return QRectF(view->mapToScene(QPointF(0, 0)), view->size()); };
    QCOMPARE(rect(), QRectF(0, navBarHeight / ratio, 480, 800 - navBarHeight / ratio));
    // Below the title bar, not over it.
    QQuickItem* titleBar = s.app.item("titleBar");
    QVERIFY(titleBar->mapToScene(QPointF(0, titleBar->height())).y() <= rect().top());

    s.app.resize(800, 480);
    QTRY_COMPARE(rect(), QRectF(0, navBarHeight / ratio, 800, 480 - navBarHeight / ratio));
    QCOMPARE(s.viewer()->navBarHeight(), navBarHeight);
}

void ContentViewerTest::exitItemEndsAtOnceAndDeletesNothing() {
    FakePlatform platform;
    Session s(platform);
    QVERIFY(s.start());
    QVERIFY(s.openThreatList());
    QVERIFY(s.openThreat(2));
    s.app.pressKey(Qt::Key_F10);
    QTRY_VERIFY(s.app.item("exitItem"));
    QVERIFY(s.app.tap("exitItem"));
    QCOMPARE(platform.exitCount, 1);
    QVERIFY(QDir(s.tempFolder()).exists());
}

void ContentViewerTest::withoutWebViewNothingIsStaged() {
    ContentViewerController::setWebViewSource(kNoWebView);
    FakePlatform platform;
    Session s(platform);
    QVERIFY(s.start());
    QVERIFY(s.openHub());
    QVERIFY(s.app.tap("btn1"));
    QVERIFY(s.app.waitForScreen("basicPrepPageView"));
    QCOMPARE(s.app.controller()->title(), QStringLiteral("Basic Prep Web View"));
    QVERIFY(!QDir(s.tempFolder()).exists());
    QVERIFY(!s.app.item("webView"));
    s.app.pressKey(Qt::Key_Escape);
    QVERIFY(s.app.waitForScreen("basicPreparedness"));
}

void ContentViewerTest::iosStagesIntoTheCacheFolder() {
    FakePlatform platform(QStringLiteral("IOS 17.2"), 326);
    Session s(platform);
    QVERIFY(s.start());
    QVERIFY(s.openThreatList());
    QVERIFY(s.openThreat(2));
    const QString cached = platform.cacheFolder() + "/threatPages";
    QCOMPARE(s.viewer()->tempStoragePath(), cached);
    QVERIFY(QFile::exists(cached + "/Floods.html"));
    // Never beside the user database, where a page's "../" would reach it.
    QVERIFY(!QDir(platform.privateFolder() + "/threatPages").exists());
    QVERIFY(s.viewer()->initialURL().startsWith("file:///"));

    QVERIFY(s.app.tap("backButton"));
    QVERIFY(s.app.waitForScreen("threatsListPage"));
    QVERIFY(!QDir(cached).exists());
}

void ContentViewerTest::returnToForegroundRestagesARemovedFolder() {
    FakePlatform platform;
    Session s(platform);
    QVERIFY(s.start());
    QVERIFY(s.openThreatList());
    QVERIFY(s.openThreat(2));
    QPointer<QObject> first = s.webView();
    platform.returnToForeground();
    QCOMPARE(s.webView(), first.data()); // the folder is there: nothing happens

    QVERIFY(QDir(s.tempFolder()).removeRecursively());
    platform.returnToForeground();
    QVERIFY(QFile::exists(s.tempFolder() + "/Floods.html"));
    QTRY_VERIFY(s.webView() && s.webView() != first.data());
    QCOMPARE(s.webView()->property("url").toUrl(),
             QUrl::fromLocalFile(s.tempFolder() + "/Floods.html"));
}

void ContentViewerTest::aFilePlantedInTheFolderIsNeverShown() {
    FakePlatform platform;
    Session s(platform);
    QVERIFY(s.start());
    // Put there while the application runs, under the page's own name and another.
    const QByteArray planted = "<p>Not the guidance</p>";
    QVERIFY(files::write(s.tempFolder() + "/Floods.html", planted));
    QVERIFY(files::write(s.tempFolder() + "/Other.html", planted));
    QVERIFY(s.openThreatList());
    QVERIFY(s.openThreat(2));
    QCOMPARE(s.webView()->property("url").toUrl(),
             QUrl::fromLocalFile(s.tempFolder() + "/Floods.html"));
    QCOMPARE(files::read(s.tempFolder() + "/Floods.html"),
             files::read(QStringLiteral(OVRI_APP_DIR "/assets/threatPages/Floods.html")));
    QVERIFY(!QFile::exists(s.tempFolder() + "/Other.html"));
}

void ContentViewerTest::onlyATappedOutsideAddressGoesToTheSystem() {
    FakePlatform platform;
    Session s(platform);
    QVERIFY(s.start());
    QVERIFY(s.openThreatList());
    QVERIFY(s.openThreat(2));
    const QUrl outside(QStringLiteral("https://www.ready.gov/"));
    // A frame, an object or a refresh of the page asks: nothing is opened.
    QVERIFY(!s.viewer()->admitNavigation(outside, false));
    QVERIFY(platform.openedUrls.isEmpty());
    // A link the person tapped: the system opens it; the page stays.
    QVERIFY(!s.viewer()->admitNavigation(outside, true));
    QCOMPARE(platform.openedUrls, QList<QUrl>{outside});
    // A staged page of the folder is loaded either way (the page itself, its history).
    QVERIFY(
        s.viewer()->admitNavigation(QUrl::fromLocalFile(s.tempFolder() + "/Floods.html"), false));
}

QTEST_MAIN(ContentViewerTest)
#include "tst_contentViewer.moc"
