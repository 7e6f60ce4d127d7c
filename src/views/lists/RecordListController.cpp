#include "views/lists/RecordListController.h"

#include "views/frame/ovriMobile.h"
#include "platform/Platform.h"
#include "rules/AddressCompletion.h"
#include "rules/LinkRule.h"
#include "store/Checkmark.h"
#include "store/Connection.h"
#include "store/ExtensionTables.h"
#include "store/ListTable.h"
#include "store/StoreError.h"
#include "views/frame/LogCategories.h"
#include "views/frame/PopupHost.h"
#include "views/kit/KitStatus.h"
#include "views/lists/RecordListModel.h"
#include "views/lists/RecordTable.h"


namespace {
constexpr const char* kResetQuestion =
    QT_TRANSLATE_NOOP("RecordListController", "This will delete all user entries on this page.");
constexpr const char* kOverwriteQuestion =
    QT_TRANSLATE_NOOP("RecordListController", "This will overwrite the selected entry.");
constexpr const char* kDeleteQuestion =
    QT_TRANSLATE_NOOP("RecordListController", "This will delete selected entry.");
// Under the phone rule's refusal: what to correct, for numbers as they are often printed.
constexpr const char* kPhoneHint = QT_TRANSLATE_NOOP(
    "RecordListController",
    "Use 7 or 10 digits, without the leading 1, for example 555-0188 or (503) 555-0188.");
constexpr const char* kLeaveQuestion =
    QT_TRANSLATE_NOOP("RecordListController", "Data has not been saved. Leave Without Saving?");

QStringList toQStringList(const std::vector<std::string>& values) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(values.size()));
    for (const std::string& value : values)
        list.append(QString::fromStdString(value));
    return list;
}

constexpr const char* kNoRoom = QT_TRANSLATE_NOOP(
    "RecordListController",
    "There is no room for more. Delete entries you no longer need, then try again.");

// Whether the store refused a change because the user database is as large as it may be.
[[nodiscard]] bool isNoRoom(const std::exception& failure) {
    const auto* storeFailure = dynamic_cast<const store::StoreError*>(&failure);
    return storeFailure != nullptr && storeFailure->kind() == store::ErrorKind::NoRoom;
}
} // namespace

RecordListController::RecordListController(QObject* parent)
    : ScreenController(parent), m_model(new RecordListModel(this)) {}

RecordListController::~RecordListController() = default;

QString RecordListController::saveButtonName() const {
    return saveUpdates() ? tr("Save changes") : tr("Add");
}

QString RecordListController::cancelDoneName() const {
    if (!cancelDoneAbandons())
        return tr("Done");
    return m_editingRow && m_selected >= 0 ? tr("Cancel") : tr("Clear");
}

void RecordListController::setProfileName(const QString& screenName) {
    const std::optional<ListProfile> profile = ListProfile::forScreen(screenName);
    if (!profile)
        return;
    m_profile = *profile;
    setScreenName(m_profile.screenName);
    setTitle(m_profile.title);
    setHelpText(m_profile.helpText);
    QStringList columns;
    const std::string table = m_profile.table.toStdString();
    for (std::string_view column : m_profile.order.isEmpty()
                                       ? store::tableSpec(table).columns
                                       : store::extensionTable(table).columns)
        if (m_profile.order.isEmpty() || column != "id") // a 1.2 row's id is its row id
            columns.append(QString::fromUtf8(column.data(), static_cast<qsizetype>(column.size())));
    m_model->setColumns(columns);
    m_model->setPictureMeanings(m_profile.pictureColumn, m_profile.pictureDescriptions,
                                m_profile.tickedPictures);
    addMenuItem(tr("Reset List"), QStringLiteral("resetListItem"), [this] { confirmResetList(); });
    addOwnMenuItems();
    addMenuItem(tr("Edit List"), QStringLiteral("editListItem"),
                [this] { editContent_changeStatesClick(); });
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
    emit buttonsChanged();
}

void RecordListController::clearEntries() {
    m_entries.clear();
    emit entryChanged();
    emit buttonsChanged();
}

bool RecordListController::anyEntryTyped() const {
    for (const ListProfile::Field& field : m_profile.fields)
        if (!entry(field.name).isEmpty())
            return true;
    return false;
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
    emit buttonsChanged();
}

void RecordListController::setShown(int index) {
    if (index == m_shown)
        return;
    m_shown = index;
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
    m_model->setPictureFolder(frame().applicationFolderUrl());
    openConnection();
    getChecklist();
    showRowAskedFor();
}

void RecordListController::showRowAskedFor() {
    const QVariant asked = screenData().toMap().value(QStringLiteral("shownRowId"));
    if (!asked.isValid())
        return;
    const int index = m_model->rowOf(asked.toLongLong());
    if (index < 0) {
        qCWarning(lcViews) << "the row a search result named is no longer in" << m_profile.table;
        return;
    }
    m_foundIndex = index;
    emit foundIndexChanged();
    // The family pages show the whole row in their detail pane; elsewhere a tap would dial or
    // tick, so the row is only scrolled to and marked.
    if (m_profile.rowAction == ListProfile::RowAction::ShowDetail)
        rowTapped(index);
}

void RecordListController::openConnection() {
    try {
        m_connection = std::make_unique<store::Connection>(
            store::Connection::openOrSeed(frame().storeFiles()));
    } catch (const std::exception& failure) {
        // A database that cannot be opened shows an empty list; the user is not asked.
        qCWarning(lcStore) << "cannot open the user database:" << failure.what();
        m_connection.reset();
    }
    emit connectedChanged();
}

std::unique_ptr<RecordTable> RecordListController::table() const {
    return RecordTable::open(m_profile, *m_connection, frame().storeFiles());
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
        const store::ListRows list = table()->getChecklist();
        QList<QStringList> values;
        QList<qint64> rowIds;
        values.reserve(static_cast<qsizetype>(list.rows.size()));
        rowIds.reserve(static_cast<qsizetype>(list.rows.size()));
        for (const store::Row& row : list.rows) {
            values.append(toQStringList(row.values));
            rowIds.append(row.rowId);
        }
        m_model->setRows(std::move(values), std::move(rowIds));
        setShown(-1);
        setSelected(-1);
        setListEnabled(true);
        if (!list.sorted)
            tellStorageFull();
        reloaded();
    } catch (const std::exception& failure) {
        // The list keeps what it showed; the screen stays usable.
        qCWarning(lcStore) << "cannot reload" << m_profile.table << failure.what();
    }
}

void RecordListController::noteChange() {
    if (!m_connection)
        return;
    try {
        noteDataChanged(m_connection->database(), frame().platform().now());
    } catch (const std::exception& failure) {
        // Only "Changed since." beside the last saved copy may be missing.
        qCWarning(lcStore) << "cannot note when the data changed:" << failure.what();
    }
}

void RecordListController::tellStorageFull() {
    // Every row is shown as stored, in the order it stands; the user hears about it once.
    qCWarning(lcStore) << "cannot sort" << m_profile.table << "(storage full?)";
    if (m_toldStorageFull)
        return;
    m_toldStorageFull = true;
    popups()->helpAlert_clickHandler(
        {}, tr("This device's storage is full, so this list cannot be changed or sorted now. "
               "Every entry is still here, and you can use it as always."));
}

void RecordListController::confirmResetList(const QVariant& tap) {
    popups()->deleteAlert_clickHandler(
        tap, tr(kResetQuestion),
        {QStringLiteral("resetDB"), [this](const QVariant& t) { resetDB(t); }});
}

void RecordListController::resetDB(const QVariant& /*tap*/) {
    try {
        if (!m_connection) {
            m_connection = std::make_unique<store::Connection>(
                store::Connection::openUser(frame().storeFiles()));
            emit connectedChanged();
        }
        table()->resetDB();
    } catch (const std::exception& failure) {
        qCWarning(lcStore) << "cannot reset" << m_profile.table << failure.what();
        return;
    }
    noteChange();
    resetting();
    getChecklist();
}

std::optional<std::vector<std::string>> RecordListController::boundValues(int updatedRow) {
    const bool updatingShipped = updatedRow >= 0 && isShippedRow(updatedRow);
    std::vector<std::string> values;
    for (const ListProfile::Value& value : m_profile.values) {
        if (value.source == ListProfile::Value::Source::Constant) {
            values.push_back(value.shippedRowKeepsItsOwn && updatingShipped
                                 ? m_model->value(updatedRow, m_profile.pictureColumn).toStdString()
                                 : value.text.toStdString());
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
                    {}, QString::fromUtf8(rules::kInvalidPhoneMessage.data(),
                                          static_cast<qsizetype>(rules::kInvalidPhoneMessage.size())) +
                            u'\n' + tr(kPhoneHint));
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
        table()->insert(*values);
    } catch (const std::exception& failure) {
        qCWarning(lcStore) << "cannot add to" << m_profile.table << failure.what();
        if (isNoRoom(failure))
            popups()->helpAlert_clickHandler({}, tr(kNoRoom));
        return;
    }
    noteChange();
    rowStored({}, toQStringList(*values));
    getChecklist();
    clearEntries();
}

void RecordListController::onUpdate(const QVariant& /*tap*/) {
    const qint64 rowId = m_model->rowId(m_selected);
    const QStringList before = m_model->rowValues(m_selected);
    const std::optional<std::vector<std::string>> values = boundValues(m_selected);
    if (!values || !m_connection)
        return;
    try {
        table()->update(rowId, *values);
    } catch (const std::exception& failure) {
        qCWarning(lcStore) << "cannot update" << m_profile.table << failure.what();
        if (isNoRoom(failure))
            popups()->helpAlert_clickHandler({}, tr(kNoRoom));
        return;
    }
    noteChange();
    rowStored(before, toQStringList(*values));
    getChecklist();
    clearEntries();
    endRowEditing();
}

void RecordListController::onDelete(const QVariant& /*tap*/) {
    if (!m_connection)
        return;
    if (m_selected < 0) {
        qCWarning(lcViews) << "delete asked with no row selected on" << m_profile.table;
        return;
    }
    const QStringList before = m_model->rowValues(m_selected);
    try {
        // A failed compaction only leaves space unfreed; the list is reloaded all the same.
        if (!table()->deleteAndCompact(m_model->rowId(m_selected)))
            qCWarning(lcStore) << "deleted, but cannot compact the user database";
    } catch (const std::exception& failure) {
        qCWarning(lcStore) << "cannot delete from" << m_profile.table << failure.what();
        return;
    }
    noteChange();
    rowStored(before, {});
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
    setShown(-1);
    setSelected(-1);
    editingEntered();
}

bool RecordListController::isLoadable(int index) const {
    return !isShippedRow(index) ||
           m_profile.shippedRows == ListProfile::ShippedRows::UpdatableNotDeletable;
}

bool RecordListController::isDeletable(int index) const {
    return !isShippedRow(index);
}

bool RecordListController::saveUpdates() const {
    return m_selected >= 0 && isLoadable(m_selected);
}

bool RecordListController::cancelDoneAbandons() const {
    return (m_selected >= 0 && !isShippedRow(m_selected)) || anyEntryTyped();
}

void RecordListController::saveEdit_clickHandler(const QVariant& tap) {
    if (saveUpdates())
        popups()->deleteAlert_clickHandler(
            tap, tr(kOverwriteQuestion),
            {QStringLiteral("onUpdate"), [this](const QVariant& t) { onUpdate(t); }});
    else
        onAdd(tap);
}

void RecordListController::cancelDone_clickHandler(const QVariant& tap) {
    if (cancelDoneAbandons())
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
    editingDone();
}

void RecordListController::deleteButton_clickHandler(const QVariant& tap) {
    popups()->deleteAlert_clickHandler(
        tap, tr(kDeleteQuestion),
        {QStringLiteral("onDelete"), [this](const QVariant& t) { onDelete(t); }});
}

void RecordListController::rowTapped(int index) {
    if (!m_listEnabled)
        return;
    const int row = index >= 0 && index < m_model->rowCount() ? index : -1;
    if (!m_profile.everyTapCounts && (row < 0 || row == m_selected))
        return;
    setSelected(row);
    if (m_state == QLatin1String(kEditState))
        l_edit_clickHandler(row);
    else
        l_clickHandler(row);
}

void RecordListController::l_clickHandler(int index) {
    switch (m_profile.rowAction) {
    case ListProfile::RowAction::OpenLink:
        openLink(index);
        break;
    case ListProfile::RowAction::AdvanceCheckmark:
        advanceCheckmark(index);
        break;
    case ListProfile::RowAction::ShowDetail:
        showDetail(index);
        break;
    }
}

void RecordListController::openLink(int index) {
    launchLink(m_model->value(index, m_profile.linkColumn));
    setSelected(-1);
}

void RecordListController::launchLink(const QString& target) {
    const bool call = m_profile.linkPrefix == QLatin1String("tel:");
    const std::optional<std::string> link =
        call ? rules::callLink(target.toStdString()) : rules::webLink(target.toStdString());
    const Platform::LinkOutcome outcome =
        link ? frame().platform().openLink(QString::fromStdString(*link))
             : Platform::LinkOutcome::Refused;
    switch (outcome) {
    case Platform::LinkOutcome::Opened:
        // linkJump records that the user left for a call or a web page, until they come back.
        if (m_profile.hasLinkJump)
            setState(QString::fromLatin1(kLinkJump));
        return;
    case Platform::LinkOutcome::Refused:
        qCWarning(lcViews) << m_profile.screenName << "refused to open a stored link";
        popups()->helpAlert_clickHandler(
            {}, call ? tr("This entry is not a phone number that can be called.")
                     : tr("This entry is not a web address that can be opened."));
        return;
    case Platform::LinkOutcome::NotOpened:
        popups()->helpAlert_clickHandler(
            {}, call ? tr("This device cannot place calls. The number is %1.").arg(target)
                     : tr("This device cannot open web pages. The address is %1.").arg(target));
        return;
    }
}

void RecordListController::advanceCheckmark(int index) {
    const QString column = m_profile.pictureColumn;
    if (m_connection) {
        try {
            const std::optional<std::string> next = store::advanceCheckmark(
                *m_connection, m_model->rowId(index), m_model->value(index, column).toStdString());
            // The row changes in place and keeps its position until the next rebuild.
            if (next) {
                m_model->setValue(index, column, QString::fromStdString(*next));
                noteChange();
            }
        } catch (const std::exception& failure) {
            // A failed tick leaves the old picture, and the row stays selected.
            qCWarning(lcStore) << "cannot tick a checklist item:" << failure.what();
            return;
        }
    }
    setSelected(-1);
}

void RecordListController::showDetail(int /*index*/) {
    qCWarning(lcViews) << m_profile.screenName << "has no detail pane";
}

void RecordListController::l_edit_clickHandler(int index) {
    if (index < 0 || !isLoadable(index)) {
        m_deleteEnabled = false;
        emit buttonsChanged();
        return;
    }
    m_listEnabled = false;
    for (const ListProfile::Field& field : m_profile.fields)
        m_entries.insert(field.name, m_model->value(index, field.column));
    emit entryChanged();
    m_editingRow = true;
    m_deleteEnabled = isDeletable(index);
    emit buttonsChanged();
    emit rowLoaded(m_profile.focusField);
}

void RecordListController::leavePageCheckHome(const QVariant& tap) {
    if (m_state == QLatin1String(kEditState))
        popups()->deleteAlert_clickHandler(
            tap, tr(kLeaveQuestion),
            {QStringLiteral("slideViewHome"), [this](const QVariant& t) { slideViewHome(t); }});
    else
        slideViewHome(tap);
}

void RecordListController::leavePageCheckBack(const QVariant& tap) {
    if (m_state == QLatin1String(kEditState))
        popups()->deleteAlert_clickHandler(
            tap, tr(kLeaveQuestion),
            {QStringLiteral("slideViewBack"), [this](const QVariant& t) { slideViewBack(t); }});
    else
        slideViewBack(tap);
}

bool RecordListController::keyDown(Key key) {
    if (key == Key::Back) {
        leavePageCheckBack();
        return true;
    }
    // Only with no popup on the screen: the privacy notice also hides the title bar.
    if (!popups()->modalBackVisible())
        frame().toggleOptionsMenu();
    return true;
}
