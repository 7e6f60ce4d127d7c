#include "views/frame/HomeController.h"

#include "ovriMobile.h"
#include "platform/Platform.h"
#include "store/DatabaseFiles.h"
#include "views/frame/LogCategories.h"
#include "views/frame/PopupHost.h"

namespace {
constexpr const char* kHelpText = QT_TRANSLATE_NOOP(
    "HomeController",
    "Disasters come in many forms; explosions, hurricanes, tornadoes, and others. Being prepared "
    "can reduce fear, anxiety, and losses that accompany these disasters. Individuals, families, "
    "and communities should know what to do in the event of a fire and where to seek shelter "
    "during a tornado. Knowing what to expect and how to prepare makes any crisis more "
    "manageable. You can save or load user data for transfer to another device or as a backup "
    "for your information entered in this app.");
constexpr const char* kDeleteAllQuestion =
    QT_TRANSLATE_NOOP("HomeController", "THIS WILL DELETE ALL USER DATA!");
constexpr const char* kResetFailed =
    QT_TRANSLATE_NOOP("HomeController", "Please exit the app and try again.");
} // namespace

HomeController::HomeController(QObject* parent) : IconScreenController(parent) {
    setScreenName(QString::fromLatin1(OvriMobile::kHomeScreen));
    setTitle(QStringLiteral("OVRI"));
    setHelpText(tr(kHelpText));
    setGuardNavigation(true);
    addMenuItem(tr("Exit"), QStringLiteral("exitItem"), [this] { handleExit(); });
    addMenuItem(tr("Delete All Data"), QStringLiteral("deleteDataItem"),
                [this] { confirmDeleteAllData(); });
    addMenuItem(tr("Save Data"), QStringLiteral("saveDataItem"),
                [this] { slideViewBrowser(QStringLiteral("saveData")); });
    addMenuItem(tr("Load Data"), QStringLiteral("loadDataItem"),
                [this] { slideViewBrowser(QStringLiteral("loadData")); });
    addMenuItem(tr("Send I'm Safe"), QStringLiteral("sendSafeItem"),
                [this] { slideView(QStringLiteral("safeMessage")); });
}

void HomeController::onCreated() {
    IconScreenController::onCreated();
    // iOS applications are not ended by themselves.
    if (frame().isIOS())
        removeMenuItem(0);
}

bool HomeController::keyDown(Key key) {
    if (key == Key::Back) {
        // As a phone's back key does: an open question or help closes (nothing runs) and the
        // application stays; only with nothing open does the frame's rule leave it.
        if (!popups()->confirmOrHelpOpen())
            return false;
        popups()->closeConfirmAndHelp();
        return true;
    }
    if (!popups()->modalBackVisible())
        frame().toggleOptionsMenu();
    return true;
}

void HomeController::handleExit(const QVariant& /*tap*/) {
    frame().removeTemporaryContent();
    frame().platform().exit();
}

void HomeController::confirmDeleteAllData(const QVariant& tap) {
    popups()->deleteAlert_clickHandler(
        tap, tr(kDeleteAllQuestion),
        {QStringLiteral("masterResetData"), [this](const QVariant& t) { masterResetData(t); }});
}

void HomeController::masterResetData(const QVariant& tap) {
    try {
        if (!store::masterResetData(frame().storeFiles()))
            qCWarning(lcBackup) << "all user data deleted, but the private folder was not flushed";
    } catch (const std::exception& failure) {
        qCWarning(lcBackup) << "cannot delete all user data:" << failure.what();
        popups()->helpAlert_clickHandler(tap, tr(kResetFailed));
    }
}

void HomeController::slideViewBrowser(const QString& data) {
    frame().slideView(QStringLiteral("fileBrowser"), data);
}
