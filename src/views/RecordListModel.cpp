/*
 * Serves a table of text to list views, with one role for each column. Column i is role
 * Qt::UserRole + i in roleNames, data and setValue alike, so the three must change together. Rows
 * and their ids lie in two lists matched by position, which setRows replaces within one model
 * reset.
 */
#include "views/RecordListModel.h"

RecordListModel::RecordListModel(QStringList columns, QObject* parent)
    : QAbstractListModel(parent), m_columns(std::move(columns)) {}

int RecordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
    const int column = role - Qt::UserRole;
    // Built-in roles such as Qt::DisplayRole lie below Qt::UserRole, so they give a negative
    // column and an empty answer.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || column < 0 ||
        column >= m_columns.size())
        return {};
    return m_rows.at(index.row()).value(column);
}

QHash<int, QByteArray> RecordListModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_columns.size(); ++i)
        names.insert(Qt::UserRole + i, m_columns.at(i).toUtf8());
    return names;
}

void RecordListModel::setRows(QList<QStringList> rows, QList<qint64> rowIds) {
    beginResetModel();
    m_rows = std::move(rows);
    m_rowIds = std::move(rowIds);
    endResetModel();
}

qint64 RecordListModel::rowId(int row) const {
    // 0 stands for no such row, also when fewer ids than rows were set.
    return row >= 0 && row < m_rowIds.size() ? m_rowIds.at(row) : 0;
}

QString RecordListModel::value(int row, const QString& column) const {
    const qsizetype col = m_columns.indexOf(column);
    if (row < 0 || row >= m_rows.size() || col < 0)
        return {};
    return m_rows.at(row).value(col);
}

void RecordListModel::setValue(int row, const QString& column, const QString& value) {
    const qsizetype col = m_columns.indexOf(column);
    if (row < 0 || row >= m_rows.size() || col < 0)
        return;
    m_rows[row][col] = value;
    const QModelIndex changed = index(row);
    // Naming the role limits the refresh to one column: column 2 announces Qt::UserRole + 2 alone.
    emit dataChanged(changed, changed, {Qt::UserRole + static_cast<int>(col)});
}
