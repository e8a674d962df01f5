/*
 * Keeps typed settings in one process-wide map and mirrors them to a file. Open loads the file,
 * the getters and setters work on the map alone, and changes mark it dirty. Save, called directly
 * or by Close when dirty, serializes the whole map, replaces the file by rename and then writes a
 * second copy beside it. Load turns to that copy when the main file does not parse. A static
 * initializer registers the App callbacks that open and close the store.
 */
#include "engine/prefs/Prefs.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// Each App binds the preferences to its data folder for as long as it runs.
[[maybe_unused]] const bool kOpenedByEveryApp = [] {
    App::RegisterExtension({[](App&, const AppConfig& config) {
                                if (config.openPrefs && !config.dataFolder.empty()) {
                                    Prefs::Open(config.dataFolder / "prefs");
                                }
                            },
                            [](App&) {
                                if (Prefs::IsOpen()) Prefs::Close();
                            }});
    return true;
}();
// File layout: a header line, then one entry per line:
//   <type> <keylen>:<key> <value>        type i (int) or f (float)
//   s <keylen>:<key> <valuelen>:<value>
// Lengths make any byte in a key or value safe.
constexpr std::string_view kHeader = "gameclient-prefs 1\n";

using Value = std::variant<int, float, std::string>;

// The transparent comparator std::less<> lets the map be searched with a string_view without
// building a std::string. The crash hook is kept apart from the values and survives Open and
// Close.
struct Store {
    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool open = false;
    bool dirty = false;
    std::function<bool()> crashHook;
};

// Built on first call, so it is ready even for code that runs during static initialization.
Store& S() {
    static Store s;
    return s;
}

// Takes one counted field off the front of the input: "5:sound 80" yields "sound" and leaves "
// 80". On failure the input is not advanced.
bool ReadCounted(std::string_view& in, std::string& out) {
    size_t colon = in.find(':');
    if (colon == std::string_view::npos) return false;
    size_t len = 0;
    auto [p, ec] = std::from_chars(in.data(), in.data() + colon, len);
    // The digits must reach exactly to the colon, so "5x:" and a bare ":" are both refused.
    if (ec != std::errc() || p != in.data() + colon || in.size() < colon + 1 + len) return false;
    out.assign(in.substr(colon + 1, len));
    in.remove_prefix(colon + 1 + len);
    return true;
}

// Reads entries until the text is used up; "s 4:name 3:Bob" and a newline stores Bob under name. A
// repeated key keeps its last value. On false, the entries read so far stay in the map, so the
// caller has to clear it.
bool Parse(std::string_view text, std::map<std::string, Value, std::less<>>& out) {
    if (text.substr(0, kHeader.size()) != kHeader) return false;
    text.remove_prefix(kHeader.size());
    while (!text.empty()) {
        if (text.size() < 2 || text[1] != ' ') return false;
        char type = text[0];
        text.remove_prefix(2);
        std::string key;
        if (!ReadCounted(text, key) || text.empty() || text[0] != ' ') return false;
        text.remove_prefix(1);
        if (type == 's') {
            std::string value;
            if (!ReadCounted(text, value)) return false;
            out[key] = std::move(value);
        } else {
            // Numbers carry no length and end at the newline, unlike strings, whose counted bytes
            // may contain newlines.
            size_t nl = text.find('\n');
            if (nl == std::string_view::npos) return false;
            std::string_view num = text.substr(0, nl);
            if (type == 'i') {
                int v = 0;
                auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), v);
                // Trailing characters or a number outside the range of int fail the whole file,
                // not just this entry.
                if (ec != std::errc() || p != num.data() + num.size()) return false;
                out[key] = v;
            } else if (type == 'f') {
                float v = 0;
                auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), v);
                if (ec != std::errc() || p != num.data() + num.size()) return false;
                out[key] = v;
            } else {
                return false;
            }
            // Leaves the newline in place for the check below, which both branches share; the last
            // entry needs its newline too.
            text.remove_prefix(nl);
        }
        if (text.empty() || text[0] != '\n') return false;
        text.remove_prefix(1);
    }
    return true;
}

// Must stay the exact inverse of Parse: 80 under "sound" becomes "i 5:sound 80" and a newline. The
// header is written even for an empty map, since Parse refuses text without it. Entries come out
// in key order, so equal maps give equal bytes.
std::string Serialize(const std::map<std::string, Value, std::less<>>& values) {
    std::string out(kHeader);
    char buf[64];
    for (const auto& [key, value] : values) {
        auto counted = [&out](std::string_view s) {
            out += std::to_string(s.size());
            out += ':';
            out += s;
        };
        if (const int* i = std::get_if<int>(&value)) {
            out += "i ";
            counted(key);
            auto r = std::to_chars(buf, buf + sizeof buf, *i);
            out += ' ';
            out.append(buf, r.ptr);
        } else if (const float* f = std::get_if<float>(&value)) {
            out += "f ";
            counted(key);
            // The shortest text that reads back to the same float, so saving and loading do not
            // drift.
            auto r = std::to_chars(buf, buf + sizeof buf, *f);
            out += ' ';
            out.append(buf, r.ptr);
        } else {
            out += "s ";
            counted(key);
            out += ' ';
            counted(std::get<std::string>(value));
        }
        out += '\n';
    }
    return out;
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may accept only part of the data; the loop goes on with the rest.
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string KeptCopy(const std::filesystem::path& file) { return file.string() + ".bak"; }

// An existing but empty file gives true and empty text, which Parse then refuses for lack of a
// header.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

void Load() {
    Store& s = S();
    s.values.clear();
    std::string text;
    if (!ReadFile(s.file.string(), text)) return;
    if (Parse(text, s.values)) return;
    // Keep the unreadable file aside rather than overwrite it on the next save.
    s.values.clear();
    std::error_code ec;
    std::filesystem::rename(s.file, s.file.string() + ".unreadable", ec);
    // The copy kept by the last good save still holds the account link.
    std::string kept;
    if (ReadFile(KeptCopy(s.file), kept) && Parse(kept, s.values)) {
        // Open resets the flag before calling Load, so this mark survives and Close saves even if
        // nothing else changes.
        s.dirty = true;  // the main file is written again from it
        Log::Warning("preferences file {} is unreadable; restored the copy kept by the last save", s.file.string());
        return;
    }
    s.values.clear();
    Log::Warning("preferences file {} is unreadable and no good copy is kept; starting empty", s.file.string());
}

// Writes `data` to `path` through a temporary file: flush, sync, rename. False when the disk
// refuses or the crash hook stops it before the rename.
bool WriteAtomically(const std::string& path, std::string_view data, bool hooked) {
    Store& s = S();
    // Same directory as the target, so the rename stays within one file system and replaces the
    // file in a single step.
    const std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("cannot write preferences to {}", tmp);
        return false;
    }
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    // close comes first in the expression so that the descriptor is released even when writing
    // failed.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(tmp.c_str());
        Log::Error("writing preferences failed");
        return false;
    }
    if (hooked && s.crashHook && !s.crashHook()) return false;  // simulated crash: the old file stays
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        Log::Error("cannot replace the preferences file");
        return false;
    }
    return true;
}
}  // namespace

void Prefs::Open(const std::filesystem::path& file) {
    Store& s = S();
    // Opening over an open store closes that one first, which saves its pending changes to its own
    // file.
    if (s.open) Close();
    s.file = file;
    s.open = true;
    s.dirty = false;
    Load();
}

void Prefs::Close() {
    Store& s = S();
    if (!s.open) return;
    // Has to run before open is cleared, because Save refuses a closed store.
    if (s.dirty) Save();
    s.open = false;
    s.values.clear();
}

bool Prefs::IsOpen() { return S().open; }

int Prefs::GetInt(std::string_view key, int defaultValue) {
    auto& v = S().values;
    auto it = v.find(key);
    if (it == v.end()) return defaultValue;
    // The stored type must match: a value set with SetFloat or SetString reads as the default
    // here, without conversion.
    if (const int* i = std::get_if<int>(&it->second)) return *i;
    return defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    auto& v = S().values;
    auto it = v.find(key);
    if (it == v.end()) return defaultValue;
    if (const float* f = std::get_if<float>(&it->second)) return *f;
    return defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto& v = S().values;
    auto it = v.find(key);
    if (it == v.end()) return std::string(defaultValue);
    if (const std::string* str = std::get_if<std::string>(&it->second)) return *str;
    return std::string(defaultValue);
}

namespace {
// Replaces the value along with its type, so SetString on an int key turns it into a string. Marks
// the store dirty even if the value is unchanged.
template <typename T>
void Put(std::string_view key, T value) {
    Store& s = S();
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        s.values.emplace(std::string(key), Value(std::move(value)));
    } else {
        it->second = std::move(value);
    }
    s.dirty = true;
}
}  // namespace

void Prefs::SetInt(std::string_view key, int value) { Put(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Put(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }
bool Prefs::HasKey(std::string_view key) { return S().values.find(key) != S().values.end(); }

void Prefs::DeleteKey(std::string_view key) {
    auto& v = S().values;
    auto it = v.find(key);
    // Deleting a key that is not there leaves the store clean and causes no write.
    if (it != v.end()) {
        v.erase(it);
        S().dirty = true;
    }
}

void Prefs::DeleteAll() {
    S().values.clear();
    S().dirty = true;
}

bool Prefs::Save() {
    Store& s = S();
    if (!s.open) return false;
    const std::string data = Serialize(s.values);
    // On failure dirty stays set, so a later Save or Close tries again.
    if (!WriteAtomically(s.file.string(), data, true)) return false;
    // The copy beside it is what a damaged main file is restored from. It is written only after
    // the main file is in place, so one of the two always holds a whole, good store.
    WriteAtomically(KeptCopy(s.file), data, false);
    // Syncing the directory makes the renames themselves last through a power loss. A bare file
    // name has an empty parent path, hence ".".
    int dir = ::open(s.file.parent_path().empty() ? "." : s.file.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    s.dirty = false;
    return true;
}

void Prefs::SetCrashHookForTests(std::function<bool()> hook) { S().crashHook = std::move(hook); }

// Drops the values without saving, leaving the file as it last was; a following Close does
// nothing.
void Prefs::AbandonForTests() {
    Store& s = S();
    s.open = false;
    s.dirty = false;
    s.values.clear();
}

}  // namespace engine
