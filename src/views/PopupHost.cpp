#include "views/PopupHost.h"

#include <QMetaObject>

PopupHost::PopupHost(QObject* screen) : QObject(screen), m_screen(screen) {}

void PopupHost::deleteAlert_clickHandler(const QVariant& tap, const QString& text,
                                         const QString& operation) {
    m_pubEvent = tap;
    m_popUpText = text;
    showAlert_clickHandler(operation);
}

void PopupHost::showAlert_clickHandler(const QString& operation) {
    m_popUpFunction = operation;
    m_confirmText = m_popUpText;
    m_confirmOpen = true;
    emit changed();
}

void PopupHost::helpAlert_clickHandler(const QVariant& /*tap*/, const QString& text) {
    m_popUpText = text;
    showHelpAlert_clickHandler();
}

void PopupHost::showHelpAlert_clickHandler() {
    m_helpText = m_popUpText;
    m_helpOpen = true;
    emit changed();
}

void PopupHost::ackAlert_callHandler(const QVariant& tap, const QString& text) {
    m_pubEvent = tap;
    m_popUpText = text;
    showAckAlert_callHandler();
}

void PopupHost::showAckAlert_callHandler() {
    m_ackText = m_popUpText;
    m_ackOpen = true;
    emit changed();
}

void PopupHost::alertPopUp_closeHandler(bool commit) {
    // Only the confirm popup reports a commit, so only a confirmation ever runs an operation.
    // popUpFunction keeps its value until the next confirmation is opened.
    if (commit && m_screen && !m_popUpFunction.isEmpty()) {
        const QByteArray name = m_popUpFunction.toUtf8();
        QMetaObject::invokeMethod(m_screen, name.constData(), Q_ARG(QVariant, m_pubEvent));
    }
    emit popupClosed();
}

void PopupHost::alertPopUp_offClickHandler(const QVariant& /*tap*/) {
    closeConfirmAndHelp();
}

void PopupHost::confirmClosed(bool commit) {
    reportClosed(m_confirmOpen, commit);
}

void PopupHost::helpClosed() {
    reportClosed(m_helpOpen, false);
}

void PopupHost::ackClosed() {
    reportClosed(m_ackOpen, false);
}

void PopupHost::reportClosed(bool& open, bool commit) {
    if (!open)
        return;
    open = false;
    emit changed();
    alertPopUp_closeHandler(commit);
}

void PopupHost::closeConfirmAndHelp() {
    if (!m_confirmOpen && !m_helpOpen)
        return;
    m_confirmOpen = false;
    m_helpOpen = false;
    emit changed();
}
