#include "engine/json/Decoder.h"

namespace engine::json::detail {
namespace {

// Tape words a value takes by its kind, 0 for a container, whose word holds the index past it.
constexpr std::array<std::uint8_t, 256> kValueWords = [] {
    std::array<std::uint8_t, 256> words{};
    for (char k : {Value::kString, Value::kTrue, Value::kFalse, Value::kNull}) words[static_cast<unsigned char>(k)] = 1;
    for (char k : {Value::kInt64, Value::kUInt64, Value::kDouble}) words[static_cast<unsigned char>(k)] = 2;
    return words;
}();

// One walk per way of finding names and of noting the order, so neither is decided at every key.
template <bool kLearning, typename Find>
GC_JSON_INLINE bool Place(Find find, std::size_t size, const Value& object, std::size_t from, std::size_t end,
                          std::uint32_t* at, std::uint8_t* seen, std::size_t& places) {
    const std::uint64_t* tape = object.Words();
    for (std::size_t i = from; i < end;) {
        const int m = find(object.At(i).String());  // the string buffer is padded
        const std::size_t member = static_cast<unsigned>(m) < size ? static_cast<std::size_t>(m) : size;
        if constexpr (kLearning) {
            if (places < KeyOrder::kPlaces) seen[places] = member < size ? static_cast<std::uint8_t>(member) : KeyOrder::kNone;
            ++places;
        }
        const std::size_t value = i + 1;
        const std::uint64_t word = tape[value];
        const char kind = static_cast<char>(word >> 56);
        // The next key's place without a branch on the value's kind, which varies from key to key.
        const std::size_t step = kValueWords[static_cast<unsigned char>(kind)];
        const std::size_t skip = std::size_t{0} - (step == 0);  // all ones past a container
        i = (static_cast<std::uint32_t>(word) & skip) | ((value + step) & ~skip);
        if (kind == Value::kNull) continue;  // the member keeps what it has
        if (member < size && at[member] != kAbsent) return false;
        at[member] = static_cast<std::uint32_t>(value);
    }
    return true;
}

}  // namespace

bool PlaceKeys(const KeyIndex& index, const Value& object, std::size_t from, std::size_t end, std::uint32_t* at,
               std::uint8_t* seen, std::size_t& places) {
    const std::size_t size = index.size();
    KeyIndex::Perfect perfect{};
    if (index.GetPerfect(perfect)) {
        // The table's parts in registers rather than read through the index at every key.
        const auto inTable = [&perfect](std::string_view key) { return KeyIndex::FindIn(perfect, key); };
        return seen != nullptr ? Place<true>(inTable, size, object, from, end, at, seen, places)
                               : Place<false>(inTable, size, object, from, end, at, seen, places);
    }
    const auto probed = [&index](std::string_view key) { return index.FindAny(key); };
    return seen != nullptr ? Place<true>(probed, size, object, from, end, at, seen, places)
                           : Place<false>(probed, size, object, from, end, at, seen, places);
}

}  // namespace engine::json::detail
