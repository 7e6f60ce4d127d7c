// SPDX-FileCopyrightText: 2026-2027 The OVRI developers
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <span>

namespace protect {

// Bytes of the family's data in memory, in one allocation that is wiped before it is freed,
// so that the heap keeps no readable copy once the operation that needed them is over. Never
// grows: a buffer that was reallocated would leave its old bytes behind unwiped.
class WipedBytes {
public:
    WipedBytes() = default;
    // `size` zeroed bytes. std::bad_alloc when there is no room.
    explicit WipedBytes(std::size_t size);
    WipedBytes(const WipedBytes&) = delete;
    WipedBytes& operator=(const WipedBytes&) = delete;
    WipedBytes(WipedBytes&& other) noexcept;
    WipedBytes& operator=(WipedBytes&& other) noexcept;
    ~WipedBytes();

    [[nodiscard]] unsigned char* data() noexcept { return m_bytes; }
    [[nodiscard]] const unsigned char* data() const noexcept { return m_bytes; }
    [[nodiscard]] std::size_t size() const noexcept { return m_size; }
    [[nodiscard]] std::span<const unsigned char> bytes() const noexcept { return {m_bytes, m_size}; }
    // Keeps only the first `size` bytes (never more than there are); the rest are wiped.
    void shrink(std::size_t size) noexcept;

private:
    void release() noexcept;

    unsigned char* m_bytes = nullptr;
    std::size_t m_size = 0;
    std::size_t m_allocated = 0;
};

} // namespace protect
