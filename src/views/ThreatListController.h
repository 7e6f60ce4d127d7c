#pragma once

#include "views/ScreenController.h"

#include <QVariantList>

// The threat list `threatsListPage`: eighteen threats, each row opening its page in the
// threat viewer. The screen stays alive under the viewer, so returning shows the same list.
class ThreatListController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The rows, each a map with "label", "icon" and at most one band key
    // ("section", "section2" or "section3", whose value is the label).
    Q_PROPERTY(QVariantList viewsAC READ viewsAC NOTIFY viewsACChanged)
    // The selected row; -1 once its page has been opened, so the same row can be tapped again.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    explicit ThreatListController(QObject* parent = nullptr);

    [[nodiscard]] QVariantList viewsAC() const { return m_rows; }
    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }

    // The page shipped for a shown title; empty for a title that is not in the list.
    [[nodiscard]] static QString pageNameFor(const QString& label);

    // A tap on row `index`: selects it, opens its page, then clears the selection.
    Q_INVOKABLE void onThreatSelect(int index);

signals:
    void viewsACChanged();
    void selectedIndexChanged();

protected:
    void onCreated() override;

private:
    void setSelectedIndex(int index);

    QVariantList m_rows;
    int m_selectedIndex = -1;
};
