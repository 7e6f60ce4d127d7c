// SPDX-FileCopyrightText: 2026-2027 The OVRI developers
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <system_error>

// The rows of the file browser's `browserList` for one folder: Go Back when the folder is below
// the start folder, then its subfolders and ".db" files in the order the system lists them
// (hidden entries and other files are left out). A row renderer reads `name` (the shown text),
// `kind` (what the row stands for), `modified` (when the entry last changed; invalid for Go
// Back), `itemType` (its picture, a path under the application folder) and `description` (what
// the row is, in words, for a screen reader: the pictures alone tell a folder from a file).
class FolderModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the file browser")
public:
    // What a row stands for; its picture follows from it.
    enum class Kind { GoBack, Folder, DatabaseFile };
    Q_ENUM(Kind)
    enum Role { NameRole = Qt::UserRole, KindRole, ModifiedRole, ItemTypeRole, DescriptionRole };

    // One row: the shown text, what it stands for and when it last changed.
    struct Entry {
        QString name;
        Kind kind = Kind::Folder;
        QDateTime modified;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Lists `folder` anew, with the Go Back row first when `belowStart`, and replaces every row
    // at once. A folder that cannot be listed, or not to the end, leaves only the Go Back row
    // (half a listing would look like the whole folder) and gives the error.
    std::error_code list(const QString& folder, bool belowStart);
    // Row `row`, or nullptr outside the list.
    [[nodiscard]] const Entry* entry(int row) const;
    // The picture of a kind of row, as the data names it ("assets//images/folder.png").
    [[nodiscard]] static QString picture(Kind kind);

private:
    [[nodiscard]] QString description(Kind kind) const;

    QList<Entry> m_rows;
};
