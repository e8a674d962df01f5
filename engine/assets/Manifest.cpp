/*
 * Turns the JSON list of bundles into checked ManifestEntry rows and looks them up by name. Parse
 * works through the rows in order and stops at the first bad field, naming its row and field, so a
 * caller gets either a complete manifest or an error. Duplicate names are checked after all rows
 * are read.
 */
#include "engine/assets/Manifest.h"

#include <fmt/format.h>
#include <simdjson.h>

#include <limits>
#include <unordered_set>

namespace engine {
namespace {

using Parsed = AssetResult<Manifest>;

// Rows count from 0: a bad size in the third row reads "manifest: bundles[2].size is missing or
// not a byte count".
std::string Problem(std::size_t at, std::string_view field, std::string_view what) {
    return fmt::format("manifest: bundles[{}].{} {}", at, field, what);
}

// On failure out may hold part of the hash, so it is usable only after true.
bool NormalizeHash(std::string_view in, std::string& out) {
    if (in.size() != 64) return false;
    out.clear();
    for (char c : in) {
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
        out.push_back(c);
    }
    return true;
}

}  // namespace

AssetResult<Manifest> Manifest::Parse(std::string_view json) {
    simdjson::dom::parser parser;
    // simdjson reads in blocks that may run past the end of the text; this copy adds the padding
    // it needs.
    const simdjson::padded_string padded(json.data(), json.size());
    simdjson::dom::element root;
    if (auto error = parser.parse(padded).get(root))
        return Parsed::Fail(fmt::format("manifest: {}", simdjson::error_message(error)));
    simdjson::dom::array bundles;
    // A root that is not an object, a missing key and a value of another type all end up here.
    if (root["bundles"].get(bundles)) return Parsed::Fail("manifest: no \"bundles\" array");

    Manifest manifest;
    std::size_t at = 0;
    for (simdjson::dom::element item : bundles) {
        simdjson::dom::object row;
        if (item.get(row)) return Parsed::Fail(fmt::format("manifest: bundles[{}] is not an object", at));
        ManifestEntry entry;

        std::string_view name;
        if (row["name"].get(name)) return Parsed::Fail(Problem(at, "name", "is missing or not a string"));
        if (name.empty()) return Parsed::Fail(Problem(at, "name", "is empty"));
        // Copied because the view points into the parser's memory, which ends with this call.
        entry.name = std::string(name);

        std::int64_t version = 0;
        if (row["version"].get(version)) return Parsed::Fail(Problem(at, "version", "is missing or not an integer"));
        // Read as 64 bits first, so 2147483648 is refused here instead of being changed by the
        // cast below.
        if (version < 0 || version > std::numeric_limits<int>::max())
            return Parsed::Fail(Problem(at, "version", "is out of range"));
        entry.version = static_cast<int>(version);

        // The target is unsigned, so a negative or fractional number fails too.
        if (row["size"].get(entry.size)) return Parsed::Fail(Problem(at, "size", "is missing or not a byte count"));

        std::string_view hash;
        if (row["sha256"].get(hash) || !NormalizeHash(hash, entry.sha256))
            return Parsed::Fail(Problem(at, "sha256", "is not 64 hex digits"));

        manifest.entries_.push_back(std::move(entry));
        ++at;
    }
    // Views into entries_ are only taken once it has stopped growing.
    std::unordered_set<std::string_view> seen;
    // Names are compared exactly; "ui" and "UI" are two bundles.
    for (const ManifestEntry& e : manifest.entries_)
        if (!seen.insert(e.name).second) return Parsed::Fail(fmt::format("manifest: bundle {} is listed twice", e.name));
    return manifest;
}

// The pointer leads into entries_ and is valid only while this manifest keeps them; null means no
// such name.
const ManifestEntry* Manifest::Find(std::string_view name) const {
    for (const ManifestEntry& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace engine
