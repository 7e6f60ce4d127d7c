// A user database written by someone else, full of values that look like HTML: every list and
// the detail pane show them as the characters stored, and nothing is fetched from anywhere.
#include "../support/AppHarness.h"
#include "../support/FakePlatform.h"
#include "views/lists/RecordListController.h"
#include "views/lists/RecordListModel.h"

#include <QFile>
#include <QFontMetricsF>
#include <QHostAddress>
#include <QQuickItem>
#include <QTcpServer>
#include <QtQml/qqmlextensionplugin.h>
#include <SQLiteCpp/SQLiteCpp.h>

#include <array>

Q_IMPORT_QML_PLUGIN(OvriPlugin)

namespace {
// What a typed value looks like when it is drawn as HTML: bold, with no tags.
const auto kTyped = QStringLiteral("<b>Mom</b>");

struct HostileTable {
    const char* screen;
    const char* table;
    // The picture column's value, when the table has one (it must name a shipped picture).
    const char* picture;
    int textColumns;
};

const auto kTables = std::to_array<HostileTable>({
    {"numberResources", "keynum", "assets//images/phone.png", 2},
    {"webResources", "keyweb", "assets//images/star.png", 2},
    {"checklist", "checklist", "assets//images/boxUncheckedMy.png", 2},
    {"familyPlanMemberInfo", "fpmembers", nullptr, 4},
    {"familyPlanInsurancePolicies", "fpinsurancepolicies", nullptr, 3},
    {"familyPlanMeetingPlaces", "fpmeetingplaces", nullptr, 3},
    {"familyPlanLocalNumbers", "fplocalnumbers", "assets//images/phone.png", 2},
    {"familyPlanFamilyLocations", "fplocations", nullptr, 4},
    {"familyPlanUtilities", "fputilities", nullptr, 2},
});

// A remote picture, then a local one (which must not be opened around the picture check), then
// what a person might type.
QString hostileValue(quint16 port, const char* table) {
    return QStringLiteral("<img src=\"http://127.0.0.1:%1/%2.png\"><img src=\"%3\">%4")
        .arg(port)
        .arg(QLatin1String(table), QStringLiteral(OVRI_APP_DIR "/assets/images/phone.png"), kTyped);
}

void writeHostileRows(const QString& database, quint16 port) {
    SQLite::Database db(database.toStdString(), SQLite::OPEN_READWRITE);
    for (const HostileTable& t : kTables) {
        const int columns = t.textColumns + (t.picture ? 1 : 0);
        QString sql = QStringLiteral("INSERT INTO %1 VALUES (?").arg(QLatin1String(t.table));
        for (int i = 1; i < columns; ++i)
            sql += QStringLiteral(", ?");
        SQLite::Statement insert(db, (sql + QLatin1Char(')')).toStdString());
        for (int i = 1; i <= t.textColumns; ++i)
            insert.bind(i, hostileValue(port, t.table).toStdString());
        if (t.picture)
            insert.bind(columns, t.picture);
        insert.exec();
    }
}

// Every text item in the window that shows a hostile value.
QList<QQuickItem*> hostileTexts(QQuickItem* root) {
    QList<QQuickItem*> found;
    if (!root->isVisible())
        return found;
    if (root->inherits("QQuickText") && root->property("text").toString().contains(kTyped))
        found.append(root);
    for (QQuickItem* child : root->childItems())
        found += hostileTexts(child);
    return found;
}
} // namespace

class HostileValuesTest : public QObject {
    Q_OBJECT
private slots:
    void everyScreenShowsTheCharactersAndFetchesNothing();
};

void HostileValuesTest::everyScreenShowsTheCharactersAndFetchesNothing() {
    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress::LocalHost));
    FakePlatform platform;
    const QString database = platform.privateFolder() + "/kelvoApp.db";
    QVERIFY(QFile::copy(QStringLiteral(OVRI_APP_DIR "/assets/database/kelvoApp.db"), database));
    QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
    writeHostileRows(database, listener.serverPort());

    AppHarness app(platform);
    QVERIFY(app.startPastSplash());
    for (const HostileTable& t : kTables) {
        const QString screen = QString::fromLatin1(t.screen);
        app.frame().slideView(screen);
        QVERIFY(app.waitForScreen(screen));
        if (app.popups()->ackOpen())
            QVERIFY(app.tap("ackCloseButton"));
        auto* list = qobject_cast<RecordListController*>(app.controller());
        QVERIFY(list);
        int row = -1;
        for (int i = 0; i < list->model()->rowCount() && row < 0; ++i)
            if (list->model()->data(list->model()->index(i), Qt::UserRole).toString().contains(kTyped))
                row = i;
        QVERIFY2(row >= 0, t.screen);
        // Rows written by another program stay where they were put: at the end.
        QQuickItem* view = app.item(QStringLiteral("l"));
        QVERIFY2(view, t.screen);
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0));
        if (screen.startsWith(QLatin1String("familyPlan")))
            list->rowTapped(row); // the detail pane shows every column
        app.settle();
        app.settle();
        const QList<QQuickItem*> texts = hostileTexts(app.window()->contentItem());
        QVERIFY2(!texts.isEmpty(), t.screen);
        for (QQuickItem* text : texts) {
            // Drawn as HTML, the tags take no room and only "Mom" is left.
            const QFontMetricsF metrics(text->property("font").value<QFont>());
            QVERIFY2(text->property("contentWidth").toReal() >= metrics.horizontalAdvance(kTyped),
                     t.screen);
        }
        // A fetch of the remote picture would have connected by now.
        QVERIFY2(!ovri::testing::waitFor([&] { return listener.hasPendingConnections(); }, 300),
                 t.screen);
        app.frame().slideViewHome();
        QVERIFY(app.waitForScreen(QStringLiteral("ovriMobileHomeView")));
    }
}

QTEST_MAIN(HostileValuesTest)
#include "tst_hostileValues.moc"
