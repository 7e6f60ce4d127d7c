#include "ApplicationShell.h"
#include "platform/QtPlatform.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebView/QtWebView>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(OvriPlugin)

int main(int argc, char* argv[]) {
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
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("kelvoApp"));
    QGuiApplication::setOrganizationName(QStringLiteral("kelvo"));

    QtPlatform platform(QCoreApplication::applicationDirPath());
    ApplicationShell shell(platform);
    if (!shell.start())
        return 1;
    return QGuiApplication::exec();
}
