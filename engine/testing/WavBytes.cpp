/*
 * Builds a complete WAV file in a byte vector: a 44-byte header, then the samples with channels
 * interleaved frame by frame. MakeWav works out the sizes first, because the header states them
 * ahead of the data. Numbers go through Put, which fixes the byte order whatever the host's own
 * is.
 */
#include "engine/testing/WavBytes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::testing {
namespace {

// Lowest byte first, as RIFF requires: 0x1234 in two bytes is written as 34 12.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Byte by byte: g++ 12 warns falsely (-Wstringop-overflow) on a ranged insert into an empty vector.
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

void PutSample(std::vector<uint8_t>& out, const WavFormat& f, float v) {
    v = std::clamp(v, -1.0f, 1.0f);
    // A float always takes four bytes, so the format must have bits = 32 for the header to agree.
    if (f.isFloat) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        Put(out, bits, 4);
        return;
    }
    switch (f.bits) {
        case 8:  // unsigned, centred on 128
            // -1, 0 and 1 become 1, 128 and 255.
            out.push_back(static_cast<uint8_t>(std::lround(v * 127.0f) + 128));
            break;
        case 16:
            // Put keeps the low bytes of the two's complement value: -1 becomes -32767, stored as
            // 01 80.
            Put(out, static_cast<uint32_t>(static_cast<int32_t>(std::lround(v * 32767.0f))), 2);
            break;
        case 24:
            Put(out, static_cast<uint32_t>(static_cast<int32_t>(std::lround(v * 8388607.0f))), 3);
            break;
        default:
            // Scaled as a double, because a float would round 2147483647 up to 2147483648, which
            // does not fit in int32_t.
            Put(out, static_cast<uint32_t>(static_cast<int32_t>(std::lround(static_cast<double>(v) * 2147483647.0))),
                4);
            break;
    }
}

}  // namespace

std::vector<uint8_t> MakeWav(const WavFormat& f, int frames, const WavSample& sample) {
    const uint32_t blockAlign = static_cast<uint32_t>(f.channels * f.bits / 8);
    const uint32_t dataBytes = blockAlign * static_cast<uint32_t>(frames);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes + 1);
    PutTag(out, "RIFF");
    // Counts everything after these first 8 bytes, including the pad byte, which the data chunk's
    // own size leaves out. Three mono 8-bit frames give 40 here, 3 there, and a file of 48 bytes.
    Put(out, 36 + dataBytes + (dataBytes & 1), 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);
    Put(out, f.isFloat ? 3 : 1, 2);  // PCM or IEEE float
    Put(out, static_cast<uint32_t>(f.channels), 2);
    Put(out, static_cast<uint32_t>(f.rate), 4);
    Put(out, static_cast<uint32_t>(f.rate) * blockAlign, 4);
    Put(out, blockAlign, 2);
    Put(out, static_cast<uint32_t>(f.bits), 2);
    PutTag(out, "data");
    Put(out, dataBytes, 4);
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < f.channels; ++c) PutSample(out, f, sample ? sample(i, c) : 0.0f);
    }
    if (dataBytes & 1) out.push_back(0);  // chunks are padded to even sizes
    return out;
}

}  // namespace engine::testing
