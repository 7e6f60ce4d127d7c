#include "store/Temporaries.h"

#include "store/StoreError.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::array<std::string_view, 3> kJournalSuffixes{"-journal", "-wal", "-shm"};

std::string randomName() {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string name(kTemporaryPrefix);
    for (std::size_t i = 0; i < kTemporaryRandomLength; ++i) {
        name += kAlphabet[pick(generator)];
    }
    return name;
}

// A name is tried again only when it was taken; any other failure ends the attempt.
constexpr int kAttempts = 16;

} // namespace

bool isOwnTemporaryName(std::string_view name) {
    // A database of ours may have left SQLite's journal, log or index beside it.
    for (std::string_view suffix : kJournalSuffixes) {
        if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix) {
            name.remove_suffix(suffix.size());
            break;
        }
    }
    if (name.size() != kTemporaryPrefix.size() + kTemporaryRandomLength ||
        name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix) {
        return false;
    }
    const std::string_view random = name.substr(kTemporaryPrefix.size());
    return std::all_of(random.begin(), random.end(),
                       [](char c) { return kAlphabet.find(c) != std::string_view::npos; });
}

TemporaryFile::TemporaryFile(const fs::path& folder) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const fs::path candidate = folder / randomName();
        m_descriptor =
            ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_descriptor >= 0) {
            m_path = candidate;
            break;
        }
        if (errno != EEXIST) {
            throwErrno("creating a temporary file", errno);
        }
    }
    if (m_descriptor < 0) {
        throwErrno("creating a temporary file", EEXIST);
    }
    // The umask may have taken more than group and other bits; the owner must read and write.
    if (::fchmod(m_descriptor, 0600) != 0) {
        const int error = errno;
        ::close(m_descriptor);
        ::unlink(m_path.c_str());
        throwErrno("setting the mode of " + fileNameOf(m_path), error);
    }
}

TemporaryFile::~TemporaryFile() {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
    if (!m_released && !m_path.empty()) {
        ::unlink(m_path.c_str());
        // A database written here whose rollback failed keeps its journal: it holds rows too.
        for (std::string_view suffix : kJournalSuffixes) {
            ::unlink((m_path.string() + std::string(suffix)).c_str());
        }
    }
}

void TemporaryFile::close() {
    if (m_descriptor < 0) {
        return;
    }
    const int rc = ::close(m_descriptor);
    m_descriptor = -1;
    if (rc != 0) {
        throwErrno("closing " + fileNameOf(m_path), errno);
    }
}

TemporaryFolder::TemporaryFolder(const fs::path& parent) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const fs::path candidate = parent / randomName();
        if (::mkdir(candidate.c_str(), 0700) == 0) {
            m_path = candidate;
            break;
        }
        if (errno != EEXIST) {
            throwErrno("creating a temporary folder", errno);
        }
    }
    if (m_path.empty()) {
        throwErrno("creating a temporary folder", EEXIST);
    }
    if (::chmod(m_path.c_str(), 0700) != 0) {
        const int error = errno;
        ::rmdir(m_path.c_str());
        throwErrno("setting the mode of " + fileNameOf(m_path), error);
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

void removeOwnTemporaries(const fs::path& folder, bool foldersToo) noexcept {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!isOwnTemporaryName(it->path().filename().string())) {
            continue;
        }
        std::error_code ignored;
        const fs::file_status status = it->symlink_status(ignored);
        if (fs::is_regular_file(status)) {
            fs::remove(it->path(), ignored);
        } else if (foldersToo && fs::is_directory(status)) {
            fs::remove_all(it->path(), ignored);
        }
    }
}

void removeOwnTemporariesBelow(const fs::path& folder) noexcept {
    removeOwnTemporaries(folder, true);
    std::error_code error;
    std::vector<fs::path> folders;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::none, error), end;
         !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (fs::is_directory(it->symlink_status(ignored))) {
            folders.push_back(it->path());
        }
    }
    for (const fs::path& below : folders) {
        removeOwnTemporaries(below, true);
    }
}

} // namespace store
