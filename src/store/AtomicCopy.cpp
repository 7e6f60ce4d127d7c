#include "store/AtomicCopy.h"

#include "store/FileDescriptor.h"
#include "store/StoreError.h"
#include "store/Temporaries.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace store {

namespace {

void failWithErrno(const std::string& step, int error) {
    throwErrno(step, error);
}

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

} // namespace

void copyContents(int source, int target, std::uintmax_t maxBytes, const std::string& what) {
    if (::lseek(source, 0, SEEK_SET) < 0) {
        failWithErrno("reading the source of " + what, errno);
    }
    std::array<char, std::size_t{64} * 1024> buffer{};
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

namespace {

bool flushFolder(const std::filesystem::path& folder) noexcept {
    FileDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return descriptor.get() >= 0 && ::fsync(descriptor.get()) == 0;
}

std::filesystem::path folderOf(const std::filesystem::path& target) {
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

} // namespace

StagedCopy::StagedCopy(int sourceDescriptor, const std::filesystem::path& target,
                       std::uintmax_t maxBytes)
    : m_target(target), m_file(std::make_unique<TemporaryFile>(folderOf(target))) {
    const std::string what = fileNameOf(target);
    copyContents(sourceDescriptor, m_file->descriptor(), maxBytes, what);
    if (::fsync(m_file->descriptor()) != 0) {
        failWithErrno("flushing " + what, errno);
    }
    m_file->close();
}

StagedCopy::~StagedCopy() = default;

const std::filesystem::path& StagedCopy::path() const noexcept {
    return m_file->path();
}

InPlace StagedCopy::putInPlace() {
    const InPlace placed = renameIntoPlace(m_file->path(), m_target);
    m_file->release();
    return placed;
}

InPlace renameIntoPlace(const std::filesystem::path& file, const std::filesystem::path& target) {
    if (::rename(file.c_str(), target.c_str()) != 0) {
        failWithErrno("replacing " + fileNameOf(target), errno);
    }
    // The new file is in place from here on: a failed flush is reported, not thrown.
    return {.folderFlushed = flushFolder(folderOf(target))};
}

InPlace atomicCopyFrom(int sourceDescriptor, const std::filesystem::path& target) {
    std::error_code error;
    if (std::filesystem::is_directory(target, error)) {
        throw StoreError(ErrorKind::Io, fileNameOf(target) + " is a folder");
    }
    // A copy of ours that a killed save left here would lie beside the user's files forever.
    removeOwnTemporaries(folderOf(target), false);
    StagedCopy copy(sourceDescriptor, target);
    return copy.putInPlace();
}

InPlace atomicCopy(const std::filesystem::path& source, const std::filesystem::path& target) {
    FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) {
        failWithErrno("opening " + fileNameOf(source), errno);
    }
    return atomicCopyFrom(in.get(), target);
}

} // namespace store
