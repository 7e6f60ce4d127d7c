#include "platform/IosPresenter.h"

#include <QGuiApplication>
#include <QWindow>

UIViewController* topIosViewController() {
    QWindow* window = QGuiApplication::focusWindow();
    if (!window && !QGuiApplication::topLevelWindows().isEmpty())
        window = QGuiApplication::topLevelWindows().first();
    if (!window)
        return nil;
    UIView* view = reinterpret_cast<UIView*>(window->winId());
    UIViewController* presenter = view.window.rootViewController;
    while (presenter.presentedViewController)
        presenter = presenter.presentedViewController;
    return presenter;
}
