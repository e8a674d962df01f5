#pragma once
// Small mp4 files made at test time with FFmpeg's own encoders (MPEG-4 pictures, AAC sound).
#include "engine/core/Math.h"

#include <filesystem>
#include <vector>

namespace engine::testing {

struct VideoContent {
    int width = 64;
    int height = 48;
    int fps = 10;
    // One flat colour per picture, in order; the length is pictures / fps.
    std::vector<Color> frames;
    // A sine tone on both channels for this long (0: no sound track).
    double audioSeconds = 0;
    double toneHz = 440;
};

// False (with the reason in the test log) when the file could not be written.
bool WriteVideo(const std::filesystem::path& path, const VideoContent& content);

}  // namespace engine::testing
