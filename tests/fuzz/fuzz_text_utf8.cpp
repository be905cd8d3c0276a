// Feeds the text logic with the fuzz bytes read as UTF-8, one byte for each
// key and space, so that the mutations stay close to typed text; invalid bytes
// become U+FFFD.
#include "text_properties.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    checkKeyMappingOnEveryCodeUnit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkTextProperties(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
