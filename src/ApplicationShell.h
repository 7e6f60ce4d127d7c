#pragma once

#include <QObject>
#include <QString>
#include <memory>

class OvriMobile;
class Platform;
class QQmlApplicationEngine;
class QQuickWindow;

// Puts the whole application together on a platform: registers the fonts, makes the frame,
// loads Main.qml, routes the window's hardware keys and size to the frame and starts the
// version check once start-up has completed. main() and the whole-application tests share it.
class ApplicationShell : public QObject {
    Q_OBJECT
public:
    explicit ApplicationShell(Platform& platform, QObject* parent = nullptr);
    ~ApplicationShell() override;

    // Sets up what must be in place before the application object exists (the web view's
    // shared OpenGL contexts on the desktop). main() and programs that start the shell call it.
    static void prepareProcess();

    // Loads the user interface; false if Main.qml could not be loaded.
    bool start();

    [[nodiscard]] OvriMobile& frame() const { return *m_frame; }
    [[nodiscard]] QQmlApplicationEngine& engine() const { return *m_engine; }
    [[nodiscard]] QQuickWindow* window() const { return m_window; }

signals:
    // The window has shown its first frame.
    void firstFrameShown();
    // The home screen has been made and is the active screen.
    void homeReady();
    // The splash has left: the home screen is shown and takes taps and keys.
    void homeShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void registerFonts(const QString& applicationFolder);
    void reportUsableArea();
    void watchStartupMilestones();

    std::unique_ptr<OvriMobile> m_frame;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
};
