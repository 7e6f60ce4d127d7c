#pragma once

#include <QObject>
#include <QSizeF>
#include <QString>

class QUrl;

// The device, behind one interface: folders, runtime version text, density, links, the hand-over
// of a finished file, exit and the return to the foreground. Screens never talk to the system
// directly, so tests can stand in for any device.
class Platform : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Writable folder private to the application; holds the user database.
    [[nodiscard]] virtual QString privateFolder() const = 0;
    // The system's cache folder for the application (used on iOS for temporary content).
    [[nodiscard]] virtual QString cacheFolder() const = 0;
    // The user's documents folder, the start of the file browser.
    [[nodiscard]] virtual QString documentsFolder() const = 0;
    // Read-only folder holding the shipped assets ("assets/...").
    [[nodiscard]] virtual QString applicationFolder() const = 0;
    // The runtime's version text; its first three characters name the platform ("AND", "IOS").
    [[nodiscard]] virtual QString runtimeVersionText() const = 0;
    // Physical density of the screen in dots per inch.
    [[nodiscard]] virtual double physicalDpi() const = 0;
    // What became of a link handed to openLink.
    enum class LinkOutcome {
        Opened,   // the system took it
        Refused,  // not a plain http(s) address or tel: number; nothing was launched
        NotOpened // allowed, but the system has nothing that opens it (no phone on a tablet)
    };
    // Opens a "tel:" link or a web address with the system's handler, and only those: every link
    // passes the one link rule here, so that no screen can hand the system anything else.
    LinkOutcome openLink(const QString& link);
    // Hands a finished file to the person: the system viewer on the desktop, the system share
    // sheet on a phone. False when the system took nothing.
    virtual bool shareFile(const QString& path) = 0;
    // Ends the application.
    virtual void exit() = 0;

protected:
    // Hands an allowed link to the system; false when nothing took it.
    virtual bool launch(const QUrl& url) = 0;

signals:
    // The application became active again (after a call, a browser, the device's home button).
    void returnedToForeground();
};
