#pragma once

#include "views/frame/ScreenController.h"

// The three icon screens (home, basic preparedness, family plan hub): one layout rule that
// places the logo and the icon group for portrait or landscape, applied on creation and on
// every change of the usable area.
class IconScreenController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool resizeData READ isLandscape NOTIFY layoutChanged)
    Q_PROPERTY(double scaleRatio READ scaleRatio CONSTANT)
    Q_PROPERTY(double logoSize READ logoSize NOTIFY layoutChanged)
    Q_PROPERTY(double logoHalfTop READ logoHalfTop NOTIFY layoutChanged)
    Q_PROPERTY(double iconHalfBottom READ iconHalfBottom NOTIFY layoutChanged)
    Q_PROPERTY(double iconScale READ iconScale NOTIFY layoutChanged)
    Q_PROPERTY(double iconRightOffset READ iconRightOffset NOTIFY layoutChanged)
    Q_PROPERTY(bool guardNavigation READ guardNavigation WRITE setGuardNavigation)

public:
    explicit IconScreenController(QObject* parent = nullptr);

    [[nodiscard]] bool isLandscape() const { return m_landscape; }
    [[nodiscard]] double scaleRatio() const;
    [[nodiscard]] double logoSize() const { return m_logoSize; }
    [[nodiscard]] double logoHalfTop() const { return m_logoHalfTop; }
    [[nodiscard]] double iconHalfBottom() const { return m_iconHalfBottom; }
    [[nodiscard]] double iconScale() const { return m_iconScale; }
    [[nodiscard]] double iconRightOffset() const { return m_iconRightOffset; }
    [[nodiscard]] bool guardNavigation() const { return m_guardNavigation; }
    void setGuardNavigation(bool guard) { m_guardNavigation = guard; }

    // The window's usable area changed (in device pixels).
    Q_INVOKABLE void windowResized();

    // With the guard on, a tile tapped while a popup is open only closes that popup.
    void slideView(const QString& screen) override;
    // Pushes a screen with data and context (the content hubs' buttons, the browser items).
    Q_INVOKABLE void slideViewWith(const QString& screen, const QVariant& data,
                                   const QVariant& context = {});

signals:
    void layoutChanged();

protected:
    void onCreated() override;
    // The popups' navigation guard; true when it closed a popup instead of navigating.
    bool closePopupInsteadOfNavigating();

private:
    void applyLayout(double widthPx, double heightPx);

    bool m_landscape = false;
    bool m_guardNavigation = false;
    double m_logoSize = 0;
    double m_logoHalfTop = 0;
    double m_iconHalfBottom = 0;
    double m_iconScale = 1;
    double m_iconRightOffset = 0;
};
