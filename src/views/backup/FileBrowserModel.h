#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The rows of the file browser's `browserList`: Go Back, then the folders and ".db" files of
// the current folder in the order the system listed them. A row renderer reads `name` (the
// shown text), `itemType` (its picture, a path under the application folder) and `description`
// (what the row is, in words, for a screen reader: the pictures alone tell a folder from a file).
class FileBrowserModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the file browser")
public:
    // What a row stands for; its picture follows from it.
    enum class Kind { GoBack, Folder, DatabaseFile };
    enum Role { NameRole = Qt::UserRole, ItemTypeRole, DescriptionRole };

    // One row: the shown text and what it stands for.
    struct Entry {
        QString name;
        Kind kind = Kind::Folder;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Replaces every row at once.
    void setRows(QList<Entry> rows);
    // Row `row`, or nullptr outside the list.
    [[nodiscard]] const Entry* entry(int row) const;
    // The picture of a kind of row, as the data names it ("assets//images/folder.png").
    [[nodiscard]] static QString picture(Kind kind);

private:
    [[nodiscard]] QString description(Kind kind) const;

    QList<Entry> m_rows;
};
