#pragma once

#include "views/content/ThreatListModel.h"
#include "views/frame/ScreenController.h"

// The threat list `threatsListPage`: eighteen threats, each row opening its page in the
// threat viewer. The screen stays alive under the viewer, so returning shows the same list.
class ThreatListController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The eighteen rows: one model for the screen's life, filled when the screen is created.
    Q_PROPERTY(ThreatListModel* viewsAC READ viewsAC CONSTANT)
    // The selected row; -1 once its page has been opened, so the same row can be tapped again.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    explicit ThreatListController(QObject* parent = nullptr);

    [[nodiscard]] ThreatListModel* viewsAC() { return &m_rows; }
    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }

    // The page shipped for a shown title; empty for a title that is not in the list.
    [[nodiscard]] static QString pageNameFor(const QString& label);

    // A tap on row `index`: selects it, opens its page, then clears the selection.
    Q_INVOKABLE void onThreatSelect(int index);

    // Back also deletes the staged pages.
    bool keyDown(Key key) override;

signals:
    void selectedIndexChanged();

protected:
    void onCreated() override;

private:
    void setSelectedIndex(int index);

    ThreatListModel m_rows;
    int m_selectedIndex = -1;
};
