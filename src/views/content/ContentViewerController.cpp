#include "views/content/ContentViewerController.h"

#include "ovriMobile.h"
#include "platform/Platform.h"
#include "rules/StylesheetChoice.h"
#include "views/content/ContentStager.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {
const QByteArray kRealWebView = QByteArrayLiteral("import QtWebView\nWebView {}\n");

QByteArray& webViewSource() {
    static QByteArray source = kRealWebView;
    return source;
}
} // namespace

ContentViewerController::ContentViewerController(QObject* parent) : ScreenController(parent) {
    m_resizeTimer.setSingleShot(true);
    m_resizeTimer.setInterval(kResizeDelayMs);
    connect(&m_resizeTimer, &QTimer::timeout, this,
            &ContentViewerController::delayChangeOrientation);
    addMenuItem(tr("Exit"), QStringLiteral("exitItem"), [this] { exitApplication(); });
}

ContentViewerController::~ContentViewerController() = default;

void ContentViewerController::setWebViewSource(const QByteArray& qml) {
    webViewSource() = qml.isEmpty() ? kRealWebView : qml;
}

QString ContentViewerController::tempStoragePath() const {
    return m_stager ? m_stager->targetFolder() : QString();
}

double ContentViewerController::scaleRatio() const {
    return frame().scaleRatio();
}

QRectF ContentViewerController::webViewRect() const {
    return {0, m_navBarHeight, m_visibleWidth, qMax(0.0, m_visibleHeight - m_navBarHeight)};
}

QQmlComponent* ContentViewerController::webViewComponent() const {
    return m_webViewShown ? m_webViewComponent.get() : nullptr;
}

void ContentViewerController::onCreated() {
    const Platform& platform = frame().platform();
    // iOS may purge its cache folder; that is where it wants temporary files to live.
    const QString base = frame().isIOS() ? platform.cacheFolder() : platform.privateFolder();
    m_stager = std::make_unique<ContentStager>(platform.applicationFolder(),
                                               base + QLatin1Char('/') +
                                                   QLatin1String(ContentStager::kFolderName));
    emit stagingChanged();
    m_listening = true;
    readVisibleArea();
    m_navBarHeight = (OvriMobile::kTitleBarHeight + 3) * scaleRatio();
    emit placementChanged();
    if (!webViewAvailable())
        return;
    showPage();
}

void ContentViewerController::onActivated() {
    restageIfFolderWasRemoved();
}

void ContentViewerController::returnView() {
    restageIfFolderWasRemoved();
}

void ContentViewerController::restageIfFolderWasRemoved() {
    if (!m_stager || m_stager->exists())
        return;
    m_listening = true;
    if (m_webViewComponent)
        showPage();
}

bool ContentViewerController::webViewAvailable() {
    QQmlEngine* engine = qmlEngine(this);
    if (!engine)
        return false;
    auto component = std::make_unique<QQmlComponent>(engine);
    component->setData(webViewSource(),
                       QUrl(QStringLiteral("qrc:/Ovri/views/content/ContentWebView.qml")));
    if (!component->isReady())
        return false;
    m_webViewComponent = std::move(component);
    return true;
}

void ContentViewerController::showPage() {
    setTitle(screenData().toString());
    // "Floods#during" opens the page at that section (a search result).
    const QString target = screenContext().toString();
    const QString pageName = target.section(QLatin1Char('#'), 0, 0);
    const QString anchor = target.section(QLatin1Char('#'), 1);
    const std::string_view sheet = rules::stylesheetFor(frame().densityClass(), m_textStep);
    m_stager->stage(
        {pageName,
         QString::fromStdString(m_nightPages ? rules::nightStylesheet(sheet) : std::string(sheet)),
         m_redIcons});
    m_initialUrl = m_stager->pageUrl(pageName);
    if (!anchor.isEmpty())
        m_initialUrl += QLatin1Char('#') + anchor;
    emit stagingChanged();
    // A new web view each time: the loader drops an old one before it makes this one.
    disposeWebView();
    m_webViewShown = true;
    emit webViewChanged();
}

void ContentViewerController::attachWebView(QObject* view) {
    m_webView = view;
    if (view)
        view->setProperty("url", QUrl(m_initialUrl));
}

void ContentViewerController::webViewFailed() {
    m_webView = nullptr;
    m_webViewShown = false;
    emit webViewChanged();
}

void ContentViewerController::disposeWebView() {
    m_webView = nullptr;
    if (!m_webViewShown)
        return;
    m_webViewShown = false;
    emit webViewChanged();
}

void ContentViewerController::readVisibleArea() {
    m_visibleWidth = frame().usableWidth();
    m_visibleHeight = frame().usableHeight();
}

void ContentViewerController::onStageResize() {
    if (m_listening)
        m_resizeTimer.start();
}

void ContentViewerController::delayChangeOrientation() {
    if (!m_listening)
        return;
    readVisibleArea();
    emit placementChanged();
}

bool ContentViewerController::keyDown(Key key) {
    if (key != Key::Back)
        return false;
    if (m_webView && m_webView->property("canGoBack").toBool())
        QMetaObject::invokeMethod(m_webView, "goBack");
    else
        slideViewBack();
    return true;
}

void ContentViewerController::exitApplication(const QVariant& /*tap*/) {
    frame().platform().exit();
}

void ContentViewerController::leaveView() {
    m_listening = false;
    m_resizeTimer.stop();
    // Without a web view nothing was staged, so there is nothing of this viewer's to delete.
    if (!m_webViewComponent)
        return;
    m_visibleWidth = 0;
    m_visibleHeight = 0;
    emit placementChanged();
    // The web view lets go of the staged files before the folder goes.
    disposeWebView();
    if (m_stager)
        m_stager->remove();
}
