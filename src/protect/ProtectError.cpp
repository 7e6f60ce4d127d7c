#include "protect/ProtectError.h"

namespace protect {

ProtectError::ProtectError(ErrorKind kind, const std::string& what)
    : std::runtime_error(what), m_kind(kind) {}

} // namespace protect
