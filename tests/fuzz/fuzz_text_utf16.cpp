// Feeds the text logic with the fuzz bytes read as UTF-16 code units (two
// bytes each, little endian), so that lone surrogates, letters of the basic
// plane and surrogate pairs all occur.
#include "text_properties.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    checkKeyMappingOnEveryCodeUnit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Copied, not cast: the fuzz bytes need not be aligned for QChar.
    QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);
    checkTextProperties(text);
    return 0;
}
