#pragma once

#include <filesystem>
#include <string_view>

namespace store {

// Every temporary file or folder the store makes is named kTemporaryPrefix followed by
// kTemporaryRandomLength random letters and digits: a name no user gives, so that cleaning up
// can never touch a file of the user's whose name merely looks like ours.
inline constexpr std::string_view kTemporaryPrefix = ".ovriMobile-unfinished-";
inline constexpr std::size_t kTemporaryRandomLength = 16;

// Whether a file name is one of ours: the prefix and exactly the random part, or that followed
// by the name of a journal SQLite keeps beside a database ("-journal", "-wal", "-shm").
[[nodiscard]] bool isOwnTemporaryName(std::string_view name);

// A new file of ours in a folder, created exclusively with mode 0600 whatever the umask, and
// removed when this object goes unless it was released, with any journal SQLite left beside
// it. StoreError (Io, NoSpace) on failure.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& folder);
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return m_path; }
    // The open descriptor (read-write); -1 once closed.
    [[nodiscard]] int descriptor() const noexcept { return m_descriptor; }
    // Closes the descriptor, reporting a failure (a write error may only show at close).
    void close();
    // The file has been renamed into place: it is no longer ours to remove.
    void release() noexcept { m_released = true; }

private:
    std::filesystem::path m_path;
    int m_descriptor = -1;
    bool m_released = false;
};

// A new folder of ours, created exclusively with mode 0700 whatever the umask, and removed with
// everything in it when this object goes. StoreError (Io, NoSpace) on failure.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::filesystem::path& parent);
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return m_path; }

private:
    std::filesystem::path m_path;
};

// Removes the files (and, in private storage, folders) of ours that an operation killed part
// way left directly in a folder; nothing else, and never through a symbolic link. Failures are
// ignored.
void removeOwnTemporaries(const std::filesystem::path& folder, bool foldersToo) noexcept;

// The same in a folder and every folder below it (a folder of ours goes whole), for private
// storage, where every temporary of ours may hold the family's data.
void removeOwnTemporariesBelow(const std::filesystem::path& folder) noexcept;

} // namespace store
