#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace protect {

// A passphrase as UTF-8 bytes in a buffer of its own, locked in memory where the system allows
// (so it is not written to swap) and wiped when it goes. This buffer is never copied; the
// caller wipes the bytes it was made from. The UTF-16 strings of the text field it was typed in
// are the toolkit's, and this class cannot reach them.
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
    // Whether the system locked the bytes in memory (a low RLIMIT_MEMLOCK may refuse it).
    [[nodiscard]] bool locked() const noexcept { return m_locked; }

private:
    std::vector<char> m_bytes;
    bool m_locked = false;
};

// Wipes a buffer the caller owns, in a way the compiler cannot leave out.
void wipe(void* bytes, std::size_t size) noexcept;

} // namespace protect
