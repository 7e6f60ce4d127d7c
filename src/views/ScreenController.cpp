/*
 * Gives a screen its shared behaviour: named texts with change signals, a life cycle, navigation
 * and an options menu. The frame drives it through created, activated and deactivated, and each of
 * these updates the stored state before it calls the hook for derived screens. Navigation is
 * passed on to the OvriMobile instance, while notices go through the popup host. Menu items hold
 * the name of an operation, which is looked up on the object only when it is run.
 */
#include "views/ScreenController.h"

#include "ovriMobile.h"
#include "views/PopupHost.h"

#include <QMetaObject>

ScreenController::ScreenController(QObject* parent)
    : QObject(parent), m_popups(new PopupHost(this)) {}

ScreenController::~ScreenController() {
    // The application object may already be gone at shutdown, so it is tested here instead of
    // going through frame(), which dereferences it unchecked.
    if (OvriMobile* app = OvriMobile::instance())
        app->screenDeactivated(this);
}

void ScreenController::setScreenName(const QString& name) {
    if (name == m_screenName)
        return;
    m_screenName = name;
    // "fileBrowser" gives the object name "fileBrowserController".
    setObjectName(name + QStringLiteral("Controller"));
    emit screenNameChanged();
}

void ScreenController::setTitle(const QString& title) {
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}

void ScreenController::setHelpText(const QString& text) {
    if (text == m_helpText)
        return;
    m_helpText = text;
    emit helpTextChanged();
}

void ScreenController::created(const QVariant& data, const QVariant& context) {
    // Both values are stored before onCreated runs, because derived screens read them there.
    m_data = data;
    m_context = context;
    emit createdChanged();
    onCreated();
}

void ScreenController::activated() {
    m_active = true;
    // Rearms leaveView, which deactivated runs once for each activation even if it is called twice
    // in a row.
    m_left = false;
    emit activeChanged();
    frame().screenActivated(this);
    onActivated();
}

void ScreenController::deactivated() {
    const bool wasActive = m_active;
    m_active = false;
    if (wasActive)
        emit activeChanged();
    frame().screenDeactivated(this);
    m_popups->closeConfirmAndHelp();
    if (!m_left) {
        m_left = true;
        leaveView();
    }
}

void ScreenController::slideView(const QString& screen) {
    frame().slideView(screen);
}

void ScreenController::slideViewBack(const QVariant& /*tap*/) {
    frame().slideViewBack();
}

void ScreenController::slideViewHome(const QVariant& /*tap*/) {
    frame().slideViewHome();
}

void ScreenController::runMenuItem(int index) {
    // The menu closes first, so it does so for an index out of range too.
    frame().setOptionsMenuOpen(false);
    if (index < 0 || index >= m_menuItems.size())
        return;
    runOperation(m_menuItems.at(index).toMap().value(QStringLiteral("operation")).toString(), {});
}

void ScreenController::showHelp() {
    m_popups->helpAlert_clickHandler({}, m_helpText);
}

bool ScreenController::keyDown(Key /*key*/) {
    return false;
}

void ScreenController::addMenuItem(const QString& label, const QString& objectName,
                                   const QString& operation) {
    m_menuItems.append(QVariantMap{{QStringLiteral("label"), label},
                                   {QStringLiteral("objectName"), objectName},
                                   {QStringLiteral("operation"), operation}});
    emit menuItemsChanged();
}

void ScreenController::removeMenuItem(int index) {
    // Later items move up by one, so indexes taken before the removal no longer fit them.
    m_menuItems.removeAt(index);
    emit menuItemsChanged();
}

OvriMobile& ScreenController::frame() const {
    return *OvriMobile::instance();
}

void ScreenController::runOperation(const QString& name, const QVariant& tap) {
    const QByteArray method = name.toUtf8();
    // The lookup needs an invokable method or slot with exactly one QVariant parameter. An unknown
    // name runs nothing, and the false result is not passed on.
    QMetaObject::invokeMethod(this, method.constData(), Q_ARG(QVariant, tap));
}
