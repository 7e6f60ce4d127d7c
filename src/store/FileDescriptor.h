#pragma once

#include <utility>

#include <unistd.h>

namespace store {

// A file descriptor that is closed when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : m_descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept
        : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    ~FileDescriptor() {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }
    // The descriptor; negative when the open failed or once closed.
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

} // namespace store
