#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace protect {

// A passphrase as UTF-8 bytes in a buffer of its own, wiped when it goes: it is never copied,
// so no stray copy outlives the operation that needs it.
class Passphrase {
public:
    // Copies the bytes once; the caller wipes its own copy.
    explicit Passphrase(std::string_view utf8);
    Passphrase(const Passphrase&) = delete;
    Passphrase& operator=(const Passphrase&) = delete;
    Passphrase(Passphrase&&) noexcept = default;
    Passphrase& operator=(Passphrase&&) = delete; // would free the old bytes unwiped
    ~Passphrase();

    [[nodiscard]] const char* data() const noexcept { return m_bytes.data(); }
    [[nodiscard]] std::size_t size() const noexcept { return m_bytes.size(); }
    [[nodiscard]] bool empty() const noexcept { return m_bytes.empty(); }

private:
    std::vector<char> m_bytes;
};

// Wipes a buffer the caller owns, in a way the compiler cannot leave out.
void wipe(void* bytes, std::size_t size) noexcept;

} // namespace protect
