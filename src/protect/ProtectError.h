#pragma once

#include <stdexcept>
#include <string>

namespace protect {

// The kinds of failure a screen tells apart when a protected copy cannot be made or opened.
enum class ErrorKind {
    NotAuthentic,    // the passphrase is not right, or the file was changed, cut or damaged
    TooLarge,        // an authentic file whose contents exceed what a data file may hold
    EmptyPassphrase, // no passphrase at all
    Unreadable,      // the file to open could not be read (a read error; trying again may work)
    Unwritable,      // the protected copy could not be written (permissions, a read-only folder)
    NoSpace,         // the storage the copy goes to is full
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

// A kind in a few words, for logs.
[[nodiscard]] const char* errorKindName(ErrorKind kind) noexcept;

} // namespace protect
