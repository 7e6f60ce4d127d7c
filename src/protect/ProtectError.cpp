#include "protect/ProtectError.h"

namespace protect {

ProtectError::ProtectError(ErrorKind kind, const std::string& what)
    : std::runtime_error(what), m_kind(kind) {}

const char* errorKindName(ErrorKind kind) noexcept {
    switch (kind) {
    case ErrorKind::NotAuthentic:
        return "not authentic";
    case ErrorKind::TooLarge:
        return "too large";
    case ErrorKind::EmptyPassphrase:
        return "empty passphrase";
    case ErrorKind::Unreadable:
        return "read error";
    case ErrorKind::Unwritable:
        return "write error";
    case ErrorKind::NoSpace:
        return "no space";
    case ErrorKind::Crypto:
        break;
    }
    return "cryptography";
}

} // namespace protect
