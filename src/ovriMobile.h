#pragma once

#include "store/StoreFiles.h"
#include "views/frame/ScreenController.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Platform;
class ScreenController;

// The application frame: owns the logical screen stack, the density and design-unit scale,
// the options-menu flag and the two global hardware-key rules. QML's StackView in Main.qml
// carries out the stack changes that the frame asks for.
class OvriMobile : public QObject {
    Q_OBJECT
    Q_PROPERTY(int densityClass READ densityClass CONSTANT)
    Q_PROPERTY(double scaleRatio READ scaleRatio CONSTANT)
    Q_PROPERTY(double unit READ unit NOTIFY unitChanged)
    Q_PROPERTY(bool isAndroid READ isAndroid CONSTANT)
    Q_PROPERTY(bool isIOS READ isIOS CONSTANT)
    Q_PROPERTY(bool optionsMenuOpen READ optionsMenuOpen WRITE setOptionsMenuOpen NOTIFY
                   optionsMenuOpenChanged)
    Q_PROPERTY(QString activeScreen READ activeScreen NOTIFY activeScreenChanged)
    Q_PROPERTY(QString applicationFolderUrl READ applicationFolderUrl CONSTANT)
    Q_PROPERTY(double titleBarHeight READ titleBarHeight CONSTANT)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)

public:
    // Home screen, bottom of every stack.
    static constexpr auto kHomeScreen = "ovriMobileHomeView";
    // Design density: every size in the screens is given in units at this density.
    static constexpr double kDesignDpi = 240.0;
    // Height of every title bar, in design units.
    static constexpr double kTitleBarHeight = 72.0;

    OvriMobile(Platform& platform, store::StoreFiles files, QObject* parent = nullptr);
    ~OvriMobile() override;

    [[nodiscard]] int densityClass() const { return m_densityClass; }
    [[nodiscard]] double scaleRatio() const;
    [[nodiscard]] double unit() const;
    [[nodiscard]] bool isAndroid() const { return m_isAndroid; }
    [[nodiscard]] bool isIOS() const { return m_isIOS; }
    [[nodiscard]] bool optionsMenuOpen() const { return m_optionsMenuOpen; }
    void setOptionsMenuOpen(bool open);
    void toggleOptionsMenu() { setOptionsMenuOpen(!m_optionsMenuOpen); }
    [[nodiscard]] QString activeScreen() const;
    [[nodiscard]] QString applicationFolderUrl() const;
    // The file of a list row's stored picture path, or empty for a path the application never
    // writes (a loaded file may hold anything; only our own pictures are ever opened).
    Q_INVOKABLE QString rowPictureUrl(const QString& path) const;
    [[nodiscard]] double titleBarHeight() const { return kTitleBarHeight; }
    [[nodiscard]] QString versionText() const;
    [[nodiscard]] Platform& platform() const { return m_platform; }
    [[nodiscard]] const store::StoreFiles& storeFiles() const { return m_files; }

    // The window's device-pixel ratio, from Main.qml; turns design units into logical pixels.
    Q_INVOKABLE void setDevicePixelRatio(double ratio);
    // The usable window area in device pixels, from Main.qml.
    Q_INVOKABLE void setUsableArea(double widthPx, double heightPx);
    [[nodiscard]] double usableWidth() const { return m_usableWidth; }
    [[nodiscard]] double usableHeight() const { return m_usableHeight; }

    // Navigation, each a 500 ms cross-fade carried out by the StackView.
    Q_INVOKABLE void slideView(const QString& screen, const QVariant& data = {},
                               const QVariant& context = {});
    Q_INVOKABLE void slideViewBack();
    Q_INVOKABLE void slideViewHome();

    // Key events; both return whether the key is one of the two hardware keys. The press goes
    // to the active screen (or the one being entered); its release runs the global rule only
    // when the screen did not handle the press, so a press is acted on once however long held.
    Q_INVOKABLE bool keyPressed(int key);
    Q_INVOKABLE bool keyReleased(int key);

    // Screens report their lifecycle so the frame knows the active one and where keys go.
    void screenCreated(ScreenController* screen);
    void screenActivated(ScreenController* screen);
    // Also when the screen is destroyed.
    void screenDeactivated(ScreenController* screen);
    [[nodiscard]] ScreenController* activeController() const { return m_active; }

    // Every screen name the frame can push, and the QML file of one (empty for an unknown name).
    [[nodiscard]] static const QStringList& screenNames();
    [[nodiscard]] static QString urlOf(const QString& screen);

    // Deletes the private "threatPages" folder with everything in it, if it exists.
    void removeTemporaryContent() const;

    // Runs the start-up's one version check of the user database.
    Q_INVOKABLE void startupCompleted();

signals:
    void unitChanged();
    void optionsMenuOpenChanged();
    void activeScreenChanged();
    // Asks the StackView to show `entries` ([url, properties, url, properties, ...]) as the whole
    // stack: only the top one is created; the lower ones are made afresh when popped back to.
    void replaceStackRequested(const QVariantList& entries);
    // Asks the StackView to push one screen, keeping the current one alive under it.
    void pushRequested(const QString& url, const QVariantMap& properties);
    void popRequested();
    void popToHomeRequested();
    // The start-up's version check has run.
    void versionChecked();
    // The usable window area changed (a turn of the device, a resized window).
    void usableAreaChanged();

private:
    struct Entry {
        QString screen;
        QVariant data;
        QVariant context;
    };
    [[nodiscard]] static QVariantMap propertiesOf(const Entry& entry);
    // The screen that takes key presses: the active one, or the one being entered.
    [[nodiscard]] ScreenController* keyTarget() const;
    void applyBackRule();

    Platform& m_platform;
    store::StoreFiles m_files;
    int m_densityClass;
    bool m_isAndroid;
    bool m_isIOS;
    double m_devicePixelRatio = 1.0;
    double m_usableWidth = 0;
    double m_usableHeight = 0;
    bool m_optionsMenuOpen = false;
    bool m_steppingBack = false;
    bool m_versionChecked = false;
    QList<Entry> m_stack;
    QPointer<ScreenController> m_active;
    QPointer<ScreenController> m_entering;
    // Hardware keys pressed and not yet released, and which of them their screen handled.
    QSet<int> m_pressedKeys;
    QSet<int> m_handledKeys;
};
