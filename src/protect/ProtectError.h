#pragma once

#include <stdexcept>
#include <string>

namespace protect {

// The kinds of failure a screen tells apart when a protected copy cannot be made or opened.
enum class ErrorKind {
    NotAuthentic,    // the passphrase is not right, or the file was changed, cut or damaged
    TooLarge,        // an authentic file whose contents exceed what a data file may hold
    EmptyPassphrase, // no passphrase at all
    Io,              // reading or writing a file failed
    Crypto           // the library could not start or ran out of memory
};

// Every failure of this library; it never shows or logs anything, and its texts never hold a
// passphrase or a file's contents.
class ProtectError : public std::runtime_error {
public:
    ProtectError(ErrorKind kind, const std::string& what);
    [[nodiscard]] ErrorKind kind() const noexcept { return m_kind; }

private:
    ErrorKind m_kind;
};

} // namespace protect
