#include "views/search/SearchResultsModel.h"

#include "search/MatchQuery.h"

SearchResultsModel::SearchResultsModel(QObject* parent) : QAbstractListModel(parent) {}

int SearchResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_results.size());
}

QVariant SearchResultsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Result& r = m_results[static_cast<std::size_t>(index.row())];
    switch (role) {
    case GroupRole:
        return r.group;
    case HeadingRole:
        return r.heading;
    case PlaceRole:
        return r.place;
    case MarkedTextRole:
        return styledText(r.matched);
    case SpokenTextRole:
        return QStringLiteral("%1, %2. %3").arg(r.heading, r.place, plainText(r.matched));
    default:
        return {};
    }
}

QHash<int, QByteArray> SearchResultsModel::roleNames() const {
    return {{GroupRole, "group"},
            {HeadingRole, "heading"},
            {PlaceRole, "place"},
            {MarkedTextRole, "markedText"},
            {SpokenTextRole, "spokenText"}};
}

void SearchResultsModel::setResults(std::vector<Result> results) {
    beginResetModel();
    m_results = std::move(results);
    endResetModel();
}

QString SearchResultsModel::styledText(const QString& marked) {
    QString styled;
    bool inMatch = false;
    QString run;
    auto flush = [&] {
        if (run.isEmpty())
            return;
        styled +=
            inMatch ? QStringLiteral("<b>%1</b>").arg(run.toHtmlEscaped()) : run.toHtmlEscaped();
        run.clear();
    };
    for (const QChar c : marked) {
        if (c == QLatin1Char(search::kMatchStart) || c == QLatin1Char(search::kMatchEnd)) {
            flush();
            inMatch = c == QLatin1Char(search::kMatchStart);
        } else {
            run += c;
        }
    }
    flush();
    return styled;
}

QString SearchResultsModel::plainText(const QString& marked) {
    QString plain = marked;
    plain.remove(QLatin1Char(search::kMatchStart));
    plain.remove(QLatin1Char(search::kMatchEnd));
    return plain;
}
