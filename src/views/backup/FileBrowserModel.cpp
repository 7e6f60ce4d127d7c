/*
 * Holds the file browser's rows and serves them to QML as a flat list with named roles. Callers
 * hand over a complete list through setRows, and views then read single cells through data, which
 * derives picture and description from the row's kind.
 */
#include "views/backup/FileBrowserModel.h"

int FileBrowserModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant FileBrowserModel::data(const QModelIndex& index, int role) const {
    // Rejects foreign, nested and out-of-range indexes, so the at() below stays in bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry& row = m_rows.at(index.row());
    switch (role) {
    case NameRole:
    case Qt::DisplayRole:
        return row.name;
    case ItemTypeRole:
        return picture(row.kind);
    case DescriptionRole:
        return description(row.kind);
    default:
        return {};
    }
}

QHash<int, QByteArray> FileBrowserModel::roleNames() const {
    return {{NameRole, "name"}, {ItemTypeRole, "itemType"}, {DescriptionRole, "description"}};
}

void FileBrowserModel::setRows(QList<Entry> rows) {
    // The swap must sit between these two calls, or views keep indexes to old rows. Pointers from
    // entry end here too.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

const FileBrowserModel::Entry* FileBrowserModel::entry(int row) const {
    // With three rows, -1 and 3 both give nullptr.
    return row >= 0 && row < m_rows.size() ? &m_rows.at(row) : nullptr;
}

QString FileBrowserModel::picture(Kind kind) {
    switch (kind) {
    case Kind::GoBack:
        return QStringLiteral("assets//images/navBack.png");
    case Kind::Folder:
        return QStringLiteral("assets//images/folder.png");
    case Kind::DatabaseFile:
        break;
    }
    return QStringLiteral("assets//images/file.png");
}

QString FileBrowserModel::description(Kind kind) const {
    switch (kind) {
    case Kind::GoBack:
        return tr("Back to the folder above");
    case Kind::Folder:
        return tr("Folder");
    case Kind::DatabaseFile:
        break;
    }
    return tr("Data file");
}
