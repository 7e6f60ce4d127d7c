// The basic-preparedness hub as a person meets it, offscreen with a stand-in web view: its four
// buttons and their pages, the help of both content hubs and the folder a visit leaves, and its
// screenshots.
#include "ContentSession.h"
#include "../support/Files.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OvriPlugin)

using content_testing::Session;

namespace {
const auto kThreatHelp =
    QStringLiteral("Select a threat from the list to view more information on each event.");
const auto kHubHelp = QStringLiteral("Select an icon to view information for Basic Preparedness");
} // namespace

class BasicPreparednessTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void hubButtonsOpenTheirPages_data();
    void hubButtonsOpenTheirPages();
    void hubsHelpAndLeftoverFolder_data();
    void hubsHelpAndLeftoverFolder();
    void screenshots_data();
    void screenshots();
};

void BasicPreparednessTest::initTestCase() {
    ContentViewerController::setWebViewSource(content_testing::kStandInWebView);
}

void BasicPreparednessTest::hubButtonsOpenTheirPages_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("page");

    // The third column is the file name without its ending: for btn1 the web view must be at
    // GettingInformed.html in the temporary folder.
    QTest::newRow("btn1") << "btn1"
                          << "Getting Informed"
                          << "GettingInformed";
    QTest::newRow("btn2") << "btn2"
                          << "Emergency Plan and Checklist"
                          << "EmergencyPlanning";
    QTest::newRow("btn3") << "btn3"
                          << "Assemble an Emergency Kit"
                          << "AssembleKit";
    QTest::newRow("btn4") << "btn4"
                          << "Sheltering"
                          << "FindingShelter";
}

void BasicPreparednessTest::hubButtonsOpenTheirPages() {
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, page);

    FakePlatform platform;
    Session s(platform);
    QVERIFY(s.start());
    QVERIFY(s.openHub());
    QCOMPARE(s.app.controller()->title(), QStringLiteral("Basic Preparedness"));
    QVERIFY(s.app.item("bpIconGroupSkin"));
    QVERIFY(s.app.tap(button));
    QVERIFY(s.app.waitForScreen("basicPrepPageView"));
    // The view is waited for apart from the screen, since it may appear later than the screen
    // becomes active.
    QTRY_VERIFY(s.webView());
    QCOMPARE(s.app.controller()->title(), title);
    QCOMPARE(s.webView()->property("url").toUrl(),
             QUrl::fromLocalFile(s.tempFolder() + "/" + page + ".html"));
    QVERIFY(QFile::exists(s.tempFolder() + "/rust8.png"));
    // The filter works on file names, so one file beginning with "red" would be enough to fail.
    QVERIFY(QDir(s.tempFolder()).entryList({"red*"}).isEmpty());

    s.app.pressKey(Qt::Key_Escape);
    QVERIFY(s.app.waitForScreen("basicPreparedness"));
    // Going back to the hub, and not just leaving it, already removes the folder with the page in
    // it.
    QVERIFY(!QDir(s.tempFolder()).exists());
}

// Pairs both hubs with both ways out. The results show that the way out decides about the folder
// and the choice of hub does not.
void BasicPreparednessTest::hubsHelpAndLeftoverFolder_data() {
    QTest::addColumn<QString>("hub");
    QTest::addColumn<bool>("backKey"); // else the home button
    QTest::addColumn<bool>("folderAfter");

    QTest::newRow("threat list, back key removes it") << "threatsListPage" << true << false;
    QTest::newRow("threat list, home button keeps it") << "threatsListPage" << false << true;
    QTest::newRow("hub, back key removes it") << "basicPreparedness" << true << false;
    QTest::newRow("hub, home button keeps it") << "basicPreparedness" << false << true;
}

void BasicPreparednessTest::hubsHelpAndLeftoverFolder() {
    QFETCH(QString, hub);
    QFETCH(bool, backKey);
    QFETCH(bool, folderAfter);

    FakePlatform platform;
    Session s(platform);
    QVERIFY(s.start());
    // Left behind by an earlier run; no page is opened in this visit.
    QVERIFY(files::write(s.tempFolder() + "/Floods.html", "<html></html>"));
    QVERIFY(hub == "threatsListPage" ? s.openThreatList() : s.openHub());

    QVERIFY(s.app.tap("helpButton"));
    QVERIFY(s.app.popups()->helpOpen());
    // The flag on the popups can be set before the popup's items exist, so the text item is waited
    // for before it is read.
    QTRY_VERIFY(s.app.item("popUpTextLabel"));
    QCOMPARE(s.app.item("popUpTextLabel")->property("text").toString(),
             hub == "threatsListPage" ? kThreatHelp : kHubHelp);
    QVERIFY(s.app.tap("closeButton"));
    // Waits for the backdrop to go as well as the flag, so that the next key or tap reaches the
    // page and not a popup still on the screen.
    QTRY_VERIFY(!s.app.popups()->helpOpen() && !s.app.item("modalBack"));

    if (backKey)
        s.app.pressKey(Qt::Key_Escape);
    else
        QVERIFY(s.app.tap("homeButton"));
    QVERIFY(s.app.waitForScreen("ovriMobileHomeView"));
    // The folder was there when the visit began, so its absence now means that the visit removed
    // it.
    QCOMPARE(QDir(s.tempFolder()).exists(), folderAfter);
}

void BasicPreparednessTest::screenshots_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("portrait") << QSize(480, 800);
    QTest::newRow("landscape") << QSize(800, 480);
}

void BasicPreparednessTest::screenshots() {
    QFETCH(QSize, size);

    FakePlatform platform(QStringLiteral("AND 13"), 240);
    Session s(platform);
    QVERIFY(s.start());
    QVERIFY(s.openHub());
    // Resized after the hub is open, so the picture shows a page that had to adapt to the new
    // size.
    s.app.resize(size.width(), size.height());
    QVERIFY(s.screenshotAt("basicPreparedness", size));
}

QTEST_MAIN(BasicPreparednessTest)
#include "tst_basicPreparedness.moc"
