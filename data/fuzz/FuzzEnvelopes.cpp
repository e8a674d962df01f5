// Arbitrary bytes into the decoder of every answer record: the first byte picks the record. A
// decode may fail but never crash, and what decodes must encode to JSON that decodes again.
#include "data/Envelopes.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

template <class T>
void RoundTrip(std::string_view text) {
    T record;
    if (!engine::json::Decode(text, record)) return;
    const std::string written = engine::json::Encode(record);
    T again;
    if (!engine::json::Decode(written, again)) std::abort();  // our own output must read back
    if (engine::json::Encode(again) != written) std::abort();
}

using Decoder = void (*)(std::string_view);
#define GC_DECODER(Name) &RoundTrip<Name>,
constexpr Decoder kDecoders[] = {GC_ENVELOPES(GC_DECODER)};
#undef GC_DECODER

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    constexpr size_t count = sizeof(kDecoders) / sizeof(kDecoders[0]);
    kDecoders[data[0] % count](std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    return 0;
}
