// The application in a real window (run under xvfb-run): screenshots of the home screen in
// portrait and landscape, saved into the build folder for a person to look at.
#include "../../support/AppHarness.h"
#include "../../support/FakePlatform.h"
#include "views/IconScreenController.h"

#include <QDir>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OvriPlugin)

class HomeWindowTest : public QObject {
    Q_OBJECT
private slots:
    void homeInBothOrientations();
};

void HomeWindowTest::homeInBothOrientations() {
    FakePlatform platform;
    AppHarness app(platform);
    const QString folder = QStringLiteral(OVRI_BUILD_DIR "/screenshots");
    QDir().mkpath(folder);
    QVERIFY(app.start());
    QVERIFY(app.item("splash"));
    QVERIFY(app.screenshot(folder + "/splash-portrait.png"));
    QTRY_VERIFY_WITH_TIMEOUT(!app.item("splash"), 3000);
    auto* home = qobject_cast<IconScreenController*>(app.controller());
    QVERIFY(home);

    QVERIFY(app.screenshot(folder + "/home-portrait.png"));
    app.resize(800, 480);
    QTRY_VERIFY(home->resizeData());
    QVERIFY(app.screenshot(folder + "/home-landscape.png"));
    QVERIFY(app.tap("optionButton"));
    QTRY_VERIFY(app.item("exitItem"));
    QVERIFY(app.screenshot(folder + "/home-landscape-menu.png"));
    app.pressKey(Qt::Key_Escape);
    app.resize(480, 800);
    QTRY_VERIFY(!home->resizeData());
    home->showHelp();
    QTRY_VERIFY(app.isOpen("alertHelpPopUp"));
    QVERIFY(app.screenshot(folder + "/home-portrait-help.png"));
    QVERIFY(app.tap("closeButton"));
    QTRY_VERIFY(!app.isOpen("alertHelpPopUp"));
    QVERIFY(app.tap("infoButton"));
    QVERIFY(app.waitForScreen("infoPage"));
    QVERIFY(app.screenshot(folder + "/info-portrait.png"));
}

QTEST_MAIN(HomeWindowTest)
#include "tst_homeWindow.moc"
