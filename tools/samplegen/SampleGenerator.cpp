/*
 * Writes the sample game's files: zipped bundles, a manifest, loose web images and short videos.
 * Generate takes the plan from MakePlan, paints each picture, synthesises the sounds, zips them
 * per bundle in memory and writes the archive to disk. The manifest is built along the way,
 * because it needs the size and SHA-256 of each finished archive, and is zipped after the last
 * bundle. The first failure ends the run with its message in the result, and files written by then
 * stay on disk.
 */
#include "tools/samplegen/SampleGenerator.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>

#include "engine/assets/Sha256.h"
#include "engine/testing/VideoFile.h"
#include "engine/testing/WavBytes.h"
#include "tools/samplegen/PlaceholderPainter.h"
#include "tools/samplegen/SampleAssetPlan.h"

namespace samplegen {

namespace {

// The archive reads these bytes in place, so an entry must stay alive and unchanged until
// zip_close has run.
struct Entry {
    std::string path;
    std::vector<std::uint8_t> bytes;
};

// A zip archive of the entries, in order. PNGs are stored as they are: they are compressed already.
bool Zip(const std::vector<Entry>& entries, std::vector<std::uint8_t>& out, std::string& error) {
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &ze);
    if (!buffer) {
        error = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return false;
    }
    // The archive takes over one reference to the buffer and drops it in zip_close or zip_discard.
    // This extra reference keeps the buffer alive so that the finished archive can be read from
    // it.
    zip_source_keep(buffer);
    zip_t* za = zip_open_from_source(buffer, ZIP_TRUNCATE, &ze);
    if (!za) {
        error = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        zip_source_free(buffer);
        return false;
    }
    zip_error_fini(&ze);
    for (const auto& e : entries) {
        // The last argument 0 tells libzip not to free the bytes, which still belong to the entry.
        zip_source_t* s = zip_source_buffer(za, e.bytes.data(), e.bytes.size(), 0);
        const zip_int64_t at = s ? zip_file_add(za, e.path.c_str(), s, ZIP_FL_ENC_UTF_8) : -1;
        if (at < 0) {
            // The archive owns the source only after a successful add, so on failure it is freed
            // here. The message is copied before zip_discard, which destroys the archive that
            // holds it.
            if (s) zip_source_free(s);
            error = zip_strerror(za);
            zip_discard(za);
            zip_source_free(buffer);
            return false;
        }
        const bool png = e.path.ends_with(".png");
        zip_set_file_compression(za, static_cast<zip_uint64_t>(at), png ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        // A fixed time keeps the archives, and so the manifest, the same from build to build.
        zip_file_set_dostime(za, static_cast<zip_uint64_t>(at), 0, 0x5821, 0);
    }
    // The entries are read and compressed in this call, so errors in them can surface here. A
    // failed close leaves the archive open, hence the discard.
    if (zip_close(za) != 0) {
        error = zip_strerror(za);
        zip_discard(za);
        zip_source_free(buffer);
        return false;
    }
    // The buffer now holds the complete archive and is opened again as a plain source. Seeking to
    // the end gives the size, and a read that returns fewer bytes counts as an error.
    zip_source_open(buffer);
    zip_source_seek(buffer, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    out.assign(static_cast<size_t>(size < 0 ? 0 : size), 0);
    const zip_int64_t read = out.empty() ? 0 : zip_source_read(buffer, out.data(), out.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    if (read != static_cast<zip_int64_t>(out.size())) {
        error = "the archive could not be read back";
        return false;
    }
    return true;
}

// Soft sine notes that fade in and out, so a looped tune does not click at its seams.
std::vector<std::uint8_t> Tone(const PlannedSound& sound) {
    engine::testing::WavFormat format;
    format.rate = 22050;
    format.channels = 1;
    const int frames = static_cast<int>(sound.seconds * format.rate);
    // Four notes in 4 seconds at 22050 Hz get 22050 frames each. The inner max avoids dividing by
    // zero without notes, and the outer one keeps perNote at 1 or more when there are more notes
    // than frames.
    const int perNote = std::max(1, frames / static_cast<int>(std::max<std::size_t>(1, sound.notes.size())));
    return engine::testing::MakeWav(format, frames, [&](int frame, int) {
        if (sound.notes.empty()) return 0.0f;
        // Integer division can leave frames over, and they go to the last note: with 10 frames and
        // 3 notes perNote is 3, so frame 9 would give index 3 and is held at 2.
        const std::size_t note = std::min(sound.notes.size() - 1, static_cast<std::size_t>(frame / perNote));
        const double local = static_cast<double>(frame % perNote) / perNote;
        // Rises over the first twentieth of a note and falls over the last, so local = 0.025 gives
        // 0.5. The sine runs on the time of the whole clip, and the near-silent note edges hide
        // the jump between pitches.
        const double envelope = std::min(1.0, std::min(local, 1.0 - local) * 20.0);
        const double t = static_cast<double>(frame) / format.rate;
        return static_cast<float>(0.3 * envelope * std::sin(2 * 3.14159265358979 * sound.notes[note] * t));
    });
}

bool Write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    // The error code is ignored because a missing directory makes the file fail to open, which the
    // stream check below reports.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace

// The ok flag is set just before the final return, so an early return leaves it unset and error
// says why.
GenerateResult Generate(const std::filesystem::path& answersRoot, const std::filesystem::path& filesOut) {
    GenerateResult result;
    SamplePlan plan;
    if (!MakePlan(answersRoot, plan, result.error)) return result;
    const PlaceholderPainter painter;
    if (!painter.ok()) {
        result.error = "the font cannot be opened";
        return result;
    }
    const auto paint = [&](const PlannedPicture& p, std::vector<std::uint8_t>& png) {
        png = painter.Paint(p.label, p.width, p.height);
        if (png.empty()) result.error = "cannot paint " + p.entry;
        ++result.pictures;
        return !png.empty();
    };

    std::string manifest = R"({"bundles":[)";
    for (const auto& bundle : plan.bundles) {
        std::vector<Entry> entries;
        for (const auto& p : bundle.pictures) {
            Entry e{p.entry, {}};
            if (!paint(p, e.bytes)) return result;
            entries.push_back(std::move(e));
        }
        for (const auto& sound : bundle.sounds) entries.push_back({sound.entry, Tone(sound)});
        std::vector<std::uint8_t> archive;
        if (!Zip(entries, archive, result.error) || !Write(filesOut / "bundles" / bundle.name, archive, result.error))
            return result;
        // The comma depends on the number of bundles finished so far, so the counter must be
        // raised after this line. Size and hash are taken from the same bytes that were written to
        // disk.
        manifest += fmt::format(R"({}{{"name":"{}","version":{},"size":{},"sha256":"{}"}})",
                                result.bundles == 0 ? "" : ",", bundle.name, bundle.version, archive.size(),
                                engine::Sha256::Hex(archive));
        ++result.bundles;
    }
    manifest += "]}";
    std::vector<std::uint8_t> manifestArchive;
    const Entry manifestEntry{"AssetBundleManifest.json", {manifest.begin(), manifest.end()}};
    // Stored next to the bundles as "Android", a name MakePlan never gives to a bundle, so the two
    // cannot overwrite each other.
    if (!Zip({manifestEntry}, manifestArchive, result.error) ||
        !Write(filesOut / "bundles" / "Android", manifestArchive, result.error))
        return result;

    for (const auto& p : plan.webImages) {
        std::vector<std::uint8_t> png;
        // Web images are written as loose PNG files, with the entry as their path under filesOut.
        if (!paint(p, png) || !Write(filesOut / p.entry, png, result.error)) return result;
    }

    // Two seconds of colour bars with a tone: enough to see and hear that the intro plays.
    for (const char* name : kVideoNames) {
        engine::testing::VideoContent content;
        content.width = 180;
        content.height = 320;
        content.fps = 10;
        // Twenty frames at 10 per second match the 2 seconds of audio. Each frame has a single
        // colour, going from blue to red: t runs from 0 to 0.95, so red rises from 0.1 to 0.86.
        for (int i = 0; i < 20; ++i) {
            const float t = static_cast<float>(i) / 20.0f;
            content.frames.push_back(engine::Color{0.1f + 0.8f * t, 0.3f, 0.9f - 0.8f * t, 1});
        }
        content.audioSeconds = 2;
        const auto file = filesOut / "video" / (std::string(name) + ".mp4");
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (!engine::testing::WriteVideo(file, content)) {
            result.error = "cannot write " + file.string();
            return result;
        }
        ++result.videos;
    }
    result.ok = true;
    return result;
}

}  // namespace samplegen
