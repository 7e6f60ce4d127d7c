#include "views/FileBrowserController.h"

#include "ovriMobile.h"
#include "platform/Platform.h"
#include "store/DatabaseFiles.h"
#include "store/StoreError.h"
#include "views/PopupHost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariantMap>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
const auto kSaveHelp =
    QStringLiteral("Choose the directory you would like to save your data file into.");
const auto kLoadHelp = QStringLiteral("Choose the data file you would like to restore from.") +
                       QString(49, QLatin1Char(' ')) +
                       QStringLiteral("- WARNING - This will replace all current data with data "
                                      "from the selected file.");
const auto kOverwriteQuestion = QStringLiteral("FILE ALREADY EXISTS. Overwrite existing file?");
const auto kReplaceQuestion = QStringLiteral("REPLACE ALL CURRENT DATA?");
const auto kNothingToSave = QStringLiteral("There is no new data to be saved.");
const auto kSaveFailed = QStringLiteral(
    "You may not have the necessary permissions to save data into this directory. Please select "
    "a different directory.");
const auto kNothingChosen = QStringLiteral("Select the file to be used to replace current data.");
const auto kLoaded = QStringLiteral("Database was updated successfully.");
const auto kInUse =
    QStringLiteral("The database is currently in use. Exit and restart the app, then try again.");
const auto kNotValid = QStringLiteral(
    "The database you selected is not a valid database file. Please select a valid file.");
const auto kLoadFailed = QStringLiteral("An error occurred.");
const auto kBadFileName = QStringLiteral(
    "Please type a plain file name: it may not contain \"/\" or \"\\\" and may not begin with "
    "a dot.");
const auto kFolderUnreadable =
    QStringLiteral("This folder cannot be opened. Please select a different directory.");

const auto kDefaultFileName = QStringLiteral("kelvoApp.db");
const auto kExtension = QStringLiteral(".db");
const auto kGoBack = QStringLiteral("Go Back");
const auto kGoBackPicture = QStringLiteral("assets//images/navBack.png");
const auto kFolderPicture = QStringLiteral("assets//images/folder.png");
const auto kFilePicture = QStringLiteral("assets//images/file.png");

[[nodiscard]] fs::path toPath(const QString& path) {
    return fs::path(QFile::encodeName(path).toStdString());
}

[[nodiscard]] QVariantMap row(const QString& name, const QString& picture) {
    return {{QStringLiteral("name"), name}, {QStringLiteral("itemType"), picture}};
}

[[nodiscard]] bool isDatabaseFileName(const QString& name) {
    return name.right(3).toLower() == kExtension;
}

// A typed name must stay a file in the current folder, and one the browser lists afterwards:
// no path separator, not blank, and no leading dot (".", ".." and hidden names).
[[nodiscard]] bool isPlainFileName(const QString& name) {
    const QString trimmed = name.trimmed();
    return !trimmed.isEmpty() && !trimmed.startsWith(QLatin1Char('.')) &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QChar::Null);
}

[[nodiscard]] QString loadFailureMessage(store::ErrorKind kind) {
    switch (kind) {
    case store::ErrorKind::InUse:
        return kInUse;
    case store::ErrorKind::NotADatabase:
    case store::ErrorKind::Corrupt:
    case store::ErrorKind::MissingTable:
        return kNotValid;
    case store::ErrorKind::Io:
    case store::ErrorKind::Other:
        break;
    }
    return kLoadFailed;
}
} // namespace

FileBrowserController::FileBrowserController(QObject* parent)
    : ScreenController(parent), m_state(QString::fromLatin1(kSaveDataState)) {
    setScreenName(QStringLiteral("fileBrowser"));
    setTitle(QStringLiteral("File Browser"));
    setHelpText(kSaveHelp);
}

void FileBrowserController::setFileName(const QString& name) {
    if (name == m_fileName)
        return;
    m_fileName = name;
    emit fileNameChanged();
}

void FileBrowserController::onCreated() {
    const QString start = frame().platform().documentsFolder();
    // A fresh device may not have its documents folder yet; saving needs it.
    QDir().mkpath(start);
    m_navStack = {start};
    m_currentDir = start;
    emit folderChanged();

    const QString data = screenData().toString();
    if (data == QStringLiteral("loadData")) {
        m_state = QString::fromLatin1(kLoadDataState);
        emit stateChanged();
        setTitle(QStringLiteral("Load User Data"));
        setHelpText(kLoadHelp);
    } else if (data == QStringLiteral("saveData")) {
        setTitle(QStringLiteral("Save User Data"));
    }
    getList();
}

void FileBrowserController::getList(const QVariant& /*tap*/) {
    QVariantList rows;
    if (m_navStack.size() > 1)
        rows.append(row(kGoBack, kGoBackPicture));
    const qsizetype firstEntry = rows.size();

    std::error_code error;
    fs::directory_iterator entry(toPath(m_currentDir), error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const QString name = QFile::decodeName(entry->path().filename().c_str());
        if (name.startsWith(QLatin1Char('.')))
            continue;
        std::error_code typeError;
        if (entry->is_directory(typeError))
            rows.append(row(name, kFolderPicture));
        else if (isDatabaseFileName(name) && entry->is_regular_file(typeError))
            rows.append(row(name, kFilePicture));
    }
    // Half a listing would look like the whole folder: show none of it.
    if (error)
        rows.erase(rows.begin() + firstEntry, rows.end());

    m_rows = rows;
    m_selectedIndex = -1;
    emit rowsChanged();
    emit selectionChanged();
    if (error)
        showMessage(kFolderUnreadable);
}

void FileBrowserController::listClickHandler(int index) {
    if (index < 0 || index >= m_rows.size())
        return;
    const QVariantMap tapped = m_rows.at(index).toMap();
    const QString name = tapped.value(QStringLiteral("name")).toString();
    const QString picture = tapped.value(QStringLiteral("itemType")).toString();

    if (picture == kGoBackPicture) {
        m_navStack.removeLast();
        m_currentDir = m_navStack.last();
        enterFolder();
    } else if (picture == kFolderPicture) {
        m_currentDir = m_currentDir + QLatin1Char('/') + name;
        m_navStack.append(m_currentDir);
        enterFolder();
    } else {
        choose(index, m_currentDir + QLatin1Char('/') + name);
        setFileName(name.left(name.size() - kExtension.size()));
    }
}

void FileBrowserController::saveDataFileClick(const QVariant& /*tap*/) {
    std::error_code error;
    if (!fs::exists(frame().storeFiles().userDatabase(), error)) {
        showMessage(kNothingToSave);
        clearChoice();
        return;
    }
    // An empty field always means the default name; a chosen file has put its name there.
    QString targetName = kDefaultFileName;
    if (!m_fileName.isEmpty()) {
        if (!isPlainFileName(m_fileName)) {
            showMessage(kBadFileName);
            return;
        }
        targetName = m_fileName + kExtension;
    }
    const QString target = m_currentDir + QLatin1Char('/') + targetName;
    m_selectedDBFile = target;
    emit selectionChanged();

    const QFileInfo existing(target);
    if (existing.isDir()) {
        // Never offer to overwrite a folder.
        showMessage(kSaveFailed);
        clearChoice();
    } else if (existing.exists() || existing.isSymLink()) {
        popups()->deleteAlert_clickHandler(
            {}, kOverwriteQuestion,
            {QStringLiteral("saveData"), [this](const QVariant& t) { saveData(t); }});
    } else {
        saveData();
    }
}

void FileBrowserController::saveData(const QVariant& /*tap*/) {
    if (m_selectedDBFile.isEmpty())
        return;
    const QString target = m_selectedDBFile;
    try {
        store::exportUserDatabase(frame().storeFiles(), toPath(target));
    } catch (const std::exception&) {
        showMessage(kSaveFailed);
        clearChoice();
        return;
    }
    showMessage(QStringLiteral("Your data was saved as -") + QString(21, QLatin1Char(' ')) +
                QFileInfo(target).fileName() + QStringLiteral(" in the directory - ") +
                m_currentDir);
    clearChoice();
    getList();
}

void FileBrowserController::loadDataFile(const QVariant& tap) {
    if (m_selectedDBFile.isEmpty())
        showMessage(kNothingChosen);
    else
        popups()->deleteAlert_clickHandler(
            tap, kReplaceQuestion,
            {QStringLiteral("loadNewData"), [this](const QVariant& t) { loadNewData(t); }});
}

void FileBrowserController::loadNewData(const QVariant& /*tap*/) {
    if (m_selectedDBFile.isEmpty())
        return;
    const fs::path chosen = toPath(m_selectedDBFile);
    try {
        store::loadUserDatabase(frame().storeFiles(), chosen);
    } catch (const store::StoreError& failure) {
        showMessage(loadFailureMessage(failure.kind()));
        return;
    } catch (const std::exception&) {
        showMessage(kLoadFailed);
        return;
    }
    showMessage(kLoaded);
}

void FileBrowserController::cancelClick(const QVariant& tap) {
    slideViewBack(tap);
}

bool FileBrowserController::saving() const {
    return m_state == QString::fromLatin1(kSaveDataState);
}

void FileBrowserController::setFolderTitle() {
    setTitle((saving() ? QStringLiteral("Save to ") : QStringLiteral("Load from ")) +
             QFileInfo(m_currentDir).fileName());
}

void FileBrowserController::enterFolder() {
    emit folderChanged();
    setFolderTitle();
    clearChoice();
    setFileName({});
    getList();
}

void FileBrowserController::choose(int index, const QString& path) {
    m_selectedIndex = index;
    m_selectedDBFile = path;
    emit selectionChanged();
}

void FileBrowserController::clearChoice() {
    choose(-1, {});
}

void FileBrowserController::showMessage(const QString& text) {
    popups()->helpAlert_clickHandler({}, text);
}
