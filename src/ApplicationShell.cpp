#include "ApplicationShell.h"

#include "ovriMobile.h"
#include "platform/Platform.h"
#include "views/OvriMobileSingleton.h"

#include <QDir>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtWebView/QtWebView>
#include <unistd.h>

ApplicationShell::ApplicationShell(Platform& platform, QObject* parent)
    : QObject(parent),
      m_frame(std::make_unique<OvriMobile>(
          platform, store::StoreFiles{platform.privateFolder().toStdString(),
                                      platform.applicationFolder().toStdString()})),
      m_engine(std::make_unique<QQmlApplicationEngine>()) {
    registerFonts(platform.applicationFolder());
    OvriMobileSingleton::s_instance = m_frame.get();
}

ApplicationShell::~ApplicationShell() {
    if (m_window)
        m_window->removeEventFilter(this);
    m_engine.reset();
    OvriMobileSingleton::s_instance = nullptr;
}

void ApplicationShell::registerFonts(const QString& applicationFolder) {
    const QDir fonts(applicationFolder + QStringLiteral("/assets/fonts"));
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}

void ApplicationShell::prepareProcess() {
    // Chromium's sandbox cannot start as root (CI runs as root); a normal user keeps it.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
        // The web view must be initialised before the application object exists. On the desktop it
        // is Chromium, which shares OpenGL contexts with Qt Quick's renderer.
#if !defined(Q_OS_ANDROID) && !defined(Q_OS_IOS)
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
#endif
    QtWebView::initialize();
}

bool ApplicationShell::start() {
    // The module is compiled into the application under the resource root.
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    auto ready = std::make_shared<QMetaObject::Connection>();
    *ready = connect(m_frame.get(), &OvriMobile::activeScreenChanged, this, [this, ready] {
        if (m_frame->activeScreen() != QLatin1String(OvriMobile::kHomeScreen))
            return;
        disconnect(*ready);
        emit homeReady();
    });
    m_engine->load(QUrl(QStringLiteral("qrc:/Ovri/Main.qml")));
    if (m_engine->rootObjects().isEmpty())
        return false;
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().constFirst());
    if (!m_window)
        return false;
    // Hardware keys reach the frame whatever has the focus, a popup or a text field included.
    m_window->installEventFilter(this);
    connect(m_window, &QWindow::widthChanged, this, &ApplicationShell::reportUsableArea);
    connect(m_window, &QWindow::heightChanged, this, &ApplicationShell::reportUsableArea);
    connect(m_window, &QWindow::screenChanged, this, &ApplicationShell::reportUsableArea);
    reportUsableArea();
    watchStartupMilestones();
    // Start-up has completed once the frame and the home screen exist: check the database then.
    QTimer::singleShot(0, m_frame.get(), &OvriMobile::startupCompleted);
    return true;
}

void ApplicationShell::watchStartupMilestones() {
    // frameSwapped comes from the render thread; the queued connection brings it to this one.
    auto first = std::make_shared<QMetaObject::Connection>();
    *first = connect(
        m_window, &QQuickWindow::frameSwapped, this,
        [this, first] {
            disconnect(*first);
            emit firstFrameShown();
        },
        Qt::QueuedConnection);
    if (QObject* splash = m_window->findChild<QObject*>(QStringLiteral("splash")))
        connect(splash, SIGNAL(leaving()), this, SIGNAL(homeShown()));
}

void ApplicationShell::reportUsableArea() {
    const double ratio = m_window->devicePixelRatio();
    m_frame->setDevicePixelRatio(ratio);
    m_frame->setUsableArea(m_window->width() * ratio, m_window->height() * ratio);
}

bool ApplicationShell::eventFilter(QObject* watched, QEvent* event) {
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (watched == m_window && keyEvent && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        if (event->type() == QEvent::KeyPress)
            return m_frame->keyPressed(static_cast<QKeyEvent*>(event)->key());
        if (event->type() == QEvent::KeyRelease)
            return m_frame->keyReleased(static_cast<QKeyEvent*>(event)->key());
    }
    return QObject::eventFilter(watched, event);
}
