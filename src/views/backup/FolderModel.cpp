// SPDX-FileCopyrightText: 2026-2027 The OVRI developers
// SPDX-License-Identifier: Apache-2.0
#include "views/backup/FolderModel.h"

#include <QFile>

#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
[[nodiscard]] bool isDatabaseFileName(const QString& name) {
    return name.right(3).toLower() == QLatin1String(".db");
}

// When an entry last changed, or an invalid time when the system cannot say.
[[nodiscard]] QDateTime lastModified(const fs::directory_entry& entry) {
    std::error_code error;
    const fs::file_time_type written = entry.last_write_time(error);
    if (error)
        return {};
    const auto sinceEpoch = std::chrono::file_clock::to_sys(written).time_since_epoch();
    return QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}
} // namespace

int FolderModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant FolderModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry& row = m_rows.at(index.row());
    switch (role) {
    case NameRole:
    case Qt::DisplayRole:
        return row.name;
    case KindRole:
        return QVariant::fromValue(row.kind);
    case ModifiedRole:
        return row.modified;
    case ItemTypeRole:
        return picture(row.kind);
    case DescriptionRole:
        return description(row.kind);
    default:
        return {};
    }
}

QHash<int, QByteArray> FolderModel::roleNames() const {
    return {{NameRole, "name"},
            {KindRole, "kind"},
            {ModifiedRole, "modified"},
            {ItemTypeRole, "itemType"},
            {DescriptionRole, "description"}};
}

std::error_code FolderModel::list(const QString& folder, bool belowStart) {
    QList<Entry> rows;
    if (belowStart)
        rows.append({tr("Go Back"), Kind::GoBack, {}});
    const qsizetype firstEntry = rows.size();

    std::error_code error;
    fs::directory_iterator entry(fs::path(QFile::encodeName(folder).toStdString()), error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const QString name = QFile::decodeName(entry->path().filename().c_str());
        if (name.startsWith(QLatin1Char('.')))
            continue;
        std::error_code typeError;
        if (entry->is_directory(typeError))
            rows.append({name, Kind::Folder, lastModified(*entry)});
        else if (isDatabaseFileName(name) && entry->is_regular_file(typeError))
            rows.append({name, Kind::DatabaseFile, lastModified(*entry)});
    }
    if (error)
        rows.erase(rows.begin() + firstEntry, rows.end());

    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    return error;
}

const FolderModel::Entry* FolderModel::entry(int row) const {
    return row >= 0 && row < m_rows.size() ? &m_rows.at(row) : nullptr;
}

QString FolderModel::picture(Kind kind) {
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

QString FolderModel::description(Kind kind) const {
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
