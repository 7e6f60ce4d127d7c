/*
 * Holds a passphrase in its own buffer and overwrites it through libsodium when the object is
 * destroyed.
 */
#include "protect/Passphrase.h"

#include <sodium.h>

namespace protect {

Passphrase::Passphrase(std::string_view utf8) : m_bytes(utf8.begin(), utf8.end()) {}

Passphrase::~Passphrase() {
    wipe(m_bytes.data(), m_bytes.size());
}

void wipe(void* bytes, std::size_t size) noexcept {
    if (bytes && size > 0)
        sodium_memzero(bytes, size);
}

} // namespace protect
