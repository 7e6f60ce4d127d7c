#include "ApplicationShell.h"
#include "platform/QtPlatform.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>
#include <cstring>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(OvriPlugin)

namespace {
// The start-up benchmark passes a pipe in OVRI_STARTUP_REPORT_FD and times the milestones
// written to it as lines ("frame", "ready", "shown"); a normal start has no such variable.
void reportStartupMilestones(const ApplicationShell& shell) {
    const QByteArray fd = qgetenv("OVRI_STARTUP_REPORT_FD");
    if (fd.isEmpty())
        return;
    const int pipe = fd.toInt();
    auto write = [pipe](const char* line) { (void)::write(pipe, line, std::strlen(line)); };
    QObject::connect(&shell, &ApplicationShell::firstFrameShown, [write] { write("frame\n"); });
    QObject::connect(&shell, &ApplicationShell::homeReady, [write] { write("ready\n"); });
    QObject::connect(&shell, &ApplicationShell::homeShown, [write] { write("shown\n"); });
}
} // namespace

int main(int argc, char* argv[]) {
    ApplicationShell::forbidCoreDumps();
    ApplicationShell::prepareProcess();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("kelvoApp"));
    QGuiApplication::setOrganizationName(QStringLiteral("kelvo"));

    QtPlatform platform(QCoreApplication::applicationDirPath());
    ApplicationShell shell(platform);
    reportStartupMilestones(shell);
    if (!shell.start())
        return 1;
    return QGuiApplication::exec();
}
