#include "views/frame/PopupHost.h"

PopupHost::PopupHost(QObject* parent) : QObject(parent) {}

void PopupHost::askToConfirm(const QString& text, ConfirmedOperation operation) {
    m_popUpText = text;
    showAlert_clickHandler(std::move(operation));
}

void PopupHost::showAlert_clickHandler(ConfirmedOperation operation) {
    m_operation = std::move(operation);
    m_confirmText = m_popUpText;
    m_confirmOpen = true;
    emit changed();
}

void PopupHost::helpAlert_clickHandler(const QString& text) {
    m_popUpText = text;
    showHelpAlert_clickHandler();
}

void PopupHost::showHelpAlert_clickHandler() {
    m_helpText = m_popUpText;
    m_helpOpen = true;
    emit changed();
}

void PopupHost::ackAlert_callHandler(const QString& text) {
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
    // The operation is kept until the next confirmation is opened; it runs from a copy, since
    // it may itself open the next confirmation.
    if (commit && m_operation.run) {
        const ConfirmedOperation operation = m_operation;
        operation.run();
    }
}

void PopupHost::alertPopUp_offClickHandler() {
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

void PopupHost::closeAll() {
    if (m_ackOpen) {
        m_ackOpen = false;
        emit changed();
    }
    closeConfirmAndHelp();
}

void PopupHost::closeConfirmAndHelp() {
    if (!m_confirmOpen && !m_helpOpen)
        return;
    m_confirmOpen = false;
    m_helpOpen = false;
    emit changed();
}
