// Little-endian byte output for the metafile writers.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace ondavia {

// Bytes gathered in a std::string, every multi-byte value lowest byte first; writers append fields
// in file order and go back with u32_a to fill fields known only later.
class octets_le {
  public:
    void u8(std::uint8_t v) { o_.push_back(static_cast<char>(v)); }
    void u16(std::uint32_t v) {
        u8(static_cast<std::uint8_t>(v));
        u8(static_cast<std::uint8_t>(v >> 8));
    }
    void u32(std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    // The int16_t cast keeps the low 16 bits in two's complement, so −1 is written FF FF.
    void i16(int v) { u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))); }
    void i32(int v) { u32(static_cast<std::uint32_t>(v)); }
    void f32(float v) {
        std::uint32_t u;
        std::memcpy(&u, &v, sizeof u);
        u32(u);
    }
    void zeros(std::size_t n) { o_.append(n, '\0'); }
    // Overwrites a 32-bit value written earlier at `position`.
    void u32_a(std::size_t position, std::uint32_t v) {
        // Needs the four bytes at position to have been written already.
        for (int k = 0; k < 4; ++k)
            o_[position + static_cast<std::size_t>(k)] = static_cast<char>(v >> (8 * k));
    }
    std::size_t taille() const { return o_.size(); }
    std::string& octets() { return o_; }

  private:
    std::string o_;
};

} // namespace ondavia
