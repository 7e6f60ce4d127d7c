#pragma once

#include "views/content/StagedPageGuard.h"

#include <QWebEngineUrlRequestInterceptor>

// On the desktop, where the content pages are shown by WebEngine: every request a page makes
// (pictures, stylesheets, frames, fetches) is blocked unless the guard admits it, so a page can
// read nothing outside its staged folder and reach no network.
class StagedPageInterceptor : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    [[nodiscard]] StagedPageGuard& guard() { return m_guard; }
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    StagedPageGuard m_guard;
};
