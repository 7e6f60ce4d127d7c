#include "store/AtomicCopy.h"

#include "store/StoreError.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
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
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    [[nodiscard]] int get() const noexcept { return descriptor_; }
    // Closes now, reporting the result (a write error may only show at close).
    int closeNow() noexcept {
        const int rc = ::close(descriptor_);
        descriptor_ = -1;
        return rc;
    }

private:
    int descriptor_;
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

void copyContents(int source, int target, const std::string& what) {
    if (::lseek(source, 0, SEEK_SET) < 0) {
        failWithErrno("reading the source of " + what, errno);
    }
    std::array<char, 64 * 1024> buffer{};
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
        writeAll(target, buffer.data(), static_cast<std::size_t>(got), what);
    }
}

void flushFolder(const std::filesystem::path& folder) {
    FileDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.get() < 0 || ::fsync(descriptor.get()) != 0) {
        failWithErrno("flushing the folder " + folder.string(), errno);
    }
}

} // namespace

void atomicCopyFrom(int sourceDescriptor, const std::filesystem::path& target) {
    std::error_code error;
    if (std::filesystem::is_directory(target, error)) {
        throw StoreError(ErrorKind::Io, target.string() + " is a folder");
    }
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    // Hidden, so that a folder listing never shows a half-written copy.
    std::string hiddenName(".");
    hiddenName += target.filename().string();
    hiddenName += ".XXXXXX";
    std::string temporary = (folder / hiddenName).string();
    FileDescriptor out(::mkstemp(temporary.data()));
    if (out.get() < 0) {
        failWithErrno("creating a temporary file in " + folder.string(), errno);
    }
    try {
        const std::string what = target.string();
        copyContents(sourceDescriptor, out.get(), what);
        if (::fchmod(out.get(), 0644) != 0 || ::fsync(out.get()) != 0) {
            failWithErrno("flushing " + what, errno);
        }
        if (out.closeNow() != 0) {
            failWithErrno("closing " + what, errno);
        }
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            failWithErrno("replacing " + what, errno);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    flushFolder(folder);
}

void atomicCopy(const std::filesystem::path& source, const std::filesystem::path& target) {
    FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) {
        failWithErrno("opening " + source.string(), errno);
    }
    atomicCopyFrom(in.get(), target);
}

} // namespace store
