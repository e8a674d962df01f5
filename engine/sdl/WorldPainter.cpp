/*
 * Turns the world objects a camera sees into screen-space quads and triangles and hands them to
 * the Painter. Collect gathers the frame's cameras for DrawAll, so it has to run first; DrawAll
 * passes each one to DrawCamera, which can also be called on its own with an extra clip.
 * DrawCamera builds a CameraView, sets the clip, clears, and sends each listed renderer to the
 * draw method for its type, which projects through that view. The point, vertex and index buffers
 * are members reused from call to call, so each method that fills them clears them first.
 */
#include "engine/sdl/WorldPainter.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/sdl/Placeholder.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

constexpr int kDotSize = 32;

// Builds the white round picture that particles tint with their vertex colour. The caller owns the
// texture; if SDL cannot create it, the pointer stays null and DrawParticles draws nothing.
TextureRef MakeDot(SDL_Renderer* renderer) {
    TextureRef ref;
    std::vector<Uint32> px(kDotSize * kDotSize);
    const float r = kDotSize / 2.0f;
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x < kDotSize; ++x) {
            // The half-pixel offset samples pixel centres, which keeps the dot symmetric: x = 0
            // gives -0.96875 and x = 31 gives +0.96875.
            const float dx = (x + 0.5f - r) / r, dy = (y + 0.5f - r) / r;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Full alpha holds out to two thirds of the radius, then falls in a straight line: d =
            // 0.8 gives 0.6, stored as 153. Corners lie beyond d = 1 and clamp to 0.
            const float a = Clamp01((1.0f - d) * 3.0f);  // solid centre, soft rim
            const auto alpha = static_cast<Uint32>(a * 255.0f + 0.5f);
            // The colour stays white even where alpha is 0, so filtering at the rim blends towards
            // white and not towards black.
            px[static_cast<size_t>(y * kDotSize + x)] = (alpha << 24) | 0xFFFFFFu;
        }
    }
    ref.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kDotSize, kDotSize);
    if (ref.texture) {
        SDL_UpdateTexture(ref.texture, nullptr, px.data(), kDotSize * 4);
        SDL_SetTextureBlendMode(ref.texture, SDL_BLENDMODE_BLEND);
        ref.width = ref.height = kDotSize;
    }
    return ref;
}

}  // namespace

// The matrix is built with unit scale, so scaling the camera's object does not zoom the view.
CameraView::CameraView(const Camera& camera)
    : worldToCamera_(Mat4::TRS(camera.transform()->position(), camera.transform()->rotation(), Vec3::one()).inverse()),
      pixel_(camera.pixelRect()), perspective_(!camera.orthographic), near_(camera.nearClipPlane) {
    // For perspective this is the half height at distance 1: a field of view of 60 degrees gives
    // tan(30°), about 0.577. ToScreenDepth multiplies it by the depth.
    halfHeight_ = perspective_ ? std::tan(camera.fieldOfView * 0.5f * 3.14159265358979f / 180.0f) : camera.orthographicSize;
    halfWidth_ = halfHeight_ * camera.aspect();
    pixelsPerUnit_ = halfHeight_ != 0 ? pixel_.height / (2 * halfHeight_) : 0;
}

// Goes from camera space to 0..1 across the view, then to pixels. With a half width of 360,
// local.x = 180 gives (0.5 + 1) * 0.5 = 0.75, which is pixel 540 of a 720-wide view starting at 0.
// A point behind a perspective camera has negative z and comes out mirrored, so callers compare z
// with the near plane before using x and y.
Vec3 CameraView::ToScreenDepth(Vec3 world) const {
    const Vec3 local = worldToCamera_.MultiplyPoint(world);
    // With perspective the view's half sizes grow with the distance.
    const float scale = perspective_ ? local.z : 1.0f;
    const float hw = halfWidth_ * scale, hh = halfHeight_ * scale;
    // A half size of 0, as at depth 0 with perspective, puts the point in the middle of the view
    // instead of dividing by zero.
    const float vx = hw != 0 ? (local.x / hw + 1) * 0.5f : 0.5f;
    const float vy = hh != 0 ? (local.y / hh + 1) * 0.5f : 0.5f;
    return {pixel_.x + vx * pixel_.width, pixel_.y + vy * pixel_.height, local.z};
}

Vec2 CameraView::ToScreen(Vec3 world) const {
    const Vec3 p = ToScreenDepth(world);
    return {p.x, p.y};
}

float CameraView::PixelsPerUnitAt(float depth) const {
    if (!perspective_) return pixelsPerUnit_;
    // Size shrinks with distance: 1000 pixels per unit at distance 1 become 250 at distance 4. At
    // or behind the eye the result is 0, so widths derived from it collapse.
    return depth > 0 ? pixelsPerUnit_ / depth : 0;
}

// The dot is created on the painter's renderer, which must still exist when the destructor
// destroys the texture. The reserved 1024 vertices and 1536 indices both amount to 256 quads, at 4
// and 6 each.
WorldPainter::WorldPainter(Painter& painter, TextureCache& textures, TextCache& texts)
    : painter_(painter), textures_(textures), texts_(texts), dot_(MakeDot(painter.renderer())) {
    cameras_.reserve(8);
    renderers_.reserve(256);
    points_.reserve(64);
    vertices_.reserve(1024);
    indices_.reserve(1536);
}

WorldPainter::~WorldPainter() {
    if (dot_.texture) SDL_DestroyTexture(dot_.texture);
}

// Keeps raw camera pointers, so DrawAll has to run before any of those cameras is destroyed. The
// answer depends on the first remaining camera alone: it must clear and its rectangle must reach
// or pass all four screen edges.
bool WorldPainter::Collect() {
    Camera::GetAllCameras(cameras_);
    // A camera shown through a UI image is drawn with the UI, in its place.
    std::erase_if(cameras_, [](const Camera* c) { return c->drawnByImage; });
    if (cameras_.empty()) return false;
    const Camera& first = *cameras_.front();
    // These are the same two flags for which DrawCamera fills its area; the two tests have to
    // change together, or the caller would skip a background that nobody paints.
    const bool clears = first.clearFlags == CameraClearFlags::SolidColor || first.clearFlags == CameraClearFlags::Skybox;
    const Rect r = first.pixelRect();
    return clears && r.x <= 0 && r.y <= 0 && r.x + r.width >= painter_.width() && r.y + r.height >= painter_.height();
}

void WorldPainter::DrawAll() {
    for (const Camera* camera : cameras_) DrawCamera(*camera, nullptr);
    // Each DrawCamera call leaves its own clip behind; without this reset, whatever is drawn next
    // would be cut to the last camera's area.
    painter_.SetClip(nullptr);
}

void WorldPainter::DrawCamera(const Camera& camera, const Rect* clip) {
    const CameraView view(camera);
    Rect area = view.pixelRect();
    if (clip) {
        // Intersects the two rectangles. When they do not overlap, x1 falls below x0 (area 0..100
        // with clip 150..200 gives 150 and 100), so the width is held at 0 and the method returns
        // before touching the painter.
        const float x0 = std::max(area.x, clip->x), y0 = std::max(area.y, clip->y);
        const float x1 = std::min(area.x + area.width, clip->x + clip->width);
        const float y1 = std::min(area.y + area.height, clip->y + clip->height);
        area = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    if (area.width <= 0 || area.height <= 0) return;
    painter_.SetClip(&area);
    if (camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox) {
        Color bg = camera.backgroundColor;
        // Opaque whatever alpha the camera's colour carries, so nothing drawn earlier shows
        // through. Skybox is painted as this plain colour too.
        bg.a = 1;
        painter_.FillRect(area, bg);
    }
    Renderer::CollectDrawList(camera, renderers_);
    // List order is paint order, later over earlier. A renderer of a type not tested here is
    // passed over.
    for (const Renderer* r : renderers_) {
        if (auto* s = dynamic_cast<const SpriteRenderer*>(r)) {
            DrawSprite(*s, view);
        } else if (auto* l = dynamic_cast<const LineRenderer*>(r)) {
            DrawLine(*l, view);
        } else if (auto* p = dynamic_cast<const ParticleSystem*>(r)) {
            DrawParticles(*p, view);
        } else if (auto* t = dynamic_cast<const WorldText*>(r)) {
            DrawText(*t, view);
        }
    }
}

// Corners run (left, bottom), (left, top), (right, top), (right, bottom) in local space, and
// DrawSprite relies on that order to derive its axes. One corner at or before the near plane
// rejects the whole quad, and q may then be partly written.
bool WorldPainter::Project(const Mat4& m, Rect b, const CameraView& view, Vec2 (&q)[4]) const {
    const Vec3 corners[4] = {{b.x, b.y, 0}, {b.x, b.y + b.height, 0}, {b.x + b.width, b.y + b.height, 0}, {b.x + b.width, b.y, 0}};
    for (int i = 0; i < 4; ++i) {
        const Vec3 p = view.ToScreenDepth(m.MultiplyPoint(corners[i]));
        if (view.perspective() && p.z <= view.nearPlane()) return false;
        q[i] = {p.x, p.y};
    }
    return true;
}

void WorldPainter::DrawText(const WorldText& r, const CameraView& view) {
    const Mat4 m = r.transform()->localToWorldMatrix();
    const Vec3 centre = view.ToScreenDepth(m.MultiplyPoint({0, 0, 0}));
    if (view.perspective() && centre.z <= view.nearPlane()) return;
    // Rendered near the size it shows at, so it stays sharp.
    const float shown = r.characterSize * view.PixelsPerUnitAt(centre.z) * outputScale_;
    const int pixels = std::clamp(static_cast<int>(std::lround(shown)), 8, 160);
    // The label is requested opaque and the alpha is applied on the quad, so fading text asks for
    // the same picture at each step.
    const TextureRef* tex = texts_.Label(r.text, pixels, Color{r.color.r, r.color.g, r.color.b, 1});
    if (!tex || !tex->texture || tex->height <= 0) return;
    const float unit = r.characterSize / static_cast<float>(pixels);
    const float w = static_cast<float>(tex->width) * unit, h = static_cast<float>(tex->height) * unit;
    Vec2 q[4];
    if (!Project(m, {-w / 2, -h / 2, w, h}, view, q)) return;
    painter_.Quad(q, *tex, {0, 0, 1, 1}, Color{1, 1, 1, r.color.a});
}

void WorldPainter::DrawSprite(const SpriteRenderer& r, const CameraView& view) {
    const Sprite& sprite = *r.sprite;
    const Rect b = r.localBounds();
    const Mat4 m = r.transform()->localToWorldMatrix();
    Vec2 q[4];
    Affine toScreen;
    Rect local = b;
    if (view.perspective()) {
        if (!Project(m, b, view, q)) return;
        // A missing picture's stand-in lies on the quad's plane as near as an affine map gets.
        toScreen = {q[0], (q[3] - q[0]) / (b.width != 0 ? b.width : 1), (q[1] - q[0]) / (b.height != 0 ? b.height : 1)};
        // toScreen starts at q[0], the rectangle's own corner, so the local rectangle starts at 0
        // here. In the orthographic branch the map starts at the transform's origin and local
        // stays equal to b.
        local = {0, 0, b.width, b.height};
    } else {
        // The local plane mapped to the screen (orthographic, so affine).
        const Vec2 o = view.ToScreen(m.MultiplyPoint({0, 0, 0}));
        // Three projected points fix an affine map: the origin and the screen steps for one local
        // unit along x and y.
        toScreen = {o, view.ToScreen(m.MultiplyPoint({1, 0, 0})) - o, view.ToScreen(m.MultiplyPoint({0, 1, 0})) - o};
        toScreen.Corners(b, q);
    }
    const TextureRef* tex = textures_.Get(sprite.texture());
    if (!tex) {
        DrawPlaceholder(painter_, texts_, sprite.name(), toScreen, local, 1.0f, outputScale_, r.color.a);
        return;
    }
    const Rect& sr = sprite.rect();
    const float w = static_cast<float>(tex->width), h = static_cast<float>(tex->height);
    // Pixel rectangle to 0..1 coordinates: {32, 0, 32, 32} in a 128 × 64 texture gives u 0.25..0.5
    // and v 0..0.5.
    UvRect uv{sr.x / w, sr.y / h, (sr.x + sr.width) / w, (sr.y + sr.height) / h};
    // Flipping swaps texture coordinates, not corners, so the sprite keeps its place on screen.
    if (r.flipX) std::swap(uv.u0, uv.u1);
    if (r.flipY) std::swap(uv.v0, uv.v1);
    painter_.Quad(q, *tex, uv, r.color);
}

// Projects the points, measures the line on screen, then builds one quad per segment. Width and
// colour are looked up by the fraction of screen length covered, not by point index.
void WorldPainter::DrawLine(const LineRenderer& r, const CameraView& view) {
    const int n = r.positionCount();
    if (n < 2) return;
    points_.clear();
    depths_.clear();
    for (int i = 0; i < n; ++i) {
        const Vec3 p = view.ToScreenDepth(r.WorldPosition(i));
        // A line that reaches behind the eye is not drawn with perspective.
        if (view.perspective() && p.z <= view.nearPlane()) return;
        points_.push_back({p.x, p.y});
        depths_.push_back(p.z);
    }
    // Repeating the first point closes the loop as one more ordinary segment. depths_ must grow
    // with it, since both arrays share an index.
    if (r.loop) {
        points_.push_back(points_.front());
        depths_.push_back(depths_.front());
    }
    float total = 0;
    for (size_t i = 1; i < points_.size(); ++i) total += Vec2::Distance(points_[i - 1], points_[i]);
    if (total <= 0) return;
    vertices_.clear();
    indices_.clear();
    float along = 0;
    for (size_t i = 1; i < points_.size(); ++i) {
        const Vec2 a = points_[i - 1], b = points_[i];
        const float len = Vec2::Distance(a, b);
        // A segment this short has no usable direction, and dividing by its length would blow up
        // the normal.
        if (len <= 1e-4f) continue;
        // With total 200, along 50 and len 100, the segment spans 0.25 to 0.75.
        const float t0 = along / total, t1 = (along + len) / total;
        along += len;
        const Vec2 normal = Vec2{-(b.y - a.y), b.x - a.x} / len;
        // Half the width goes to each side, scaled by the depth at that end, so a line running
        // away from a perspective camera gets thinner.
        const Vec2 n0 = normal * (r.WidthAt(t0) * view.PixelsPerUnitAt(depths_[i - 1]) * 0.5f);
        const Vec2 n1 = normal * (r.WidthAt(t1) * view.PixelsPerUnitAt(depths_[i]) * 0.5f);
        const int base = static_cast<int>(vertices_.size());
        vertices_.push_back(painter_.Vertex(a - n0, {}, r.ColorAt(t0)));
        vertices_.push_back(painter_.Vertex(a + n0, {}, r.ColorAt(t0)));
        vertices_.push_back(painter_.Vertex(b + n1, {}, r.ColorAt(t1)));
        vertices_.push_back(painter_.Vertex(b - n1, {}, r.ColorAt(t1)));
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
    // SDL blends untextured geometry with the renderer's draw mode, so it is set here for
    // translucent line colours to work. DrawParticles gets its blending from the dot texture
    // instead.
    SDL_SetRenderDrawBlendMode(painter_.renderer(), SDL_BLENDMODE_BLEND);
    painter_.Triangles(nullptr, vertices_, indices_);
}

// Draws each particle as an upright square facing the screen, all in one batch. One at or before
// the near plane is skipped alone, unlike a line, which is dropped whole.
void WorldPainter::DrawParticles(const ParticleSystem& r, const CameraView& view) {
    if (!dot_.texture) return;
    vertices_.clear();
    indices_.clear();
    const Mat4 m = r.transform()->localToWorldMatrix();
    for (const ParticleSystem::Particle& p : r.particles()) {
        if (p.color.a <= 0 || p.size <= 0) continue;
        // World-space particles already hold world positions; the others move with the system's
        // transform.
        const Vec3 c3 = view.ToScreenDepth(r.worldSpace ? p.position : m.MultiplyPoint(p.position));
        if (view.perspective() && c3.z <= view.nearPlane()) continue;
        const Vec2 c{c3.x, c3.y};
        const float half = p.size * view.PixelsPerUnitAt(c3.z) * 0.5f;
        const int base = static_cast<int>(vertices_.size());
        vertices_.push_back(painter_.Vertex({c.x - half, c.y - half}, {0, 0}, p.color));
        vertices_.push_back(painter_.Vertex({c.x - half, c.y + half}, {0, 1}, p.color));
        vertices_.push_back(painter_.Vertex({c.x + half, c.y + half}, {1, 1}, p.color));
        vertices_.push_back(painter_.Vertex({c.x + half, c.y - half}, {1, 0}, p.color));
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
    painter_.Triangles(&dot_, vertices_, indices_);
}

}  // namespace engine::sdl
