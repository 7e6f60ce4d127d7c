#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The rows of the threat list `viewsList`, in list order. A row renderer reads `label` (the shown
// title), `icon` (its picture's name), the band keys `section`, `section2` and `section3` (the
// label on the one key a banded row carries, empty otherwise) and `bandColor`, the fill of the
// row's colour band (transparent for a plain row).
class ThreatListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the threat list")
public:
    enum Role {
        LabelRole = Qt::UserRole,
        IconRole,
        SectionRole,
        Section2Role,
        Section3Role,
        BandColorRole
    };

    // One threat: its title, its picture's name and its band key ("section" to "section4",
    // or empty for a plain row).
    struct Row {
        QString label;
        QString icon;
        QString bandKey;
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Replaces every row at once.
    void setRows(QList<Row> rows);
    // The shown title of row `row`; empty outside the list.
    [[nodiscard]] QString label(int row) const;
    // The band's fill for a band key, tested in the order "section" to "section4";
    // transparent for a plain row or an unknown key.
    [[nodiscard]] static QColor bandColor(const QString& bandKey);

private:
    QList<Row> m_rows;
};
