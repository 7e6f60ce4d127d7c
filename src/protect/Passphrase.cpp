#include "protect/Passphrase.h"

#include <sodium.h>

namespace protect {

Passphrase::Passphrase(std::string_view utf8) : m_bytes(utf8.begin(), utf8.end()) {
    // sodium_mlock needs no sodium_init; a refusal leaves the bytes unlocked but still wiped.
    m_locked = !m_bytes.empty() && sodium_mlock(m_bytes.data(), m_bytes.size()) == 0;
}

Passphrase::~Passphrase() {
    if (m_locked)
        sodium_munlock(m_bytes.data(), m_bytes.size()); // wipes, then unlocks
    else
        wipe(m_bytes.data(), m_bytes.size());
}

void wipe(void* bytes, std::size_t size) noexcept {
    if (bytes && size > 0)
        sodium_memzero(bytes, size);
}

} // namespace protect
