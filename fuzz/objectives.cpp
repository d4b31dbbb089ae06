// The objectives file: any text either parses into sets whose faults can be listed, or is
// refused with a reason.

#include <cstddef>
#include <cstdint>
#include <string>

#include "progress/objectives.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string reason;
    const auto collection = ObjectiveSetCollection::Parse(text, reason);
    if (collection) {
        (void)collection->Faults();
    } else if (reason.empty()) {
        __builtin_trap();  // a refusal always says why
    }
    return 0;
}
