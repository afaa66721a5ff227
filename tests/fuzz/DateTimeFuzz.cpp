// Date-time text as the store keeps it: any text is read or refused without a crash, and what
// is read writes back as the very same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/core/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto parsed = Velk::Utils::DateTime::Parse(text);
    if (parsed && parsed->ToString() != text) __builtin_trap();
    return 0;
}
