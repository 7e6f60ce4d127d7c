// The preparedness content as a person meets it: the threat list, the basic-preparedness hub and
// the page viewer, offscreen with a stand-in web view; the staging of pages into the temporary
// folder on a small fixture; and the shipped pages checked for what the viewer needs of them.
#include "../support/AppHarness.h"
#include "../support/FakePlatform.h"
#include "../support/Files.h"
#include "views/content/ContentStager.h"
#include "views/content/ContentViewerController.h"
#include "views/content/ThreatListController.h"
#include "views/content/ThreatListModel.h"

#include <QAbstractItemModelTester>
#include <QAccessible>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

// The QML module is linked in statically, so nothing else refers to its plugin class. This line
// makes the linker keep it and registers its types; without it the module's QML types would not be
// found at run time.
Q_IMPORT_QML_PLUGIN(OvriPlugin)

namespace {
// Stands in for the platform's web view: the same properties and history call, no browser.
const QByteArray kStandInWebView = QByteArrayLiteral(R"(
import QtQuick
Item {
    objectName: "webView"
    property url url
    property bool canGoBack: false
    property int backSteps: 0
    function goBack() { backSteps += 1; canGoBack = false }
}
)");
// A web view type that no system has: the "no web view" path.
const QByteArray kNoWebView = QByteArrayLiteral("import NoSuchWebView\nWebView {}\n");

// Both help texts are compared word for word with the popup's label in hubsHelpAndLeftoverFolder,
// so a change of wording in the app has to be made here too.
const auto kThreatHelp =
    QStringLiteral("Select a threat from the list to view more information on each event.");
const auto kHubHelp = QStringLiteral("Select an icon to view information for Basic Preparedness");

// Numbering starts at 1: series("blue", 9) gives blue1.png to blue9.png. The pictures that belong
// to a page start at 0, so they are written out by hand in the expected lists instead.
QStringList series(const QString& name, int count) {
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << QStringLiteral("%1%2.png").arg(name).arg(n);
    return names;
}

// QFINDTESTDATA gives an empty string when the folder is not found. initTestCase checks for that
// once, so the staging tests can use the path without asking again.
QString fixtureFolder() {
    return QFINDTESTDATA("fixtures/content");
}

// mkpath also makes missing parent folders and succeeds when the folder is already there, so each
// screenshot row can call this without caring which one runs first.
QString screenshotPath(const QString& name) {
    const QString folder = screenshotFolder();
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name + QStringLiteral(".png");
}

// The application started on a device, past its splash, with helpers for the content screens.
class Session {
public:
    // The platform is only referred to, so it must outlive the session. Tests get this by
    // declaring the platform first: locals are destroyed in reverse order.
    explicit Session(FakePlatform& platform) : platform(platform), app(platform) {}

    // Taps are of use only once the splash has gone, so this waits until no item of that name is
    // left. False means the start failed or the wait ran out.
    [[nodiscard]] bool start() {
        return app.start() && QTest::qWaitFor([this] { return !app.item("splash"); });
    }
    // Expects the home screen to be showing. Button names are unique only within a screen: btn4
    // here opens the threat list, while btn4 on the hub opens the sheltering page.
    [[nodiscard]] bool openThreatList() {
        return app.tap("btn4") && app.waitForScreen("threatsListPage");
    }
    [[nodiscard]] bool openHub() {
        return app.tap("btn6") && app.waitForScreen("basicPreparedness");
    }

    // The threat list's row `index`, scrolled into view.
    [[nodiscard]] QQuickItem* row(int index) const {
        // A ListView creates rows only around its visible part, so a row far down has no item
        // until the list is scrolled to it. The item returned may be destroyed once it is scrolled
        // away again; look it up afresh rather than keep it.
        QQuickItem* list = app.item("viewsList");
        if (!list)
            return nullptr;
        // Contain moves the list only as far as needed and leaves it alone when the row is already
        // in full view. A caller that wants to check the scroll position must therefore read
        // contentY before asking for a row.
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index),
                                  Q_ARG(int, 2 /* ListView.Contain */));
        // Layout normally waits for the next frame. Forcing it creates the rows for the new
        // position now, so the search below can find them without running the event loop.
        QMetaObject::invokeMethod(list, "forceLayout");
        // The content item may also hold children that are not rows, and hidden rows with an index
        // of their own, hence the test of name, index and visibility together. No match gives
        // null.
        auto* content = list->property("contentItem").value<QQuickItem*>();
        for (QQuickItem* item : content->childItems())
            if (item->objectName() == "threatListItemRenderer" &&
                item->property("index").toInt() == index && item->isVisible())
                return item;
        return nullptr;
    }
    // True means that the tap was sent to the middle of the row, not that a page opened. Callers
    // wait for the next screen themselves.
    [[nodiscard]] bool tapRow(int index) const {
        QQuickItem* item = row(index);
        if (!item)
            return false;
        // The harness taps in scene coordinates, so the centre is mapped out of the row, which
        // accounts for the current scroll position.
        app.tapAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        return true;
    }
    // The web view can appear later than the screen that holds it, so both are awaited. After this
    // returns true, webView() can be used at once.
    [[nodiscard]] bool openThreat(int index) const {
        return tapRow(index) && app.waitForScreen("threatsPageView") &&
               QTest::qWaitFor([this] { return webView() != nullptr; });
    }

    // The cast gives null whenever the current screen is not a viewer, and webView() passes that
    // on. A pointer from either is good only while that page stays open.
    [[nodiscard]] ContentViewerController* viewer() const {
        return qobject_cast<ContentViewerController*>(app.controller());
    }
    [[nodiscard]] QObject* webView() const { return viewer() ? viewer()->webView() : nullptr; }
    // Worked out from the platform alone and not asked of the viewer, so it can be used before a
    // page is opened and after it is left, and serves as an independent expectation. It does not
    // create the folder.
    [[nodiscard]] QString tempFolder() const { return platform.cacheFolder() + "/threatPages"; }

    FakePlatform& platform;
    AppHarness app;
};
} // namespace

// Each slot with a _data partner runs once per row of that partner. Apart from the threat rows,
// which share one session, a test that needs the application builds its own platform and session,
// so it starts from the home screen with no state from another test.
class ContentTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    // Staging on the fixture.
    void stagesTheFilesOfThePageInOrder_data();
    void stagesTheFilesOfThePageInOrder();
    void keepsFilesAlreadyPresent();
    void linksTheCopyAndRemovesTheFolder();
    // The shipped pages.
    void shippedPagesAreSelfContained_data();
    void shippedPagesAreSelfContained();
    // The threat list.
    void threatRowsShowTheirBandAndOpenTheirPage_data();
    void threatRowsShowTheirBandAndOpenTheirPage();
    void threatListComesBackWhereItWas_data();
    void threatListComesBackWhereItWas();
    void threatModelStaysOneModel();
    void hubsHelpAndLeftoverFolder_data();
    void hubsHelpAndLeftoverFolder();
    // The viewer.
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
    // The basic-preparedness hub.
    void hubButtonsOpenTheirPages_data();
    void hubButtonsOpenTheirPages();
    void screenshots_data();
    void screenshots();

private:
    // One session for the eighteen rows: the list stays alive under the viewer anyway.
    std::unique_ptr<FakePlatform> m_listPlatform;
    // Refers to the platform declared above it, so it has to go first. Reverse destruction order
    // sees to that, and cleanupTestCase resets the two in the same order.
    std::unique_ptr<Session> m_list;
};

// A failure here makes Qt Test skip every test, which beats a string of staging failures from a
// missing fixture. The web view source is a static setting, so it must be in place before any
// viewer opens.
void ContentTest::initTestCase() {
    QVERIFY(!fixtureFolder().isEmpty());
    ContentViewerController::setWebViewSource(kStandInWebView);
}

// Runs after every row, failed ones included. withoutWebViewNothingIsStaged swaps the static
// source, and without this reset the tests after it would open viewers that have no web view.
void ContentTest::cleanup() {
    ContentViewerController::setWebViewSource(kStandInWebView);
}

// Ends the shared session while the application object still exists; left to the destructor of the
// test object, it would be tied to the order in which main winds down.
void ContentTest::cleanupTestCase() {
    m_list.reset();
    m_listPlatform.reset();
}

// ---- Staging ----------------------------------------------------------------------------------

void ContentTest::stagesTheFilesOfThePageInOrder_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("redIcons");
    QTest::addColumn<QStringList>("expected");

    // 9 blue and 8 rust make 17 icons, and 8 red bring a threat page to 25. With the stylesheet,
    // two pictures and the page itself, a full threat staging is 29 files, and the same page
    // without red is 21.
    const QStringList icons = series("blue", 9) + series("rust", 8);
    const QStringList threatIcons = icons + series("red", 8);
    QTest::newRow("threat page with pictures 0 and 1")
        << "Floods" << true
        << QStringList{"kelvo.css"} + threatIcons +
               QStringList{"Floods0.png", "Floods1.png", "Floods.html"};
    QTest::newRow("basic preparedness: no red series")
        << "Floods" << false
        << QStringList{"kelvo.css"} + icons +
               QStringList{"Floods0.png", "Floods1.png", "Floods.html"};
    // The fixture has Gaps3.png but no Gaps2.png. Pictures are taken from 0 upwards until one is
    // missing, so number 3 is not staged although it exists.
    QTest::newRow("pictures 0, 1 and 3: the gap ends the series")
        << "Gaps" << true
        << QStringList{"kelvo.css"} + threatIcons +
               QStringList{"Gaps0.png", "Gaps1.png", "Gaps.html"};
    QTest::newRow("no picture 0: no pictures, icons all the same")
        << "NoBanner" << true
        << QStringList{"kelvo.css"} + threatIcons + QStringList{"NoBanner.html"};
}

void ContentTest::stagesTheFilesOfThePageInOrder() {
    QFETCH(QString, page);
    QFETCH(bool, redIcons);
    QFETCH(QStringList, expected);

    // The target is a subfolder that does not exist yet, so the stager has to create it. The
    // temporary folder and its contents are deleted when this object goes out of scope.
    QTemporaryDir storage;
    const ContentStager stager(fixtureFolder(), storage.filePath("threatPages"));
    // The order of the returned list is part of the check: stylesheet, icons, pictures, and the
    // page last. The sheet is asked for as kelvo_lg.css but reported under the name it gets in the
    // target.
    QCOMPARE(stager.stage({page, "kelvo_lg.css", redIcons}), expected);
    QDir staged(stager.targetFolder());
    // A folder listing says nothing about the order of copying, so both lists are sorted the same
    // way. Comparing them whole finds a missing file as well as one that should not be there.
    QStringList onDisk = staged.entryList(QDir::Files);
    QStringList sortedExpected = expected;
    onDisk.sort();
    sortedExpected.sort();
    QCOMPARE(onDisk, sortedExpected);
    // The chosen sheet is the one copied under the common name.
    QVERIFY(files::read(staged.filePath("kelvo.css")).contains("kelvo_lg.css"));
}

void ContentTest::keepsFilesAlreadyPresent() {
    QTemporaryDir storage;
    const ContentStager stager(fixtureFolder(), storage.filePath("threatPages"));
    // Left behind by a run that ended while a viewer was open.
    const QByteArray leftBehind = "/* left behind */";
    QVERIFY(files::write(stager.targetFolder() + "/kelvo.css", leftBehind));
    QVERIFY(files::write(stager.targetFolder() + "/Floods0.png", leftBehind));

    // The result names only what this call copied: 29 files belong to the page and two are already
    // present, so 27 are left. The marker text read back below shows that the two were not
    // overwritten.
    const QStringList copied = stager.stage({"Floods", "kelvo.css", true});
    QVERIFY(!copied.contains("kelvo.css") && !copied.contains("Floods0.png"));
    QVERIFY(copied.contains("Floods1.png") && copied.contains("Floods.html"));
    QCOMPARE(files::read(stager.targetFolder() + "/kelvo.css"), leftBehind);
    QCOMPARE(files::read(stager.targetFolder() + "/Floods0.png"), leftBehind);
    // A second staging finds everything in place.
    QVERIFY(stager.stage({"Floods", "kelvo.css", true}).isEmpty());
}

void ContentTest::linksTheCopyAndRemovesTheFolder() {
    QTemporaryDir storage;
    const ContentStager stager(fixtureFolder(), storage.filePath("threatPages"));
    (void)stager.stage({"Floods", "kelvo.css", false});
    // Three slashes mean an empty host followed by an absolute path. The path is compared after
    // decoding through QUrl, so characters that were escaped in the URL do not upset the
    // comparison.
    const QString url = stager.pageUrl("Floods");
    QVERIFY2(url.startsWith("file:///"), qPrintable(url));
    QCOMPARE(QUrl(url).toLocalFile(), stager.targetFolder() + "/Floods.html");
    QVERIFY(QFile::exists(QUrl(url).toLocalFile()));

    // Removal takes the target folder with its contents and stops there: the parent must survive,
    // because in the application it is the cache folder.
    stager.remove();
    QVERIFY(!QDir(stager.targetFolder()).exists());
    QVERIFY(QDir(storage.path()).exists());
    stager.remove(); // a missing folder is no fault
    QVERIFY(!stager.exists());
}

// ---- The shipped pages -----------------------------------------------------------------------

void ContentTest::shippedPagesAreSelfContained_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("redIcons");
    // The 18 threat pages are staged with the red icons, the four hub pages without. A page added
    // to the application has to be added here as well, or these checks do not cover it.
    for (const char* page :
         {"ThunderLightning", "Tornadoes", "Floods", "HurricanesTyphoons", "Earthquakes",
          "Tsunamis", "Volcanoes", "LandslidesMudflows", "ExtremeHeat", "Wildfires", "WinterStorms",
          "MajorAccidents", "HomeFires", "Terrorism", "NuclearExplosion", "ActiveShooter", "HazMat",
          "Radiological"})
        QTest::newRow(page) << page << true;
    for (const char* page :
         {"GettingInformed", "EmergencyPlanning", "AssembleKit", "FindingShelter"})
        QTest::newRow(page) << page << false;
}

void ContentTest::shippedPagesAreSelfContained() {
    QFETCH(QString, page);
    QFETCH(bool, redIcons);

    QTemporaryDir storage;
    // Unlike the tests above, this stages from the application's own folder. The page is then
    // judged by what lands beside it: a hub page that uses a red icon fails as not staged,
    // although the icon exists in the source.
    const ContentStager stager(QStringLiteral(OVRI_APP_DIR), storage.filePath("threatPages"));
    (void)stager.stage({page, "kelvo.css", redIcons});
    const QString html = QString::fromUtf8(files::read(stager.pagePath(page)));
    QVERIFY2(!html.isEmpty(), "the page was not staged");

    // At least one character that is not a space is required, so an empty or blank title does not
    // count.
    const QRegularExpression title(R"(<title>\s*([^<]*\S)\s*</title>)");
    QVERIFY2(title.match(html).hasMatch(), "no title");
    // The character after the tag name must be a space or the closing bracket, so a heading with
    // attributes matches as well as a bare one.
    QVERIFY2(html.contains(QRegularExpression(R"(<h1[\s>])")), "no h1 heading");
    QVERIFY2(html.contains(QRegularExpression(R"(<h2[\s>])")), "no h2 headings");

    const QRegularExpression image(R"(<img\b[^>]*>)");
    // The quoted value needs at least one character that is not a space: alt="" and alt=" " both
    // fail. A purely decorative picture is held to the same rule.
    const QRegularExpression alt(R"(\balt\s*=\s*"\s*[^"\s][^"]*")");
    for (const auto& match : image.globalMatch(html))
        QVERIFY2(alt.match(match.captured()).hasMatch(),
                 qPrintable("no alt text: " + match.captured()));

    // Every reference is a file staged beside the page, or an anchor of the page itself.
    const QRegularExpression reference(R"re(\b(?:src|href)\s*=\s*"([^"]*)")re");
    // Read from the staged copy, so pictures named by the stylesheet are checked along with those
    // named by the page.
    const QString css = QString::fromUtf8(files::read(stager.targetFolder() + "/kelvo.css"));
    // Quotes around the name are optional and are left out of the capture: url("blue1.png") and
    // url(blue1.png) both give blue1.png.
    const QRegularExpression cssReference(R"re(url\(\s*['"]?([^'")]+))re");
    QStringList references;
    for (const auto& match : reference.globalMatch(html))
        references << match.captured(1);
    for (const auto& match : cssReference.globalMatch(css))
        references << match.captured(1);
    for (const QString& target : std::as_const(references)) {
        // An anchor needs an element with exactly that id in double quotes: "#before" looks for
        // id="before". It is not a file, so the remaining checks are skipped.
        if (target.startsWith('#')) {
            const QString id = QStringLiteral("id=\"%1\"").arg(target.mid(1));
            QVERIFY2(html.contains(id), qPrintable("anchor without target: " + target));
            continue;
        }
        // Only a bare file name passes, which rules out subfolders, "../" and anything with a
        // scheme, such as https: or mailto:. This comes before the test for existence, since a
        // path with "../" could lead to a real file outside the folder.
        QVERIFY2(!target.contains('/') && !target.contains('\\') && !target.contains(':'),
                 qPrintable("names something outside the staged folder: " + target));
        // Only this one page was staged, so a link to another page of the set fails here too.
        QVERIFY2(QFile::exists(stager.targetFolder() + '/' + target),
                 qPrintable("not staged: " + target));
    }
    // The name must be the common one. The viewer copies the sheet for the device's density under
    // it, so a page that linked one of the variants directly would find no such file.
    QVERIFY2(references.contains("kelvo.css"), "the stylesheet is not linked");
}

// ---- The threat list -------------------------------------------------------------------------

void ContentTest::threatRowsShowTheirBandAndOpenTheirPage_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("band"); // empty: the standard row look

    // The table is in the order of the list, and the position of an entry becomes its index, so a
    // new threat has to go in at its place. The label is also the expected accessible name and the
    // title of the viewer. The first eleven rows have no band, the last seven do.
    const struct {
        const char* label;
        const char* icon;
        const char* page;
        const char* band;
    } rows[] = {
        {"Thunderstorms and Lightning", "tlIcon", "ThunderLightning", ""},
        {"Tornadoes", "tornIcon", "Tornadoes", ""},
        {"Floods", "floodIcon", "Floods", ""},
        {"Hurricanes/Typhoons", "hurricaneIcon", "HurricanesTyphoons", ""},
        {"Earthquakes", "earthquakeIcon", "Earthquakes", ""},
        {"Tsunamis", "tsunamiIcon", "Tsunamis", ""},
        {"Volcanoes", "volcanoeIcon", "Volcanoes", ""},
        {"Landslides and Mudflows", "landslideIcon", "LandslidesMudflows", ""},
        {"Extreme Heat", "heatIcon", "ExtremeHeat", ""},
        {"Wildfires", "wildfireIcon", "Wildfires", ""},
        {"Winter Storms and Extreme Cold", "winterIcon", "WinterStorms", ""},
        {"Major Accidents", "accidentIcon", "MajorAccidents", "#974102"},
        {"Home Fires", "fireIcon", "HomeFires", "#c15a0e"},
        {"Terrorism", "terrorismIcon", "Terrorism", "#974102"},
        {"Nuclear Explosion", "nuclearYellowIcon", "NuclearExplosion", "#c15a0e"},
        {"Active Shooter", "shooterIcon", "ActiveShooter", "#974102"},
        {"Hazardous Materials Incidents", "hazmatIcon", "HazMat", "#c15a0e"},
        {"Nuclear Power Plants", "nuclearIcon", "Radiological", "#bf2122"},
    };
    int index = 0;
    for (const auto& row : rows) {
        QTest::newRow(row.label) << index << row.label << row.icon << row.page << row.band;
        ++index;
    }
}

void ContentTest::threatRowsShowTheirBandAndOpenTheirPage() {
    QFETCH(int, index);
    QFETCH(QString, label);
    QFETCH(QString, icon);
    QFETCH(QString, page);
    QFETCH(QString, band);

    // Set up by whichever row runs first, so that a single row can also be run by itself. Each row
    // must end back on the list, because the next one starts from there.
    if (!m_list) {
        m_listPlatform = std::make_unique<FakePlatform>(QStringLiteral("AND 13"), 240);
        m_list = std::make_unique<Session>(*m_listPlatform);
        QVERIFY(m_list->start());
        QVERIFY(m_list->openThreatList());
        QCOMPARE(m_list->app.controller()->title(), QStringLiteral("Threats"));
        auto* rows = m_list->app.controller()->property("viewsAC").value<QAbstractItemModel*>();
        QVERIFY(rows);
        QCOMPARE(rows->rowCount(), 18);
    }
    Session& s = *m_list;
    QVERIFY(s.app.waitForScreen("threatsListPage"));
    // Kept to compare by address after the page is left, which tells the same list from a new one
    // that merely looks alike.
    ScreenController* list = s.app.controller();

    QQuickItem* row = s.row(index);
    QVERIFY(row);
    QCOMPARE(row->findChild<QQuickItem*>("threatLabel")->property("text").toString(), label);
    const QUrl picture = row->findChild<QQuickItem*>("threatIcon")->property("source").toUrl();
    QVERIFY2(picture.toString().endsWith("assets/images/threats/" + icon + ".png"),
             qPrintable(picture.toString()));
    QVERIFY2(QFile::exists(picture.toLocalFile()), qPrintable(picture.toString()));
    // What a screen reader is given for the row. It has to be the label alone, without the icon or
    // the band.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(row);
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Name), label);
    QQuickItem* bandItem = row->findChild<QQuickItem*>("band");
    QCOMPARE(bandItem->isVisible(), !band.isEmpty());
    if (!band.isEmpty()) {
        QCOMPARE(bandItem->property("color").value<QColor>(), QColor(band));
        // From one unit left of the row to its right edge, with a hairline grey border.
        QCOMPARE(bandItem->x(), -s.app.frame().unit());
        QCOMPARE(bandItem->x() + bandItem->width(), row->width());
        QCOMPARE(bandItem->property("border").value<QObject*>()->property("color").value<QColor>(),
                 QColor("#999999"));
    }

    // Set up just before the tap, so the pushes of earlier rows are not counted. One tap must push
    // exactly one screen.
    QSignalSpy pushes(&s.app.frame(), &OvriMobile::pushRequested);
    QVERIFY(s.openThreat(index));
    QCOMPARE(pushes.count(), 1);
    ContentViewerController* viewer = s.viewer();
    QCOMPARE(viewer->title(), label);
    QCOMPARE(viewer->screenContext().toString(), page);
    QCOMPARE(s.webView()->property("url").toUrl(),
             QUrl::fromLocalFile(s.tempFolder() + "/" + page + ".html"));
    QVERIFY(QFile::exists(s.tempFolder() + "/" + page + ".html"));
    // The last of the red series, so finding it shows that the series was copied to its end.
    QVERIFY(QFile::exists(s.tempFolder() + "/red8.png"));

    QVERIFY(s.app.tap("backButton"));
    QVERIFY(s.app.waitForScreen("threatsListPage"));
    // The same list, not a rebuilt one, with no row left selected; the folder went with the viewer.
    QCOMPARE(s.app.controller(), list);
    QCOMPARE(s.app.item("viewsList")->property("currentIndex").toInt(), -1);
    QVERIFY(!QDir(s.tempFolder()).exists());
}

void ContentTest::threatListComesBackWhereItWas_data() {
    QTest::addColumn<bool>("backKey"); // else the viewer's back button
    QTest::newRow("back button") << false;
    QTest::newRow("back key") << true;
}

void ContentTest::threatListComesBackWhereItWas() {
    QFETCH(bool, backKey);

    // A session of its own rather than the shared one, since the scroll position must start out
    // untouched by other rows.
    FakePlatform platform(QStringLiteral("AND 13"), 240);
    Session s(platform);
    QVERIFY(s.start());
    QVERIFY(s.openThreatList());
    QQuickItem* list = s.app.item("viewsList");
    QQuickItem* stack = s.app.item("screenStack");
    QVERIFY(list && stack);
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    QTRY_VERIFY(list->property("atYEnd").toBool());
    // A position above 0 shows that the list is longer than the window. If all rows fitted, the
    // comparison at the end would hold whatever the application did.
    const qreal scrolled = list->property("contentY").toReal();
    QVERIFY(scrolled > 0);
    QQuickItem* last = s.row(17);
    QVERIFY(last);
    const QPointF lastAt = last->mapToScene(QPointF(0, 0));

    QVERIFY(s.tapRow(17));
    QVERIFY(s.app.waitForScreen("threatsPageView"));
    // The push has to finish first, so that going back starts from a settled screen and not from
    // the middle of a transition.
    QTRY_VERIFY(!stack->property("busy").toBool());
    if (backKey)
        s.app.pressKey(Qt::Key_Escape);
    else
        QVERIFY(s.app.tap("backButton"));
    QVERIFY(s.app.waitForScreen("threatsListPage"));
    QTRY_VERIFY(!stack->property("busy").toBool());
    s.app.settle();

    // Read before row(17) is asked for again, because that call scrolls the list itself and could
    // hide a lost position. The item found at the beginning is used, so the test also relies on
    // the list having stayed alive under the viewer.
    QCOMPARE(list->property("contentY").toReal(), scrolled);
    QCOMPARE(list->property("currentIndex").toInt(), -1);
    QQuickItem* lastAgain = s.row(17);
    QVERIFY(lastAgain);
    QCOMPARE(lastAgain->mapToScene(QPointF(0, 0)), lastAt);
}

void ContentTest::threatModelStaysOneModel() {
    // The model alone, refilled: every reset keeps to the model rules.
    ThreatListModel model;
    // The tester listens to the model's signals and checks it on every change. In this mode a
    // broken rule counts as a failure of the running test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRows({{"Tornadoes", "tornIcon", {}}, {"Terrorism", "terrorismIcon", "section"}});
    QCOMPARE(model.rowCount(), 2);
    // The row with a section gives its label under SectionRole and an empty string under
    // Section2Role. The row without one has a band colour with alpha 0, so nothing is drawn for
    // it.
    QCOMPARE(model.data(model.index(1), ThreatListModel::SectionRole).toString(), "Terrorism");
    QCOMPARE(model.data(model.index(1), ThreatListModel::Section2Role).toString(), QString());
    QCOMPARE(model.data(model.index(0), ThreatListModel::BandColorRole).value<QColor>().alpha(), 0);
    model.setRows({});
    QCOMPARE(model.rowCount(), 0);

    // The screen's model: the same object after a page was opened and left.
    FakePlatform platform;
    Session s(platform);
    QVERIFY(s.start());
    QVERIFY(s.openThreatList());
    auto* rows = s.app.controller()->property("viewsAC").value<ThreatListModel*>();
    QVERIFY(rows);
    // Attached before the page is opened, so changes that the screen makes to its model while
    // leaving and returning are checked as well.
    QAbstractItemModelTester screenTester(rows,
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(rows->rowCount(), 18);
    // The view must be bound to this very object. If it held another model, the checks on rows
    // would say nothing about what is displayed.
    QCOMPARE(s.app.item("viewsList")->property("model").value<QObject*>(), rows);
    QVERIFY(s.openThreat(3));
    QVERIFY(s.app.tap("backButton"));
    QVERIFY(s.app.waitForScreen("threatsListPage"));
    QCOMPARE(s.app.controller()->property("viewsAC").value<ThreatListModel*>(), rows);
    QCOMPARE(rows->rowCount(), 18);
}

void ContentTest::hubsHelpAndLeftoverFolder_data() {
    QTest::addColumn<QString>("hub");
    QTest::addColumn<bool>("backKey"); // else the home button
    QTest::addColumn<bool>("folderAfter");

    QTest::newRow("threat list, back key removes it") << "threatsListPage" << true << false;
    QTest::newRow("threat list, home button keeps it") << "threatsListPage" << false << true;
    QTest::newRow("hub, back key removes it") << "basicPreparedness" << true << false;
    QTest::newRow("hub, home button keeps it") << "basicPreparedness" << false << true;
}

void ContentTest::hubsHelpAndLeftoverFolder() {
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
    QTRY_VERIFY(s.app.item("popUpTextLabel"));
    QCOMPARE(s.app.item("popUpTextLabel")->property("text").toString(),
             hub == "threatsListPage" ? kThreatHelp : kHubHelp);
    QVERIFY(s.app.tap("closeButton"));
    // The popup and the layer behind it must both be gone, so that the key or tap that follows
    // reaches the hub and not the popup.
    QTRY_VERIFY(!s.app.popups()->helpOpen() && !s.app.item("modalBack"));

    if (backKey)
        s.app.pressKey(Qt::Key_Escape);
    else
        QVERIFY(s.app.tap("homeButton"));
    QVERIFY(s.app.waitForScreen("ovriMobileHomeView"));
    QCOMPARE(QDir(s.tempFolder()).exists(), folderAfter);
}

// ---- The viewer ------------------------------------------------------------------------------

void ContentTest::stylesheetFollowsDensity_data() {
    QTest::addColumn<QString>("system");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QString>("sheet");

    // In these rows the density equals its class. Class 240 uses the sheet that already has the
    // common name; the other two are renamed when they are staged.
    QTest::newRow("class 160") << "AND 13" << 160.0 << "kelvo_sm.css";
    QTest::newRow("class 240") << "AND 13" << 240.0 << "kelvo.css";
    QTest::newRow("class 320") << "AND 13" << 320.0 << "kelvo_lg.css";
}

void ContentTest::stylesheetFollowsDensity() {
    QFETCH(QString, system);
    QFETCH(double, dpi);
    QFETCH(QString, sheet);

    FakePlatform platform(system, dpi);
    Session s(platform);
    QVERIFY(s.start());
    QVERIFY(s.openThreatList());
    QVERIFY(s.openThreat(2));
    // The staged file is called kelvo.css in every case, so only its contents can tell which sheet
    // was chosen.
    QCOMPARE(files::read(s.tempFolder() + "/kelvo.css"),
             files::read(QStringLiteral(OVRI_APP_DIR "/assets/threatPages/") + sheet));
}

void ContentTest::backKeyFollowsHistoryThenLeaves() {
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

void ContentTest::backButtonLeavesWhateverTheHistory() {
    FakePlatform platform;
    Session s(platform);
    QVERIFY(s.start());
    QVERIFY(s.openThreatList());
    QVERIFY(s.openThreat(2));
    // The web view is destroyed along with its screen, at a moment the test does not control.
    // QPointer turns null then, where a plain pointer would be left dangling.
    QPointer<QObject> web = s.webView();
    web->setProperty("canGoBack", true);

    QVERIFY(s.app.tap("backButton"));
    QVERIFY(s.app.waitForScreen("threatsListPage"));
    // Either the view has already gone, or it is still there and was not asked to step back,
    // although it had history.
    QVERIFY(!web || web->property("backSteps").toInt() == 0);
    QVERIFY(!QDir(s.tempFolder()).exists());
    // The home button from a page pops to home and cleans up the same way.
    QVERIFY(s.openThreat(2));
    QVERIFY(s.app.tap("homeButton"));
    QVERIFY(s.app.waitForScreen("ovriMobileHomeView"));
    QVERIFY(!QDir(s.tempFolder()).exists());
}

void ContentTest::webViewFillsTheAreaBelowTheTitleBarAfterResize_data() {
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("navBarHeight"); // device pixels: (72 + 3) x class / 240

    // 75 x 160 / 240 = 50 and 75 x 320 / 240 = 100.
    QTest::newRow("class 160") << 160.0 << 50.0;
    QTest::newRow("class 320") << 320.0 << 100.0;
}

void ContentTest::webViewFillsTheAreaBelowTheTitleBarAfterResize() {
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
    // The bar height is in device pixels while items are laid out in logical units, hence the
    // division. For class 320 with a ratio of 1 the view starts at 100 and is 700 high; with a
    // ratio of 2 it starts at 50 and is 750 high.
    const double ratio = s.app.window()->devicePixelRatio();
    // Measures anew on each call, so QTRY_COMPARE below can repeat it until the layout has caught
    // up with the resize.
    auto rect = [&] { return QRectF(view->mapToScene(QPointF(0, 0)), view->size()); };
    QCOMPARE(rect(), QRectF(0, navBarHeight / ratio, 480, 800 - navBarHeight / ratio));
    // Below the title bar, not over it.
    QQuickItem* titleBar = s.app.item("titleBar");
    QVERIFY(titleBar->mapToScene(QPointF(0, titleBar->height())).y() <= rect().top());

    s.app.resize(800, 480);
    QTRY_COMPARE(rect(), QRectF(0, navBarHeight / ratio, 800, 480 - navBarHeight / ratio));
    QCOMPARE(s.viewer()->navBarHeight(), navBarHeight);
}

void ContentTest::exitItemEndsAtOnceAndDeletesNothing() {
    FakePlatform platform;
    Session s(platform);
    QVERIFY(s.start());
    QVERIFY(s.openThreatList());
    QVERIFY(s.openThreat(2));
    s.app.pressKey(Qt::Key_F10);
    QTRY_VERIFY(s.app.item("exitItem"));
    QVERIFY(s.app.tap("exitItem"));
    // The fake platform only counts the request, so the process runs on and the folder can still
    // be examined. It stays behind, as the leftover that keepsFilesAlreadyPresent and
    // hubsHelpAndLeftoverFolder start from.
    QCOMPARE(platform.exitCount, 1);
    QVERIFY(QDir(s.tempFolder()).exists());
}

void ContentTest::withoutWebViewNothingIsStaged() {
    ContentViewerController::setWebViewSource(kNoWebView);
    FakePlatform platform;
    Session s(platform);
    QVERIFY(s.start());
    QVERIFY(s.openHub());
    QVERIFY(s.app.tap("btn1"));
    QVERIFY(s.app.waitForScreen("basicPrepPageView"));
    // Without a web view the screen still opens, but with this general title in place of the
    // page's own "Getting Informed".
    QCOMPARE(s.app.controller()->title(), QStringLiteral("Basic Prep Web View"));
    QVERIFY(!QDir(s.tempFolder()).exists());
    QVERIFY(!s.app.item("webView"));
    s.app.pressKey(Qt::Key_Escape);
    QVERIFY(s.app.waitForScreen("basicPreparedness"));
}

void ContentTest::iosStagesIntoTheCacheFolder() {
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

void ContentTest::returnToForegroundRestagesARemovedFolder() {
    FakePlatform platform;
    Session s(platform);
    QVERIFY(s.start());
    QVERIFY(s.openThreatList());
    QVERIFY(s.openThreat(2));
    // Remembers the first view without keeping it alive. Should it be destroyed and its memory
    // reused for the next one, a plain pointer could make the new view look like the old.
    QPointer<QObject> first = s.webView();
    platform.returnToForeground();
    QCOMPARE(s.webView(), first.data()); // the folder is there: nothing happens

    // Plays the part of a system that clears the cache folder while the application is in the
    // background.
    QVERIFY(QDir(s.tempFolder()).removeRecursively());
    platform.returnToForeground();
    // The files must be back as soon as the call returns, whereas the new view may take a little
    // longer and is waited for. It has to be a new object that loads the page again from the
    // restored folder.
    QVERIFY(QFile::exists(s.tempFolder() + "/Floods.html"));
    QTRY_VERIFY(s.webView() && s.webView() != first.data());
    QCOMPARE(s.webView()->property("url").toUrl(),
             QUrl::fromLocalFile(s.tempFolder() + "/Floods.html"));
}

// ---- The basic-preparedness hub --------------------------------------------------------------

void ContentTest::hubButtonsOpenTheirPages_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("page");

    // The title shown and the name of the page file are separate texts and need not resemble each
    // other, as with "Sheltering" and FindingShelter.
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

void ContentTest::hubButtonsOpenTheirPages() {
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
    QTRY_VERIFY(s.webView());
    QCOMPARE(s.app.controller()->title(), title);
    QCOMPARE(s.webView()->property("url").toUrl(),
             QUrl::fromLocalFile(s.tempFolder() + "/" + page + ".html"));
    // The last rust icon shows that the common series was copied to its end, and the empty match
    // on red* that the hub's pages are staged without the threat-only series.
    QVERIFY(QFile::exists(s.tempFolder() + "/rust8.png"));
    QVERIFY(QDir(s.tempFolder()).entryList({"red*"}).isEmpty());

    s.app.pressKey(Qt::Key_Escape);
    QVERIFY(s.app.waitForScreen("basicPreparedness"));
    QVERIFY(!QDir(s.tempFolder()).exists());
}

void ContentTest::screenshots_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QSize>("size");
    for (const char* screen : {"threatsListPage", "basicPreparedness"}) {
        QTest::addRow("%s portrait", screen) << screen << QSize(480, 800);
        QTest::addRow("%s landscape", screen) << screen << QSize(800, 480);
    }
}

void ContentTest::screenshots() {
    QFETCH(QString, screen);
    QFETCH(QSize, size);

    FakePlatform platform(QStringLiteral("AND 13"), 240);
    Session s(platform);
    QVERIFY(s.start());
    QVERIFY(screen == "threatsListPage" ? s.openThreatList() : s.openHub());
    // Resized before the list is scrolled, because the height of the window decides which rows end
    // up in view.
    s.app.resize(size.width(), size.height());
    // The banded rows are at the end of the list.
    if (screen == "threatsListPage")
        QVERIFY(s.row(17));
    // The screen has followed the new size before it is grabbed.
    QTRY_COMPARE(s.app.item("titleBar")->width(), double(size.width()));
    // The file name carries screen and size, for example threatsListPage-480x800.png, so the four
    // rows do not overwrite one another.
    QVERIFY(s.app.screenshot(screenshotPath(
        QStringLiteral("%1-%2x%3").arg(screen).arg(size.width()).arg(size.height()))));
}

// Supplies main with an application object and runs the slots. The class is declared in this
// source file, so its moc output has to be included after it.
QTEST_MAIN(ContentTest)
#include "tst_content.moc"
