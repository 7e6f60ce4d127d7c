#include "views/content/ThreatListModel.h"

#include <array>
#include <utility>

int ThreatListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant ThreatListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows.at(index.row());
    // A band key's value is the label itself; a row without that key reads it as empty.
    const auto onKey = [&row](QLatin1String key) {
        return row.bandKey == key ? row.label : QString();
    };
    switch (role) {
    case LabelRole:
    case Qt::DisplayRole:
        return row.label;
    case IconRole:
        return row.icon;
    case SectionRole:
        return onKey(QLatin1String("section"));
    case Section2Role:
        return onKey(QLatin1String("section2"));
    case Section3Role:
        return onKey(QLatin1String("section3"));
    case BandColorRole:
        return bandColor(row.bandKey);
    default:
        return {};
    }
}

QHash<int, QByteArray> ThreatListModel::roleNames() const {
    return {{LabelRole, "label"},       {IconRole, "icon"},         {SectionRole, "section"},
            {Section2Role, "section2"}, {Section3Role, "section3"}, {BandColorRole, "bandColor"}};
}

void ThreatListModel::setRows(QList<Row> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

QString ThreatListModel::label(int row) const {
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).label : QString();
}

QColor ThreatListModel::bandColor(const QString& bandKey) {
    static const std::array<std::pair<QLatin1String, QColor>, 4> kBands{{
        {QLatin1String("section"), QColor(0x97, 0x41, 0x02)},
        {QLatin1String("section2"), QColor(0xC1, 0x5A, 0x0E)},
        {QLatin1String("section3"), QColor(0xBF, 0x21, 0x22)},
        {QLatin1String("section4"), QColor(0xD8, 0x42, 0x43)},
    }};
    for (const auto& [key, colour] : kBands)
        if (bandKey == key)
            return colour;
    return {Qt::transparent};
}
