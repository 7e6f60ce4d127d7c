// SPDX-FileCopyrightText: 2026-2027 The OVRI developers
// SPDX-License-Identifier: Apache-2.0
#include "protect/WipedBytes.h"

#include "protect/Passphrase.h"

#include <cstdlib>
#include <new>
#include <utility>

namespace protect {

WipedBytes::WipedBytes(std::size_t size)
    : m_bytes(static_cast<unsigned char*>(std::calloc(size == 0 ? 1 : size, 1))), m_size(size),
      m_allocated(size) {
    if (m_bytes == nullptr)
        throw std::bad_alloc();
}

WipedBytes::WipedBytes(WipedBytes&& other) noexcept
    : m_bytes(std::exchange(other.m_bytes, nullptr)), m_size(std::exchange(other.m_size, 0)),
      m_allocated(std::exchange(other.m_allocated, 0)) {}

WipedBytes& WipedBytes::operator=(WipedBytes&& other) noexcept {
    if (this != &other) {
        release();
        m_bytes = std::exchange(other.m_bytes, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_allocated = std::exchange(other.m_allocated, 0);
    }
    return *this;
}

WipedBytes::~WipedBytes() {
    release();
}

void WipedBytes::shrink(std::size_t size) noexcept {
    if (size >= m_size)
        return;
    wipe(m_bytes + size, m_size - size);
    m_size = size;
}

void WipedBytes::release() noexcept {
    if (m_bytes == nullptr)
        return;
    wipe(m_bytes, m_allocated);
    std::free(m_bytes);
    m_bytes = nullptr;
    m_size = 0;
    m_allocated = 0;
}

} // namespace protect
