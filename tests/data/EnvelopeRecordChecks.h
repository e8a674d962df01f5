#pragma once
// The round trip of every answer record, for the envelope decode tests: an answer decoded into its
// record and written back. The decoders and encoders of all the records take the compiler several
// GB in one file, so the records are shared out over EnvelopeRecordChecks0.cpp to 3.cpp (each
// needs about 2 GB), each defining its share with GC_RECORD_CHECKS_SHARE; EnvelopeDecodeTest.cpp
// gathers them.
#include <simdjson.h>

#include <map>
#include <set>
#include <string>

#include "data/Envelopes.h"
#include "engine/json/Json.h"

namespace envelopetest {

// How two numbers are compared: exactly, or as the 32-bit floats most records keep (an answer's
// 0.1 comes back as the float nearest to it).
enum class Numbers { exact, asFloat };

// Where two JSON values first differ, or empty when they are the same (numbers by value).
inline std::string Difference(simdjson::dom::element a, simdjson::dom::element b, const std::string& path,
                              Numbers numbers = Numbers::exact) {
    using simdjson::dom::element_type;
    const auto isNumber = [](element_type t) {
        return t == element_type::INT64 || t == element_type::UINT64 || t == element_type::DOUBLE;
    };
    if (isNumber(a.type()) && isNumber(b.type())) {
        const double x = a.get_double().value(), y = b.get_double().value();
        const bool same = numbers == Numbers::asFloat ? static_cast<float>(x) == static_cast<float>(y) : x == y;
        return same ? "" : path + ": " + std::to_string(x) + " vs " + std::to_string(y);
    }
    if (a.type() != b.type()) return path + ": a value of another kind";
    switch (a.type()) {
        case element_type::OBJECT: {
            simdjson::dom::object x, y;
            if (a.get_object().get(x) || b.get_object().get(y)) return path + ": not an object";
            std::set<std::string> keys;
            for (auto field : x) keys.insert(std::string(field.key));
            for (auto field : y) {
                if (!keys.count(std::string(field.key)))
                    return path + "." + std::string(field.key) + ": not in the answer";
            }
            for (auto field : x) {
                const std::string at = path + "." + std::string(field.key);
                simdjson::dom::element other;
                if (y[field.key].get(other)) return at + ": lost on the way through the record";
                auto inner = Difference(field.value, other, at, numbers);
                if (!inner.empty()) return inner;
            }
            return "";
        }
        case element_type::ARRAY: {
            simdjson::dom::array x, y;
            if (a.get_array().get(x) || b.get_array().get(y)) return path + ": not an array";
            if (x.size() != y.size()) return path + ": arrays of other lengths";
            for (size_t i = 0; i < x.size(); ++i) {
                simdjson::dom::element xi, yi;
                if (x.at(i).get(xi) || y.at(i).get(yi)) return path + ": unreadable array";
                auto inner = Difference(xi, yi, path + "[" + std::to_string(i) + "]", numbers);
                if (!inner.empty()) return inner;
            }
            return "";
        }
        case element_type::STRING:
            return a.get_string().value() == b.get_string().value() ? "" : path + ": another text";
        case element_type::BOOL:
            return a.get_bool().value() == b.get_bool().value() ? "" : path + ": another flag";
        default:
            return "";
    }
}

// Decodes one answer into its record and writes it back; any key the record does not declare is
// lost on the way and any declared key the answer lacks appears, so both show as a difference.
template <class T, Numbers kNumbers = Numbers::exact>
std::string ThroughRecord(const std::string& answer) {
    T record;
    const auto status = engine::json::Decode(answer, record);
    if (!status) return "does not decode at " + status.error().path + ": " + status.error().message;
    const std::string written = engine::json::Encode(record);
    simdjson::dom::parser original, rewritten;
    simdjson::dom::element before, after;
    if (original.parse(answer).get(before) || rewritten.parse(written).get(after)) return "unreadable JSON";
    return Difference(before, after, "", kNumbers);
}

using Check = std::string (*)(const std::string&);
using Checks = std::map<std::string, Check>;

inline constexpr int kShares = 4;

// Adds the record at place `kIndex` of GC_ENVELOPES when that place falls to share `kShare`.
template <int kShare, int kIndex, class T>
void AddIfInShare(Checks& checks, const char* name) {
    if constexpr (kIndex % kShares == kShare) checks.emplace(name, &ThroughRecord<T>);
}

// Defines AddRecordChecks<share>, which adds the records of that share; __COUNTER__ numbers the
// records in the order of the list, from kFirst on.
#define GC_RECORD_CHECK(T) ::envelopetest::AddIfInShare<kShare, __COUNTER__ - kFirst, T>(checks, #T);
#define GC_RECORD_CHECKS_SHARE(share)                                  \
    void AddRecordChecks##share(::envelopetest::Checks& checks) {     \
        constexpr int kShare = share;                                  \
        constexpr int kFirst = __COUNTER__ + 1;                        \
        GC_ENVELOPES(GC_RECORD_CHECK)                                  \
    }

void AddRecordChecks0(Checks& checks);
void AddRecordChecks1(Checks& checks);
void AddRecordChecks2(Checks& checks);
void AddRecordChecks3(Checks& checks);

}  // namespace envelopetest
