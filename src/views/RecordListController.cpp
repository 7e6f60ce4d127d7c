#include "views/RecordListController.h"

#include "ovriMobile.h"
#include "platform/Platform.h"
#include "rules/AddressCompletion.h"
#include "store/Connection.h"
#include "store/ListTable.h"
#include "views/PopupHost.h"
#include "views/RecordListModel.h"

#include <QUrl>

namespace {
const auto kResetQuestion = QStringLiteral("This will delete all user entries on this page.");
const auto kOverwriteQuestion = QStringLiteral("This will overwrite the selected entry.");
const auto kDeleteQuestion = QStringLiteral("This will delete selected entry.");
const auto kLeaveQuestion = QStringLiteral("Data has not been saved. Leave Without Saving?");

QStringList toQStringList(const std::vector<std::string>& values) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(values.size()));
    for (const std::string& value : values)
        list.append(QString::fromStdString(value));
    return list;
}
} // namespace

RecordListController::RecordListController(QObject* parent)
    : ScreenController(parent), m_model(std::make_unique<RecordListModel>(QStringList{})) {}

RecordListController::~RecordListController() = default;

void RecordListController::setProfileName(const QString& screenName) {
    const std::optional<ListProfile> profile = ListProfile::forScreen(screenName);
    if (!profile)
        return;
    m_profile = *profile;
    setScreenName(m_profile.screenName);
    setTitle(m_profile.title);
    setHelpText(m_profile.helpText);
    QStringList columns;
    for (std::string_view column : store::tableSpec(m_profile.table.toStdString()).columns)
        columns.append(QString::fromUtf8(column.data(), static_cast<qsizetype>(column.size())));
    m_model = std::make_unique<RecordListModel>(columns);
    addMenuItem(QStringLiteral("Reset List"), QStringLiteral("resetListItem"),
                QStringLiteral("confirmResetList"));
    if (m_profile.hasResetCheckMarks)
        addMenuItem(QStringLiteral("Reset Checkmarks"), QStringLiteral("resetCheckMarksItem"),
                    QStringLiteral("confirmResetCheckMarks"));
    addMenuItem(QStringLiteral("Edit List"), QStringLiteral("editListItem"),
                QStringLiteral("editContent_changeStatesClick"));
    emit profileChanged();
}

QVariantList RecordListController::fields() const {
    static const char* const keyboards[] = {"text", "phone", "url"};
    QVariantList list;
    for (const ListProfile::Field& field : m_profile.fields)
        list.append(
            QVariantMap{{QStringLiteral("name"), field.name},
                        {QStringLiteral("prompt"), field.prompt},
                        {QStringLiteral("keyboard"),
                         QString::fromLatin1(keyboards[static_cast<int>(field.keyboard)])}});
    return list;
}

bool RecordListController::connected() const {
    return m_connection != nullptr;
}

QString RecordListController::entry(const QString& name) const {
    return m_entries.value(name);
}

void RecordListController::setEntry(const QString& name, const QString& text) {
    if (m_entries.value(name) == text)
        return;
    m_entries.insert(name, text);
    emit entryChanged();
}

void RecordListController::clearEntries() {
    m_entries.clear();
    emit entryChanged();
}

void RecordListController::setState(const QString& state) {
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

void RecordListController::setSelected(int index) {
    if (index == m_selected)
        return;
    m_selected = index;
    emit selectionChanged();
}

void RecordListController::setListEnabled(bool enabled) {
    m_listEnabled = enabled;
    emit buttonsChanged();
}

bool RecordListController::isShippedRow(int index) const {
    return m_profile.shippedPictures.contains(m_model->value(index, m_profile.pictureColumn));
}

void RecordListController::onCreated() {
    openConnection();
    getChecklist();
}

void RecordListController::openConnection() {
    try {
        m_connection = std::make_unique<store::Connection>(
            store::Connection::openOrSeed(frame().storeFiles()));
    } catch (const std::exception&) {
        // A database that cannot be opened shows an empty list; nothing is reported.
        m_connection.reset();
    }
    emit connectedChanged();
}

store::ListTable RecordListController::table() const {
    return {*m_connection, store::tableSpec(m_profile.table.toStdString()), frame().storeFiles()};
}

void RecordListController::leaveView() {
    m_connection.reset();
    emit connectedChanged();
}

void RecordListController::returnView() {
    if (m_state == QLatin1String(kLinkJump))
        setState(QString::fromLatin1(kViewState));
    if (!m_connection)
        openConnection();
}

void RecordListController::getChecklist(const QVariant& /*tap*/) {
    if (!m_connection)
        return;
    try {
        const store::ListRows list = table().getChecklist();
        QList<QStringList> values;
        QList<qint64> rowIds;
        values.reserve(static_cast<qsizetype>(list.rows.size()));
        rowIds.reserve(static_cast<qsizetype>(list.rows.size()));
        for (const store::Row& row : list.rows) {
            values.append(toQStringList(row.values));
            rowIds.append(row.rowId);
        }
        m_model->setRows(std::move(values), std::move(rowIds));
        setSelected(-1);
        setListEnabled(true);
    } catch (const std::exception&) {
        // The list keeps what it showed; the screen stays usable.
    }
}

void RecordListController::confirmResetList(const QVariant& tap) {
    popups()->deleteAlert_clickHandler(tap, kResetQuestion, QStringLiteral("resetDB"));
}

void RecordListController::resetDB(const QVariant& /*tap*/) {
    try {
        if (!m_connection) {
            m_connection = std::make_unique<store::Connection>(
                store::Connection::openUser(frame().storeFiles()));
            emit connectedChanged();
        }
        table().resetDB();
    } catch (const std::exception&) {
        return;
    }
    getChecklist();
}

std::optional<std::vector<std::string>> RecordListController::boundValues() {
    std::vector<std::string> values;
    for (const ListProfile::Value& value : m_profile.values) {
        if (value.source == ListProfile::Value::Source::Constant) {
            values.push_back(value.text.toStdString());
            continue;
        }
        const std::string typed = entry(value.text).toStdString();
        switch (value.rule) {
        case ListProfile::Value::Rule::AsTyped:
            values.push_back(typed);
            break;
        case ListProfile::Value::Rule::PhoneNumber: {
            std::optional<std::string> number = rules::applyPhoneRule(typed, value.phoneForm);
            if (!number) {
                popups()->helpAlert_clickHandler(
                    {},
                    QString::fromUtf8(rules::kInvalidPhoneMessage.data(),
                                      static_cast<qsizetype>(rules::kInvalidPhoneMessage.size())));
                return std::nullopt;
            }
            values.push_back(*number);
            break;
        }
        case ListProfile::Value::Rule::AddressCompletion: {
            const std::string completed = rules::completeAddress(typed);
            // The field shows the completed address.
            setEntry(value.text, QString::fromStdString(completed));
            values.push_back(completed);
            break;
        }
        }
    }
    return values;
}

void RecordListController::onAdd(const QVariant& /*tap*/) {
    const std::optional<std::vector<std::string>> values = boundValues();
    if (!values || !m_connection)
        return;
    try {
        table().insert(*values);
    } catch (const std::exception&) {
        return;
    }
    getChecklist();
    clearEntries();
}

void RecordListController::onUpdate(const QVariant& /*tap*/) {
    const qint64 rowId = m_model->rowId(m_selected);
    const std::optional<std::vector<std::string>> values = boundValues();
    if (!values || !m_connection)
        return;
    try {
        table().update(rowId, *values);
    } catch (const std::exception&) {
        return;
    }
    getChecklist();
    clearEntries();
    endRowEditing();
}

void RecordListController::onDelete(const QVariant& /*tap*/) {
    if (!m_connection)
        return;
    try {
        // A failed compaction only leaves space unfreed; the list is reloaded all the same.
        (void)table().deleteAndCompact(m_model->rowId(m_selected));
    } catch (const std::exception&) {
        return;
    }
    clearEntries();
    getChecklist();
    endRowEditing();
}

void RecordListController::endRowEditing() {
    m_editingRow = false;
    m_deleteEnabled = false;
    emit buttonsChanged();
}

void RecordListController::editContent_changeStatesClick(const QVariant& /*tap*/) {
    setState(QString::fromLatin1(kEditState));
    setSelected(-1);
}

void RecordListController::saveEdit_clickHandler(const QVariant& tap) {
    if (m_selected >= 0 && !isShippedRow(m_selected))
        popups()->deleteAlert_clickHandler(tap, kOverwriteQuestion, QStringLiteral("onUpdate"));
    else
        onAdd(tap);
}

void RecordListController::cancelDone_clickHandler(const QVariant& tap) {
    const bool userRowSelected = m_selected >= 0 && !isShippedRow(m_selected);
    bool anyTyped = false;
    for (const ListProfile::Field& field : m_profile.fields)
        anyTyped = anyTyped || !entry(field.name).isEmpty();
    if (userRowSelected || anyTyped)
        cancelClick(tap);
    else
        doneClick(tap);
}

void RecordListController::cancelClick(const QVariant& /*tap*/) {
    clearEntries();
    setListEnabled(true);
    setSelected(-1);
    endRowEditing();
}

void RecordListController::doneClick(const QVariant& /*tap*/) {
    clearEntries();
    setListEnabled(true);
    setState(QString::fromLatin1(kViewState));
    setSelected(-1);
}

void RecordListController::deleteButton_clickHandler(const QVariant& tap) {
    popups()->deleteAlert_clickHandler(tap, kDeleteQuestion, QStringLiteral("onDelete"));
}

void RecordListController::rowTapped(int index) {
    if (!m_listEnabled || index < 0 || index >= m_model->rowCount() || index == m_selected)
        return;
    setSelected(index);
    if (m_state == QLatin1String(kEditState))
        l_edit_clickHandler(index);
    else
        l_clickHandler(index);
}

void RecordListController::l_clickHandler(int index) {
    rowAction(index);
}

void RecordListController::rowAction(int index) {
    if (m_profile.hasLinkJump)
        setState(QString::fromLatin1(kLinkJump));
    const QString link = m_profile.linkPrefix + m_model->value(index, m_profile.linkColumn);
    frame().platform().openUrl(QUrl(link));
    setSelected(-1);
}

void RecordListController::l_edit_clickHandler(int index) {
    if (isShippedRow(index)) {
        m_deleteEnabled = false;
        emit buttonsChanged();
        return;
    }
    m_listEnabled = false;
    for (const ListProfile::Field& field : m_profile.fields)
        m_entries.insert(field.name, m_model->value(index, field.column));
    emit entryChanged();
    m_editingRow = true;
    m_deleteEnabled = true;
    emit buttonsChanged();
}

void RecordListController::leavePageCheckHome(const QVariant& tap) {
    if (m_state == QLatin1String(kEditState))
        popups()->deleteAlert_clickHandler(tap, kLeaveQuestion, QStringLiteral("slideViewHome"));
    else
        slideViewHome(tap);
}

void RecordListController::leavePageCheckBack(const QVariant& tap) {
    if (m_state == QLatin1String(kEditState))
        popups()->deleteAlert_clickHandler(tap, kLeaveQuestion, QStringLiteral("slideViewBack"));
    else
        slideViewBack(tap);
}

bool RecordListController::keyDown(Key key) {
    if (key == Key::Back) {
        leavePageCheckBack();
        return true;
    }
    // The title bar of these screens is always visible.
    if (!popups()->confirmOrHelpOpen())
        frame().toggleOptionsMenu();
    return true;
}
