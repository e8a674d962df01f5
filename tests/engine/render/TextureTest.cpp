/*
 * Checks decoding of images, alpha lookup in texture and sprite coordinates, and the revision
 * counter of a texture. The picture is encoded in memory, so the tests need no file on disk.
 */
#include "engine/render/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// A 2x2 PNG: top-left opaque red, the rest transparent.
std::vector<uint8_t> MakePng() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<uint8_t*>(s->pixels);
    for (int i = 0; i < 16; ++i) px[i] = 0;
    px[0] = 255;
    px[3] = 255;
    std::vector<uint8_t> out(4096);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    // The 0 keeps the stream open, because its position is read next to learn how many bytes were
    // written.
    IMG_SavePNG_RW(s, rw, 0);
    // Cuts the buffer to the encoded length; this has to come before the stream is closed.
    out.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}

TEST(Texture, DecodesPngAndReadsAlphaInUvSpace) {
    auto tex = Texture2D::Decode(MakePng(), "dot");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 2);
    EXPECT_EQ(tex->height(), 2);
    // The top-left pixel is (0, 1) counted from the bottom.
    EXPECT_FLOAT_EQ(tex->GetPixel(0, 1).r, 1.0f);
    // With v counted upwards, (0.25, 0.75) is the middle of the top-left pixel, the only opaque
    // one.
    EXPECT_FLOAT_EQ(tex->AlphaAt(0.25f, 0.75f), 1.0f);
    EXPECT_FLOAT_EQ(tex->AlphaAt(0.75f, 0.25f), 0.0f);
    auto sprite = Sprite::FromTexture(tex);
    EXPECT_FLOAT_EQ(sprite->AlphaAt({0.1f, 0.9f}), 1.0f);
    EXPECT_FLOAT_EQ(sprite->AlphaAt({0.9f, 0.9f}), 0.0f);
}

TEST(Texture, BytesThatAreNoPictureGiveNull) {
    std::vector<uint8_t> junk{'<', 'h', 't', 'm', 'l', '>'};
    EXPECT_EQ(Texture2D::Decode(junk, "bad"), nullptr);
    EXPECT_EQ(Texture2D::Decode({}, "empty"), nullptr);
}

TEST(Texture, SetPixelBumpsTheRevision) {
    Texture2D t(4, 4);
    auto r = t.revision();
    t.SetPixel(1, 1, Color(0, 1, 0, 1));
    EXPECT_GT(t.revision(), r);
    EXPECT_FLOAT_EQ(t.GetPixel(1, 1).g, 1.0f);
    t.SetPixel(9, 9, Color());  // outside: ignored
}

}  // namespace
