// The three list screens in a real window: screenshots in view and edit state, portrait and
// landscape, saved into the build folder for a person to look at.
#include "../../support/AppHarness.h"
#include "../../support/FakePlatform.h"
#include "views/RecordListController.h"

#include <QDir>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OvriPlugin)

class ListWindowTest : public QObject {
    Q_OBJECT
private slots:
    void screens_data();
    void screens();
};

void ListWindowTest::screens_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("numbers") << "numberResources";
    QTest::newRow("websites") << "webResources";
    QTest::newRow("checklist") << "checklist";
}

void ListWindowTest::screens()
{
    QFETCH(QString, screen);
    FakePlatform platform;
    AppHarness app(platform);
    QVERIFY(app.startPastSplash());
    app.frame().slideView(screen);
    QVERIFY(app.waitForScreen(screen));
    auto* list = qobject_cast<RecordListController*>(app.controller());
    QVERIFY(list);
    const QString folder = QStringLiteral(OVRI_BUILD_DIR "/screenshots");
    QDir().mkpath(folder);
    for (const QSize size : {QSize(480, 800), QSize(800, 480)}) {
        const QString orientation = size.width() < size.height() ? "portrait" : "landscape";
        app.resize(size.width(), size.height());
        list->doneClick();
        QTRY_VERIFY(!app.item("entryPanel"));
        QVERIFY(app.screenshot(QStringLiteral("%1/%2-view-%3.png").arg(folder, screen, orientation)));
        list->editContent_changeStatesClick();
        list->setD(screen == QLatin1String("webResources") ? "www.example.org" : "555-1234");
        list->setG("Typed name");
        QTRY_VERIFY(app.item("entryPanel"));
        QVERIFY(app.screenshot(QStringLiteral("%1/%2-edit-%3.png").arg(folder, screen, orientation)));
        list->setD({});
        list->setG({});
    }
}

QTEST_MAIN(ListWindowTest)
#include "tst_listWindow.moc"
