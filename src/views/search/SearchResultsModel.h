#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

// The results of one search, grouped: the pages' sections ("What to do") first, then the rows of
// the family's lists ("Your plan"). Matched words are shown in bold.
class SearchResultsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the search screen")

public:
    enum Role {
        GroupRole = Qt::UserRole + 1, // "What to do" or "Your plan"
        HeadingRole,                  // page title or row name, plain
        PlaceRole,                    // the section's heading or the list's name, plain
        MarkedTextRole,               // the matching text as styled text, every character escaped
        SpokenTextRole,               // what a screen reader says for the whole result
    };

    // One result; what a tap on it opens.
    struct Result {
        QString group;
        QString heading;
        QString place;
        QString matched; // with the search's match markers
        QString screen;  // the screen that a tap opens
        QVariant data;   // and what it is pushed with
        QVariant context;
    };

    explicit SearchResultsModel(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void setResults(std::vector<Result> results);
    [[nodiscard]] const Result& result(int row) const { return m_results.at(row); }

    // Styled text of a marked text: every character escaped, so a stored "<img>" stays text,
    // and only the matched words in bold.
    [[nodiscard]] static QString styledText(const QString& marked);
    // The part of a marked text a result shows: a few lines from a little before its first
    // match, marked "…" where it was cut.
    [[nodiscard]] static QString shownMatch(const QString& marked);
    // The text without its match markers.
    [[nodiscard]] static QString plainText(const QString& marked);

private:
    std::vector<Result> m_results;
};
