#pragma once

#include "views/frame/ScreenController.h"
#include "views/search/SearchResultsModel.h"

#include <memory>

namespace search {
class PageIndex;
class PlanIndex;
} // namespace search

// The search screen (`searchView`): results as the person types, from the content pages' index
// and the family's lists, and a tap that opens the page at its section or the list at its row.
// Nothing typed is kept or logged.
class SearchController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY resultsChanged)
    Q_PROPERTY(SearchResultsModel* results READ results CONSTANT)
    // "Nothing found for …" when the typed words find nothing, else empty.
    Q_PROPERTY(QString nothingFoundText READ nothingFoundText NOTIFY resultsChanged)

public:
    // Results of each group shown at most.
    static constexpr int kMaxResultsPerGroup = 25;

    explicit SearchController(QObject* parent = nullptr);
    ~SearchController() override;

    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString& typed);
    [[nodiscard]] SearchResultsModel* results() const { return m_results; }
    [[nodiscard]] QString nothingFoundText() const;

    // A tap on result `index`: the page at its section, or the list with the row shown.
    Q_INVOKABLE void openResult(int index);
    // The way on when nothing was found: the threat list.
    Q_INVOKABLE void openThreatList();

signals:
    void resultsChanged();

protected:
    void onCreated() override;
    void leaveView() override;

private:
    void openIndexes();

    QString m_query;
    SearchResultsModel* m_results;
    std::unique_ptr<search::PageIndex> m_pages;
    std::unique_ptr<search::PlanIndex> m_plan;
};
