// SPDX-FileCopyrightText: 2026-2027 The OVRI developers
// SPDX-License-Identifier: Apache-2.0
//
// The names the application gives itself: the family's data folder they decide stays where
// every earlier version kept it, and the window names what the installed desktop file names,
// so that a shell pairs the window with its launcher and icon.
#include "ApplicationShell.h"
#include "platform/QtPlatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The keys of the desktop file's [Desktop Entry] group.
QHash<QString, QString> desktopEntry(const QString& path) {
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'['))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (const qsizetype equals = line.indexOf(u'='); inEntry && equals > 0)
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}
} // namespace

class ApplicationIdentityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The icon theme as the package installs it: the scalable icon in hicolor.
        QVERIFY(m_icons.isValid());
        const QDir hicolor(m_icons.filePath(QStringLiteral("hicolor")));
        QVERIFY(hicolor.mkpath(QStringLiteral("scalable/apps")));
        QFile index(hicolor.filePath(QStringLiteral("index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=Hicolor\nDirectories=scalable/apps\n\n"
                    "[scalable/apps]\nSize=128\nMinSize=8\nMaxSize=512\nType=Scalable\n");
        index.close();
        const QString icon = QFINDTESTDATA("../../packaging/org.ovri.ovriMobile.svg");
        QVERIFY(QFile::copy(icon, hicolor.filePath(QStringLiteral("scalable/apps/") +
                                                    QFileInfo(icon).fileName())));
        QIcon::setThemeSearchPaths({m_icons.path()});
        // The theme a desktop without one of its own falls back to (the offscreen platform names none).
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }

    void init() { ApplicationShell::nameApplication(); }

    void dataFolderStaysWhereItIs() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QByteArray previous = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        const QString folder = QtPlatform(QString()).privateFolder();
        qputenv("XDG_DATA_HOME", previous);
        // Where every installed version has kept "kelvoApp.db": another folder would greet the
        // family with an empty plan and leave theirs behind.
        QCOMPARE(folder, home.path() + QStringLiteral("/kelvo/kelvoApp"));
        QVERIFY(QFileInfo(folder).isDir());
    }

    void windowNamesWhatTheDesktopFileNames() {
        const QString path = QFINDTESTDATA("../../packaging/org.ovri.ovriMobile.desktop");
        QVERIFY2(!path.isEmpty(), "the desktop file was not found");
        const QHash<QString, QString> entry = desktopEntry(path);
        QVERIFY(!entry.isEmpty());
        // The Wayland app id is the desktop file's name.
        QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
                 QFileInfo(path).fileName());
        // X11 shells pair a window with its launcher by the window class, the application name.
        QCOMPARE(entry.value(QStringLiteral("StartupWMClass")), QGuiApplication::applicationName());
        // The window's own icon, which X11 shells show, is the launcher's from the icon theme.
        QVERIFY(!QGuiApplication::windowIcon().isNull());
        QCOMPARE(QGuiApplication::windowIcon().name(), entry.value(QStringLiteral("Icon")));
    }

private:
    QTemporaryDir m_icons;
};

QTEST_MAIN(ApplicationIdentityTest)
#include "tst_applicationIdentity.moc"
