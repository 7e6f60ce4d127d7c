#pragma once

#include "views/RecordListController.h"

// The emergency supply checklist: a tap advances an item's checkmark in place (open, done,
// not applicable), and the menu can reset every checkmark to open.
class ChecklistController : public RecordListController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedEntry READ selectedEntry NOTIFY selectionChanged)

public:
    explicit ChecklistController(QObject* parent = nullptr);

    [[nodiscard]] int selectedEntry() const { return m_selectedEntry; }

    Q_INVOKABLE void confirmResetCheckMarks(const QVariant& tap = {});
    Q_INVOKABLE void resetCheckMarks(const QVariant& tap = {});

protected:
    void rowAction(int index) override;

private:
    int m_selectedEntry = -1;
};
