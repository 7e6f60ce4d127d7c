#include "store/AtomicCopy.h"

#include "store/StoreError.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace {

[[noreturn]] void failWithErrno(const std::string& step, int error) {
    throw StoreError(ErrorKind::Io, step + ": " + std::strerror(error));
}

// A file descriptor that is closed when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : m_descriptor(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }
    [[nodiscard]] int get() const noexcept { return m_descriptor; }
    // Closes now, reporting the result (a write error may only show at close).
    int closeNow() noexcept {
        const int rc = ::close(m_descriptor);
        m_descriptor = -1;
        return rc;
    }

private:
    int m_descriptor;
};

void writeAll(int descriptor, const char* data, std::size_t size, const std::string& what) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            failWithErrno("writing " + what, errno);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void copyContents(int source, int target, std::uintmax_t maxBytes, const std::string& what) {
    if (::lseek(source, 0, SEEK_SET) < 0) {
        failWithErrno("reading the source of " + what, errno);
    }
    std::array<char, 64 * 1024> buffer{};
    std::uintmax_t copied = 0;
    for (;;) {
        const ssize_t got = ::read(source, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            failWithErrno("reading the source of " + what, errno);
        }
        if (got == 0) {
            return;
        }
        copied += static_cast<std::uintmax_t>(got);
        if (copied > maxBytes) {
            throw StoreError(ErrorKind::NotADatabase, "the source of " + what + " is larger than " +
                                                          std::to_string(maxBytes) + " bytes");
        }
        writeAll(target, buffer.data(), static_cast<std::size_t>(got), what);
    }
}

bool flushFolder(const std::filesystem::path& folder) noexcept {
    FileDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return descriptor.get() >= 0 && ::fsync(descriptor.get()) == 0;
}

std::filesystem::path folderOf(const std::filesystem::path& target) {
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// The part of a temporary's name that mkstemp fills in.
constexpr std::string_view kUniqueSuffix = ".XXXXXX";

bool isLeftoverCopyName(const std::string& name) {
    constexpr std::string_view kExtension = ".db";
    if (name.size() < 1 + kExtension.size() + kUniqueSuffix.size() || name.front() != '.') {
        return false;
    }
    const std::size_t uniqueStart = name.size() - kUniqueSuffix.size();
    if (name[uniqueStart] != '.') {
        return false;
    }
    for (std::size_t i = uniqueStart + 1; i < name.size(); ++i) {
        if (std::isalnum(static_cast<unsigned char>(name[i])) == 0) {
            return false;
        }
    }
    const std::string extension = name.substr(uniqueStart - kExtension.size(), kExtension.size());
    return std::equal(extension.begin(), extension.end(), kExtension.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

} // namespace

StagedCopy::StagedCopy(int sourceDescriptor, const std::filesystem::path& target,
                       std::uintmax_t maxBytes)
    : m_target(target) {
    const std::filesystem::path folder = folderOf(target);
    // Hidden, so that a folder listing never shows a half-written copy.
    std::string hiddenName(".");
    hiddenName += target.filename().string();
    hiddenName += kUniqueSuffix;
    std::string temporary = (folder / hiddenName).string();
    FileDescriptor out(::mkstemp(temporary.data()));
    if (out.get() < 0) {
        failWithErrno("creating a temporary file in " + folder.string(), errno);
    }
    m_path = temporary;
    try {
        const std::string what = target.string();
        copyContents(sourceDescriptor, out.get(), maxBytes, what);
        if (::fchmod(out.get(), 0644) != 0 || ::fsync(out.get()) != 0) {
            failWithErrno("flushing " + what, errno);
        }
        if (out.closeNow() != 0) {
            failWithErrno("closing " + what, errno);
        }
    } catch (...) {
        ::unlink(m_path.c_str());
        throw;
    }
}

StagedCopy::~StagedCopy() {
    if (!m_inPlace) {
        ::unlink(m_path.c_str());
    }
}

bool StagedCopy::putInPlace() {
    if (::rename(m_path.c_str(), m_target.c_str()) != 0) {
        failWithErrno("replacing " + m_target.string(), errno);
    }
    m_inPlace = true;
    // The new file is in place from here on: a failed flush is reported, not thrown.
    return flushFolder(folderOf(m_target));
}

bool atomicCopyFrom(int sourceDescriptor, const std::filesystem::path& target) {
    std::error_code error;
    if (std::filesystem::is_directory(target, error)) {
        throw StoreError(ErrorKind::Io, target.string() + " is a folder");
    }
    removeLeftoverCopies(folderOf(target));
    StagedCopy copy(sourceDescriptor, target);
    return copy.putInPlace();
}

bool atomicCopy(const std::filesystem::path& source, const std::filesystem::path& target) {
    FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) {
        failWithErrno("opening " + source.string(), errno);
    }
    return atomicCopyFrom(in.get(), target);
}

void removeLeftoverCopies(const std::filesystem::path& folder) noexcept {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code ignored;
        if (isLeftoverCopyName(name) && it->is_regular_file(ignored) && !it->is_symlink(ignored)) {
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

} // namespace store
