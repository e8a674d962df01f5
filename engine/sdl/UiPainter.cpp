/*
 * Walks the sorted canvases and turns each visible graphic into quads, fans or fills on the
 * painter. For each graphic it settles the clip first, then the world transform and a bounds test,
 * then alpha, and only then picks the drawing routine by the graphic's type. World matrices and
 * mask rectangles are remembered between graphics and are right only while no transform changes,
 * so DrawAll drops both before it starts. Pictures come from the texture cache and fall back to a
 * placeholder when it has no copy; texts come as ready-made pieces from the text cache.
 */
#include "engine/sdl/UiPainter.h"

#include "engine/core/GameObject.h"
#include "engine/sdl/Placeholder.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshText.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// The limit handed to TiledPatches; a sprite it refuses to tile is drawn stretched instead.
constexpr int kMaxTiles = 4096;

// Keeps where the origin and the two unit axes land and drops z. The axes go through
// MultiplyVector, so they carry rotation and scale without the translation.
Affine AffineOf(const Mat4& m) {
    const Vec3 o = m.MultiplyPoint({0, 0, 0});
    const Vec3 x = m.MultiplyVector({1, 0, 0});
    const Vec3 y = m.MultiplyVector({0, 1, 0});
    return {{o.x, o.y}, {x.x, x.y}, {y.x, y.y}};
}

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect Bounds(const Vec2 (&q)[4]) {
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (const Vec2& p : q) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The comparisons are strict, so rectangles that only share an edge don't overlap.
bool Overlaps(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The sprite's part of its texture, y up.
UvRect SpriteUv(const Sprite& s, const TextureRef& tex) {
    // Sprite rectangles are in texture pixels: x 16 and width 32 in a texture 64 wide give u from
    // 0.25 to 0.75.
    const Rect& r = s.rect();
    const float w = static_cast<float>(tex.width), h = static_cast<float>(tex.height);
    return {r.x / w, r.y / h, (r.x + r.width) / w, (r.y + r.height) / h};
}

// The span holds fractions of the rectangle: 0.25..0.75 of a width of 200 starts 50 in and is 100
// wide.
Rect SubRect(Rect local, const Span& a) {
    return {local.x + a.x0 * local.width, local.y + a.y0 * local.height, (a.x1 - a.x0) * local.width,
            (a.y1 - a.y0) * local.height};
}

// Whether a mask on the graphic's own object hides it (the mask only clips).
bool HiddenMaskGraphic(const Graphic& g) {
    for (const Mask* m : RectTransform::UiOf(g.transform()).masks) {
        if (m->isActiveAndEnabled() && !m->showMaskGraphic()) return true;
    }
    return false;
}

float Length(Vec2 v) { return std::sqrt(v.sqrMagnitude()); }

// Where a text can put ink: its rectangle, grown by what its lines overflow it by (either way, as
// the alignment decides), and a margin for glyphs that reach past their line and for outlines.
Rect TextBounds(const TextBase& text, Rect local) {
    const TextLayout& l = text.layout();
    if (l.lines().empty()) return {};
    const float margin = 8;
    // A layout 150 wide in a rectangle 100 wide gives dx = 50 + 8 = 58 on both sides, which covers
    // the overflow whichever side it falls on.
    const float dx = std::max(0.0f, l.width() - local.width) + margin;
    const float dy = std::max(0.0f, l.height() - local.height) + margin;
    return {local.x - dx, local.y - dy, local.width + 2 * dx, local.height + 2 * dy};
}

}  // namespace

// Builds the chain from `t` up to the root, keeps the part of the stored path that matches it from
// the root down, and multiplies only the rest. After root/a/b, asking for root/a/c keeps two
// matrices and computes one. `t` must not be null, and the returned reference holds only until the
// next call, which may cut or grow the path.
const Mat4& MatrixPath::WorldOf(const Transform* t) {
    chain_.clear();
    for (const Transform* p = t; p; p = p->parent()) chain_.push_back(p);
    const size_t depth = chain_.size();
    size_t shared = 0;
    while (shared < path_.size() && shared < depth && path_[shared].transform == chain_[depth - 1 - shared]) ++shared;
    path_.resize(shared);
    for (size_t i = shared; i < depth; ++i) {
        const Transform* n = chain_[depth - 1 - i];
        const Mat4 local = Mat4::TRS(n->localPosition(), n->localRotation(), n->localScale());
        path_.push_back({n, i == 0 ? local : path_.back().world * local});
    }
    return path_.back().world;
}

UiPainter::UiPainter(Painter& painter, TextureCache& textures, TextCache& texts)
    : painter_(painter), textures_(textures), texts_(texts) {
    patches_.reserve(16);
    maskRects_.reserve(8);
}

// The mask rectangles are keyed by plain pointers and the matrices by transform, so neither may
// outlive the frame. The clip is lifted at the end so that the last graphic's clip doesn't cut
// what is painted next.
void UiPainter::DrawAll() {
    UiSystem* ui = UiSystem::Find();
    maskRects_.clear();
    matrices_.Reset();
    counts_ = {};
    if (!ui) return;
    const auto& canvases = ui->sortedCanvases();
    for (size_t i = 0; i < canvases.size(); ++i) DrawCanvas(*canvases[i]);
    painter_.SetClip(nullptr);
}

// The mask's own rectangle in world space, cut by the enabled clips and masks on its ancestors.
// The walk starts at the parent, since the mask's own object already gave the starting rectangle.
// The result is stored, so the many graphics under one mask pay for the walk once per frame.
Rect UiPainter::MaskRect(const Mask* mask) {
    for (const auto& [m, r] : maskRects_) {
        if (m == mask) return r;
    }
    const Graphic* g = mask->graphic();
    Rect r = g ? g->rectTransform()->worldRect() : RectTransform::Cast(mask->transform())->worldRect();
    for (const Transform* t = mask->transform()->parent(); t; t = t->parent()) {
        const UiComponentCache& ui = RectTransform::UiOf(t);
        for (const RectMask2D* c : ui.rectMasks) {
            if (c->isActiveAndEnabled()) r = Intersect(r, c->clipRect());
        }
        for (const Mask* m : ui.masks) {
            if (!m->isActiveAndEnabled()) continue;
            const Graphic* mg = m->graphic();
            r = Intersect(r, mg ? mg->rectTransform()->worldRect() : RectTransform::Cast(t)->worldRect());
        }
    }
    maskRects_.emplace_back(mask, r);
    return r;
}

bool UiPainter::ClipOf(const Canvas::DrawItem& item, Rect* out) {
    // Starting from the painter's bounds keeps the clip inside the output even for graphics with
    // neither clip nor mask.
    Rect r = painter_.bounds();
    if (item.clip) r = Intersect(r, item.clip->clipRect());
    if (item.mask) r = Intersect(r, MaskRect(item.mask));
    *out = r;
    return r.width > 0 && r.height > 0;
}

void UiPainter::DrawCanvas(Canvas& canvas) {
    const float unit = canvas.scaleFactor();
    const Rect screen = painter_.bounds();
    const auto& list = canvas.drawList();
    // Consecutive graphics mostly share their clip: remember the last one asked for.
    const RectMask2D* lastClip = nullptr;
    const Mask* lastMask = nullptr;
    Rect clip = screen;
    bool clipValid = true;
    bool first = true;
    for (size_t i = 0; i < list.size(); ++i) {
        const Canvas::DrawItem& item = list[i];
        const Graphic* g = item.graphic;
        if (!g->isActiveAndEnabled()) continue;
        // `first` forces one ClipOf call even when the first graphic has neither clip nor mask, as
        // its null pointers would match the initial ones and empty painter bounds would go
        // unnoticed.
        if (first || item.clip != lastClip || item.mask != lastMask) {
            clipValid = ClipOf(item, &clip);
            lastClip = item.clip;
            lastMask = item.mask;
            first = false;
        }
        if (!clipValid) {
            ++counts_.culled;
            continue;
        }
        // Cheapest test first: most of a long list lies outside its clip.
        const RectTransform* rt = g->rectTransform();
        const Rect local = rt->rect();
        const Affine m = AffineOf(matrices_.WorldOf(rt));
        const auto* text = dynamic_cast<const TextBase*>(g);
        Vec2 q[4];
        // Texts are tested with their grown bounds, because a line may overflow a rectangle that
        // itself lies outside the clip.
        m.Corners(text ? TextBounds(*text, local) : local, q);
        if (!Overlaps(Bounds(q), clip)) {
            ++counts_.culled;
            continue;
        }
        const Color color = g->drawColor();
        // An alpha of 0.002 is about half a step of an 8-bit channel (0.002 * 255 = 0.51), too
        // little to see.
        if (color.a <= 0.002f || HiddenMaskGraphic(*g)) {
            ++counts_.culled;
            continue;
        }
        painter_.SetClip(clip == screen ? nullptr : &clip);
        ++counts_.drawn;
        if (text) {
            DrawText(*text, m, local, color);
        } else if (auto* image = dynamic_cast<const Image*>(g)) {
            DrawImage(*image, m, local, color, unit);
        } else if (auto* raw = dynamic_cast<const RawImage*>(g)) {
            DrawRawImage(*raw, m, local, color, unit);
        } else if (auto* view = dynamic_cast<const CameraImage*>(g)) {
            const Camera* camera = view->camera();
            if (camera && camera->isActiveAndEnabled() && drawCamera_) drawCamera_(*camera, &clip);
        }
    }
}

// `p.area` is a fraction of the graphic's rectangle and `p.uv` a fraction of the sprite's part of
// the texture. With s.u0 = 0.25 and s.u1 = 0.75, a patch u of 0.5 becomes 0.25 + 0.5 * 0.5 = 0.5.
void UiPainter::DrawPatch(const Affine& m, Rect local, const Patch& p, const TextureRef& tex, UvRect s, Color color) {
    Vec2 q[4];
    m.Corners(SubRect(local, p.area), q);
    const float du = s.u1 - s.u0, dv = s.v1 - s.v0;
    painter_.Quad(q, tex, {s.u0 + du * p.uv.x0, s.v0 + dv * p.uv.y0, s.u0 + du * p.uv.x1, s.v0 + dv * p.uv.y1}, color);
}

// An image without a sprite is filled with its plain colour; one whose sprite has no usable
// texture gets a placeholder. Otherwise the image type decides the patches, and the cases that
// can't be cut up leave the switch for the single quad at the end.
void UiPainter::DrawImage(const Image& image, const Affine& m, Rect local, Color color, float unitPixels) {
    const Sprite* sprite = image.sprite().get();
    const TextureRef* tex = nullptr;
    if (sprite) {
        tex = textures_.Get(sprite->texture());
        if (!tex) {
            DrawPlaceholder(painter_, texts_, sprite->name(), m, local, unitPixels, outputScale_, color.a);
            return;
        }
    }
    const Vec2 spritePixels = sprite ? sprite->rect().size() : Vec2{1, 1};
    // Local units per sprite pixel. With a reference of 100 and a sprite of 50 pixels per unit
    // this is 2, so a border of 10 pixels takes 20 units.
    const float upp = sprite && sprite->pixelsPerUnit() > 0 ? Canvas::referencePixelsPerUnit() / sprite->pixelsPerUnit() : 1;
    const UvRect su = tex ? SpriteUv(*sprite, *tex) : UvRect{};
    const Vec2 pivot = image.rectTransform()->pivot();
    Span area;
    if (sprite && image.preserveAspect() &&
        (image.type() == Image::Type::Simple || image.type() == Image::Type::Filled)) {
        area = PreserveAspect(local.size(), spritePixels, pivot);
    }

    auto emit = [&](const Patch& p) {
        if (tex) {
            DrawPatch(m, local, p, *tex, su, color);
        } else {
            Vec2 q[4];
            m.Corners(SubRect(local, p.area), q);
            painter_.Fill(q, color);
        }
    };

    switch (image.type()) {
        case Image::Type::Sliced:
            // Without a border there is nothing to hold at a fixed size, so the sprite is
            // stretched as a whole.
            if (sprite && sprite->border().any()) {
                const SpriteBorder b = sprite->border();
                SlicedPatches(local.size(), spritePixels * upp,
                              {b.left * upp, b.bottom * upp, b.right * upp, b.top * upp}, patches_);
                for (const Patch& p : patches_) emit(p);
                return;
            }
            break;
        case Image::Type::Tiled:
            if (sprite && TiledPatches(local.size(), spritePixels * upp, kMaxTiles, patches_)) {
                for (const Patch& p : patches_) emit(p);
                return;
            }
            break;
        case Image::Type::Filled: {
            const Image::FillMethod method = image.fillMethod();
            if (method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical) {
                const Patch p = LinearFill(method, image.fillOrigin(), image.fillAmount(), area);
                // An empty fill draws nothing, and returning here keeps it from reaching the full
                // quad below.
                if (!p.area.empty()) emit(p);
                return;
            }
            const Fan fan = RadialFill(method, image.fillOrigin(), image.fillAmount(), image.fillClockwise());
            // Fewer than three points make no triangle. The arrays below hold eight, so RadialFill
            // must not give more.
            if (fan.count < 3) return;
            Vec2 pts[8], uvs[8];
            const Rect sub = SubRect(local, area);
            for (int i = 0; i < fan.count; ++i) {
                // The same normalised point places the vertex in the rectangle and picks the texel
                // in the sprite, so the picture stays put while the fill amount changes.
                const Vec2 n = fan.points[i];
                pts[i] = m.Map({sub.x + n.x * sub.width, sub.y + n.y * sub.height});
                uvs[i] = {su.u0 + (su.u1 - su.u0) * n.x, su.v0 + (su.v1 - su.v0) * n.y};
            }
            painter_.Fan(pts, uvs, fan.count, tex, color);
            return;
        }
        case Image::Type::Simple:
            break;
    }
    emit({area, {0, 0, 1, 1}});
}

void UiPainter::DrawRawImage(const RawImage& image, const Affine& m, Rect local, Color color, float unitPixels) {
    Vec2 q[4];
    m.Corners(local, q);
    const auto& texture = image.texture();
    // No texture at all means a plain coloured rectangle; the placeholder is for a texture that
    // exists but can't be drawn.
    if (!texture) {
        painter_.Fill(q, color);
        return;
    }
    const TextureRef* tex = textures_.Get(texture);
    if (!tex) {
        DrawPlaceholder(painter_, texts_, texture->name(), m, local, unitPixels, outputScale_, color.a);
        return;
    }
    const Rect uv = image.uvRect();
    painter_.Quad(q, *tex, {uv.x, uv.y, uv.x + uv.width, uv.y + uv.height}, color);
}

void UiPainter::DrawText(const TextBase& text, const Affine& m, Rect local, Color color) {
    // The length of the mapped x axis is the text's scale whatever its rotation: m.x = (0.3, 0.4)
    // has length 0.5, and an output scale of 2 makes that 1 pixel per unit.
    const float scale = Length(m.x) * outputScale_;
    if (scale <= 1e-4f) return;
    const auto* mesh = dynamic_cast<const MeshText*>(&text);
    int outline = 0;
    if (mesh && mesh->outlineWidth() > 0 && mesh->outlineColor().a > 0) {
        // A full-width outline is a fifth of the em: bold enough to read over any picture.
        outline = std::max(1, static_cast<int>(std::lround(mesh->outlineWidth() * mesh->fontSize() * scale * 0.2f)));
    }
    const Color outlineColor = mesh ? mesh->outlineColor() : Color::black();
    const auto& pieces = texts_.Pieces(text, scale, color, outline, outlineColor);
    if (pieces.empty()) return;
    const TextLayout& layout = text.layout();
    const auto& lines = layout.lines();
    const bool truncate = text.verticalOverflow() == VerticalWrapMode::Truncate;
    const bool gradient = mesh && mesh->enableVertexGradient();

    // When truncating, a line must fit whole, give or take half a unit, but the first line is
    // shown even if it doesn't. In a rectangle from y 0 to 50, a line with its top at 20 and a
    // height of 24 ends at -4 and is left out.
    auto shown = [&](int line) {
        if (!truncate || line == 0) return true;
        const Vec2 o = text.LineOrigin(line);
        const float bottom = o.y - lines[static_cast<size_t>(line)].height;
        return o.y <= local.y + local.height + 0.5f && bottom >= local.y - 0.5f;
    };
    auto box = [&](const TextCache::Piece& p, const Rect& b) {
        const Vec2 o = text.LineOrigin(p.line);
        // LineOrigin gives the top of the line and y points up, so the baseline lies one ascent
        // below it.
        const float baseline = o.y - lines[static_cast<size_t>(p.line)].ascent;
        return Rect{o.x + p.x + b.x, baseline + b.y, b.width, b.height};
    };

    // All outlines go down before any fill; in a single pass, a piece's outline could cover the
    // fill of the piece before it.
    if (outline > 0) {
        // White leaves the colour already rendered into the piece as it is, so only the alpha
        // takes effect.
        const Color oc{1, 1, 1, outlineColor.a * color.a};
        int last = -1;
        bool show = true;
        for (const auto& p : pieces) {
            if (!p.outline.texture) continue;
            if (p.line != last) show = shown(last = p.line);
            if (!show) continue;
            Vec2 q[4];
            m.Corners(box(p, p.outlineBox), q);
            painter_.Quad(q, p.outline, {}, oc);
        }
    }
    int last = -1;
    bool show = true;
    for (const auto& p : pieces) {
        if (p.line != last) show = shown(last = p.line);
        if (!show) continue;
        // The colour is in the piece; what is left to apply is alpha (and the gradient).
        const Color c{1, 1, 1, p.alpha * color.a};
        Vec2 q[4];
        m.Corners(box(p, p.fillBox), q);
        if (gradient) {
            const VertexGradient& gr = mesh->colorGradient();
            // Each piece gets the whole gradient across its own box, so a line of several pieces
            // repeats it. The colours must follow the order in which Corners fills `q`.
            const Color corners[4] = {c * gr.bottomLeft, c * gr.topLeft, c * gr.topRight, c * gr.bottomRight};
            painter_.Quad(q, p.fill, {}, corners);
        } else {
            painter_.Quad(q, p.fill, {}, c);
        }
    }
}

}  // namespace engine::sdl
