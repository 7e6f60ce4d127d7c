#include "ovriMobile.h"

#include "platform/Platform.h"
#include "rules/DeviceDensity.h"
#include "store/DatabaseFiles.h"
#include "store/PicturePaths.h"
#include "store/VersionCheck.h"
#include "views/frame/LogCategories.h"
#include "views/frame/ScreenController.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QUrl>
#include <utility>

namespace {
// Every screen the frame can show, and the subsystem folder of its view.
constexpr std::pair<const char*, const char*> kScreenFolders[] = {
    {"ovriMobileHomeView", "frame"},
    {"infoPage", "frame"},
    {"numberResources", "lists"},
    {"webResources", "lists"},
    {"checklist", "lists"},
    {"familyPlan", "familyPlan"},
    {"familyPlanContacts", "familyPlan"},
    {"safeMessage", "familyPlan"},
    {"familyPlanMeetingPlaces", "familyPlan"},
    {"familyPlanMemberInfo", "familyPlan"},
    {"familyPlanLocalNumbers", "familyPlan"},
    {"familyPlanFamilyLocations", "familyPlan"},
    {"familyPlanInsurancePolicies", "familyPlan"},
    {"familyPlanUtilities", "familyPlan"},
    {"threatsListPage", "content"},
    {"threatsPageView", "content"},
    {"basicPreparedness", "content"},
    {"basicPrepPageView", "content"},
    {"fileBrowser", "backup"},
    {"searchView", "search"},
    {"settingsView", "settings"},
};

// The one screen that stays alive while a screen is pushed over it.
const QString kKeptAliveScreen = QStringLiteral("threatsListPage");

bool isBackKey(int key) {
    return key == Qt::Key_Back || key == Qt::Key_Escape;
}
bool isMenuKey(int key) {
    return key == Qt::Key_Menu || key == Qt::Key_F10;
}
} // namespace

OvriMobile::OvriMobile(Platform& platform, store::StoreFiles files, QObject* parent)
    : QObject(parent), m_platform(platform), m_files(std::move(files)) {
    const std::string version = platform.runtimeVersionText().toStdString();
    m_isAndroid = rules::isAndroid(version);
    m_isIOS = rules::isIOS(version);
    // The class is fixed for the run: the density of a phone's screen does not change.
    m_densityClass = rules::densityClass(platform.physicalDpi(), m_isAndroid);
    m_stack.append({QString::fromLatin1(kHomeScreen), {}, {}});
    connect(&platform, &Platform::returnedToForeground, this, [this] {
        if (m_active)
            m_active->returnView();
    });
}

OvriMobile::~OvriMobile() = default;

double OvriMobile::scaleRatio() const {
    return rules::scaleRatio(m_densityClass);
}

double OvriMobile::unit() const {
    // A design unit is class/240 device pixels; Qt Quick sizes are logical pixels, which the
    // window multiplies by its devicePixelRatio to get device pixels, so divide it out here.
    return scaleRatio() / m_devicePixelRatio;
}

void OvriMobile::setOptionsMenuOpen(bool open) {
    if (open == m_optionsMenuOpen)
        return;
    m_optionsMenuOpen = open;
    emit optionsMenuOpenChanged();
}

QString OvriMobile::activeScreen() const {
    return m_active ? m_active->screenName() : QString();
}

QString OvriMobile::applicationFolderUrl() const {
    return QUrl::fromLocalFile(m_platform.applicationFolder()).toString() + QLatin1Char('/');
}

QString OvriMobile::rowPictureUrl(const QString& path) const {
    if (!store::isOwnPicturePath(path.toStdString())) {
        qCWarning(lcViews) << "a list row names a picture that is not the application's own";
        return {};
    }
    return applicationFolderUrl() + path;
}

QString OvriMobile::versionText() const {
    return QStringLiteral(OVRI_VERSION);
}

void OvriMobile::setDevicePixelRatio(double ratio) {
    if (ratio <= 0 || qFuzzyCompare(ratio, m_devicePixelRatio))
        return;
    m_devicePixelRatio = ratio;
    emit unitChanged();
}

void OvriMobile::setUsableArea(double widthPx, double heightPx) {
    if (qFuzzyCompare(widthPx, m_usableWidth) && qFuzzyCompare(heightPx, m_usableHeight))
        return;
    m_usableWidth = widthPx;
    m_usableHeight = heightPx;
    emit usableAreaChanged();
}

const QStringList& OvriMobile::screenNames() {
    static const QStringList names = [] {
        QStringList all;
        for (const auto& [screen, folder] : kScreenFolders)
            all.append(QLatin1String(screen));
        return all;
    }();
    return names;
}

QString OvriMobile::urlOf(const QString& screen) {
    for (const auto& [name, folder] : kScreenFolders) {
        if (screen != QLatin1String(name))
            continue;
        // A screen's QML file is its class name with a capital first letter.
        QString file = screen;
        file[0] = file[0].toUpper();
        return QStringLiteral("qrc:/Ovri/views/%1/%2.qml").arg(QLatin1String(folder), file);
    }
    return {};
}

QVariantMap OvriMobile::propertiesOf(const Entry& entry) {
    return {{QStringLiteral("screenData"), entry.data},
            {QStringLiteral("screenContext"), entry.context}};
}

void OvriMobile::slideView(const QString& screen, const QVariant& data, const QVariant& context) {
    const QString url = urlOf(screen);
    if (url.isEmpty() || !QFile::exists(QLatin1Char(':') + QUrl(url).path())) {
        qCCritical(lcViews) << "no view for the screen" << screen;
        return;
    }
    const bool keepCurrent = m_stack.last().screen == kKeptAliveScreen;
    m_stack.append({screen, data, context});
    m_active = nullptr;
    setOptionsMenuOpen(false);
    if (keepCurrent) {
        emit pushRequested(url, propertiesOf(m_stack.last()));
        return;
    }
    // Every other covered screen is discarded: the whole stack is replaced by entries of which
    // only the top one is created now; StackView makes the lower ones anew when popped back to.
    QVariantList entries;
    for (const Entry& entry : std::as_const(m_stack)) {
        entries.append(urlOf(entry.screen));
        entries.append(propertiesOf(entry));
    }
    emit replaceStackRequested(entries);
}

void OvriMobile::slideViewBack() {
    if (m_stack.size() <= 1) {
        // Back at the first screen leaves the application, as a phone app does.
        m_platform.exit();
        return;
    }
    m_stack.removeLast();
    m_steppingBack = true;
    m_active = nullptr;
    setOptionsMenuOpen(false);
    emit popRequested();
}

void OvriMobile::slideViewHome() {
    if (m_stack.size() <= 1)
        return;
    m_stack.resize(1);
    m_steppingBack = true;
    m_active = nullptr;
    setOptionsMenuOpen(false);
    emit popToHomeRequested();
}

ScreenController* OvriMobile::keyTarget() const {
    return m_active ? m_active.get() : m_entering.get();
}

bool OvriMobile::keyPressed(int key) {
    if (!isBackKey(key) && !isMenuKey(key))
        return false;
    m_pressedKeys.insert(key);
    ScreenController* screen = keyTarget();
    const bool handled = screen && screen->keyDown(isBackKey(key) ? ScreenController::Key::Back
                                                                  : ScreenController::Key::Menu);
    if (handled)
        m_handledKeys.insert(key);
    else
        m_handledKeys.remove(key);
    return true;
}

bool OvriMobile::keyReleased(int key) {
    if (!isBackKey(key) && !isMenuKey(key))
        return false;
    // A release whose press went elsewhere (before the first screen) does nothing.
    if (!m_pressedKeys.remove(key))
        return true;
    const bool handledOnPress = m_handledKeys.remove(key);
    if (isBackKey(key)) {
        // An open menu is closed on every screen, whoever handled the press.
        if (m_optionsMenuOpen)
            setOptionsMenuOpen(false);
        else if (!handledOnPress)
            applyBackRule();
        return true;
    }
    if (!handledOnPress && keyTarget())
        toggleOptionsMenu();
    return true;
}

void OvriMobile::applyBackRule() {
    if (m_steppingBack)
        return;
    if (ScreenController* screen = keyTarget())
        screen->slideViewBack();
}

void OvriMobile::screenCreated(ScreenController* screen) {
    m_entering = screen;
}

void OvriMobile::screenActivated(ScreenController* screen) {
    m_active = screen;
    if (m_entering == screen)
        m_entering = nullptr;
    m_steppingBack = false;
    emit activeScreenChanged();
}

void OvriMobile::screenDeactivated(ScreenController* screen) {
    if (m_entering == screen)
        m_entering = nullptr;
    if (m_active == screen) {
        m_active = nullptr;
        emit activeScreenChanged();
    }
}

void OvriMobile::removeTemporaryContent() const {
    // Pages are staged under the cache folder; earlier versions staged them beside the user
    // database, where a leftover folder is removed too.
    for (const QString& base : {m_platform.cacheFolder(), m_platform.privateFolder()}) {
        QDir folder(base + QStringLiteral("/threatPages"));
        if (folder.exists())
            folder.removeRecursively();
    }
}

void OvriMobile::startupCompleted() {
    if (m_versionChecked)
        return;
    m_versionChecked = true;
    // The check reports nothing to the user: a failure only abandons it, and start-up goes on.
    if (store::versionCheck(m_files) == store::VersionCheckResult::Abandoned)
        qCWarning(lcStore) << "the version check of the user database was abandoned";
    emit versionChecked();
}
