// The input is a vector argument of a remote call. The reader must refuse it, or it is exactly what the writer makes.

#include <stdexcept>

#include "data/SerializableVector3.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span bytes(data, size);
    try {
        const SerializableVector3 vector = DataUtility::ByteArrayToObject(bytes);
        FuzzCheck(std::ranges::equal(DataUtility::ObjectToByteArray(vector), bytes), "only the one record is accepted");
    } catch (const std::invalid_argument&) {
        // Refused, as most inputs should be.
    }
    return 0;
}
