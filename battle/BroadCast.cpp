/*
 * Turns message keys and parameters into localized lines and shows them in two places: a one-line
 * strip and a scrolling log. A call looks up the key's text, fills in names and numbers where
 * parameters are given, and hands the result to AddText, which stores it, starts a slide if the
 * strip is idle and appends a log row. A line arriving while the strip is still moving goes to the
 * log but is not queued for the strip. Build creates the widgets and assigns them before
 * activating the root, since Awake attaches listeners to the buttons and scroll view it finds set.
 */
#include "battle/BroadCast.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/Localized.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

#include <array>

namespace battle {

namespace {

// Distance in y between a slot's place in the strip (0) and its places above (24) and below (-24).
// It equals the strip's height, so a slot at either end lies wholly outside the mask; a taller
// strip needs a larger value.
constexpr float kSlide = 24;
constexpr float kSlideSeconds = 0.1f;
constexpr float kIconSize = 22;

// Reads parameter i as text, whatever type was sent; a missing one gives an empty string. The
// final std::get cannot throw, because the two checks before it leave float as the remaining type.
std::string AsText(const std::vector<BroadCastParam>& p, size_t i) {
    if (i >= p.size()) return {};
    if (const auto* s = std::get_if<std::string>(&p[i])) return *s;
    if (const auto* n = std::get_if<int>(&p[i])) return std::to_string(*n);
    return engine::FormatValue(std::get<float>(p[i]), "");
}

// Like AsText, but keeps ints and floats as numbers, so the message's own format decides how they
// are written.
engine::FormatArg AsArg(const std::vector<BroadCastParam>& p, size_t i) {
    if (i >= p.size()) return engine::FormatArg(std::string());
    if (const auto* s = std::get_if<std::string>(&p[i])) return engine::FormatArg(*s);
    if (const auto* n = std::get_if<int>(&p[i])) return engine::FormatArg(*n);
    return engine::FormatArg(std::get<float>(p[i]));
}

// Reads a direction flag sent as int or float; a float is cut towards zero, so 3.0 becomes 3. Text
// or a missing parameter gives 0, which MoreOrLess words as a fall.
int AsInt(const std::vector<BroadCastParam>& p, size_t i) {
    if (i >= p.size()) return 0;
    if (const auto* n = std::get_if<int>(&p[i])) return *n;
    if (const auto* f = std::get_if<float>(&p[i])) return static_cast<int>(*f);
    return 0;
}

std::string NameOf(Define::Localized kind, const std::string& id) {
    return Define::Amisc::GetLocalizedString(kind, id, false);
}

// The built-in word for a direction. The senders pass the kind of the change itself, whose 1 and
// 3 raise and 2 and 4 lower, so 3 is a rise too; anything else is a fall.
std::string MoreOrLess(int flag) { return Define::Localizing::GetText(flag == 1 || flag == 3 ? "증가" : "감소"); }

// Which parameters a message takes, and in what order they fill its text. Parameter 0 is the
// unit's id in each layout; MakeContent has one case per value, so a new layout needs a case there
// too.
enum class Layout { Attack, Amount, Value, Stat, Unit, UnitDirection };

// One row of the key table below. The lookup is a plain scan, so row order does not matter, but
// ids must stay unique: with a duplicate, the later row would win.
struct Message {
    std::string_view id;
    Layout layout;
    bool icon;
};

// Every key that takes parameters: its layout, and whether the line shows the unit's icon (the
// own unit's key of each pair does).
constexpr std::array<Message, 25> kMessages = {{
    {"no0010", Layout::Attack, true},   {"no0011", Layout::Attack, true},   {"no0012", Layout::Amount, true},
    {"no0016", Layout::Amount, false},  {"no0013", Layout::Amount, true},   {"no0017", Layout::Amount, false},
    {"no0014", Layout::Value, true},    {"no0015", Layout::Stat, true},     {"no0018", Layout::Stat, false},
    {"no0019", Layout::Unit, true},     {"no0020", Layout::Unit, false},    {"no0023", Layout::Unit, true},
    {"no0025", Layout::Unit, false},    {"no0024", Layout::Unit, true},     {"no0026", Layout::Unit, false},
    {"no0027", Layout::Unit, true},     {"no0029", Layout::Unit, false},    {"no0028", Layout::Unit, true},
    {"no0030", Layout::Unit, false},    {"no0031", Layout::Unit, true},     {"no0033", Layout::Unit, false},
    {"no0032", Layout::Unit, true},     {"no0034", Layout::Unit, false},    {"no0035", Layout::UnitDirection, true},
    {"no0036", Layout::UnitDirection, false},
}};

}  // namespace

// ---------------------------------------------------------------- one line

void BroadCastItem::Set(const BroadCastContent& content) {
    if (_Text) {
        // Set again for each message because strip slots are reused, so a slot follows a language
        // change on its next line.
        _Text->SetFont(Define::Localizing::GetFont(Define::Localizing::LanguageFont()));
        _Text->SetText(content.txt);
    }
    if (!_Image) return;
    // The icon object is switched both ways, since a reused slot may still show the icon of its
    // previous message.
    if (content.char_id.empty()) {
        _Image->gameObject()->SetActive(false);
    } else {
        _Image->gameObject()->SetActive(true);
        _Image->SetTexture(Define::Amisc::GetCharacterIconTexture(content.char_id));
    }
}

// Builds a row hanging from the parent's top centre, one line below its place in the strip, ready
// to slide up. Log rows use the same builder and are moved to their own position by AddText
// afterwards.
BroadCastItem* BroadCastItem::Make(const char* name, engine::Transform* parent, float rowWidth, float height) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -kSlide}, {rowWidth, height});
    auto* item = rt->gameObject()->AddComponent<BroadCastItem>();
    item->_RT = rt;
    engine::RectTransform* icon = engine::RectTransform::Create("_Image", rt);
    icon->SetLayout({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {4, 0}, {kIconSize, kIconSize});
    item->_Image = icon->gameObject()->AddComponent<engine::RawImage>();
    // Hidden until Set receives a content with a commander id.
    icon->gameObject()->SetActive(false);
    engine::RectTransform* text = engine::RectTransform::Create("_Text", rt);
    // Stretched over the row, 36 narrower and shifted 14 right, so the text runs from 32 after the
    // left edge to 4 before the right one. The icon covers 4 to 26, which leaves a gap of 6.
    text->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {14, 0}, {-36, 0});
    item->_Text = text->gameObject()->AddComponent<engine::Text>();
    item->_Text->SetFontSize(18);
    return item;
}

// ---------------------------------------------------------------- messages

void BroadCast::Awake() {
    if (_OpenButton) _OpenButton->onClick.AddListener([this] { OpenClick(); });
    if (_CloseButton) _CloseButton->onClick.AddListener([this] { CloseClick(); });
    if (_ScrollRect) _ScrollRect->onValueChanged.AddListener([this](engine::Vec2) { OnScroll(); });
    LoadTexts();
}

// Fetches the notice texts if the data store exists and has them; otherwise the list stays as it
// was, and MessageText tries again on a later message.
void BroadCast::LoadTexts() {
    ServerData* store = ServerData::Instance;
    if (!store) return;
    const auto it = store->Dic_LocalizeInfo.find(std::string(Define::LocalizedName(Define::Localized::BOT_NOTICE)));
    if (it != store->Dic_LocalizeInfo.end()) list_localize = it->second;
}

std::string BroadCast::MessageText(std::string_view id) {
    if (list_localize.empty()) LoadTexts();
    // The language is read at each lookup, so lines made after a switch use the new one while log
    // rows already built keep their old text.
    const bool japanese = Define::Localizing::IsJapanese();
    for (const auto& row : list_localize)
        if (row && row->key == id) return japanese ? row->jp_info : row->kr_info;
    return {};
}

// For keys without parameters: the text goes out unformatted and without an icon.
void BroadCast::Call(std::string_view id) { AddText({std::string(), MessageText(id)}); }

void BroadCast::Call(std::string_view id, const std::vector<BroadCastParam>& params) { AddText(MakeContent(id, params)); }

BroadCastContent BroadCast::MakeContent(std::string_view id, const std::vector<BroadCastParam>& p) {
    const Message* message = nullptr;
    for (const Message& m : kMessages)
        if (m.id == id) message = &m;
    // A key missing from the table gives an empty content, even if the notice texts have a row for
    // it; such keys belong to the Call without parameters.
    if (!message) return {};
    using L = Define::Localized;
    const std::string format = MessageText(id);
    const std::string unit = NameOf(L::CHA, AsText(p, 0));
    BroadCastContent content;
    if (message->icon) content.char_id = AsText(p, 0);
    switch (message->layout) {
        case Layout::Attack:
            // Parameters: attacker id, target id, weapon id, number. The three ids are replaced by
            // localized names before formatting.
            content.txt = engine::Tolerant(format, {unit, NameOf(L::CHA, AsText(p, 1)), NameOf(L::WP, AsText(p, 2)), AsArg(p, 3)});
            break;
        // The third parameter is put in as sent, not looked up as a name.
        case Layout::Amount: content.txt = engine::Tolerant(format, {unit, AsArg(p, 1), AsText(p, 2)}); break;
        case Layout::Value: content.txt = engine::Tolerant(format, {unit, AsArg(p, 1)}); break;
        case Layout::Stat:
            // Parameters: unit id, stat id, direction flag, amount. A flag of 1 or 3 becomes the
            // word for a rise, while the amount is passed on unchanged.
            content.txt = engine::Tolerant(format, {unit, NameOf(L::STATS, AsText(p, 1)), MoreOrLess(AsInt(p, 2)), AsArg(p, 3)});
            break;
        case Layout::Unit: content.txt = engine::Tolerant(format, {unit}); break;
        case Layout::UnitDirection: content.txt = engine::Tolerant(format, {unit, MoreOrLess(AsInt(p, 1))}); break;
    }
    return content;
}

// ---------------------------------------------------------------- strip and log

void BroadCast::AddText(const BroadCastContent& content) {
    contents.push_back(content);
    // isTween is held from here until SlideIn finishes, so a slot is never refilled in mid-slide.
    // Both slots must exist, because each new line needs the one not on show.
    if (!isTween && _Item01 && _Item02) {
        isTween = true;
        BroadCastItem* slot = _Item01;
        // stanby is the slot on show, null before the first message. The first line enters _Item01
        // with nothing leaving; the second sends _Item01 out and enters _Item02; the third uses
        // _Item01 again.
        if (stanby) {
            SlideOut(stanby);
            slot = stanby == _Item01->_RT ? _Item02 : _Item01;
        }
        slot->Set(content);
        stanby = slot->_RT;
        SlideIn(stanby);
    }
    if (!_Content) return;
    // Taken before the new row is added, so it is that row's zero-based index.
    const float n = static_cast<float>(items.size());
    BroadCastItem* row = BroadCastItem::Make("BroadCastItem", _Content, width, item_height);
    row->Set(content);
    // Rows stack downwards from the top. With two rows present, n is 2 and the new one lands at
    // -(48 + 10) - 24 = -82.
    row->_RT->SetAnchoredPosition({0, -(n * item_height + n * spacing) - top_padding});
    items.push_back(row->_RT);
    const float rows = n + 1;
    // The height covers the new row as well: for three rows, 24 + 72 + 15 + 5 = 116.
    _Content->SetSizeDelta({width, top_padding + rows * item_height + rows * spacing + bottom_padding});
    if (_ScollBar && _ScollBar->value() != 0) {
        const engine::Vec2 at = _Content->anchoredPosition();
        _Content->SetAnchoredPosition({at.x, at.y - (item_height + spacing)});
    }
}

void BroadCast::SlideOut(engine::RectTransform* slot) {
    engine::Handle<engine::RectTransform> handle(slot);
    // The slot leaves through the top and is then put back below the strip, out of sight, so its
    // next SlideIn rises from below. The callback holds a handle and does nothing if that no
    // longer yields the object.
    engine::tween::AnchorPosY(slot, kSlide, kSlideSeconds).OnComplete([handle] {
        if (engine::RectTransform* rt = handle.Get()) rt->SetAnchoredPosition({0, -kSlide});
    });
}

void BroadCast::SlideIn(engine::RectTransform* slot) {
    engine::Handle<BroadCast> self(this);
    // Finishing the entry frees the strip for the next message. If this callback did not run,
    // isTween would stay true and later messages would reach the log alone.
    engine::tween::AnchorPosY(slot, 0, kSlideSeconds).OnComplete([self] {
        if (BroadCast* b = self.Get()) b->isTween = false;
    });
}

// Toggles the log. The arrow stands at 0 degrees while it is open and 180 while closed, and the
// bar returns to 0 on each toggle, so an earlier scroll position is not kept.
void BroadCast::OpenClick() {
    if (!_ScrollView) return;
    const bool shown = !_ScrollView->activeSelf();
    _ScrollView->SetActive(shown);
    if (_ImageArrow) _ImageArrow->SetLocalEulerAngles({0, 0, shown ? 0.0f : 180.0f});
    if (_ScollBar) _ScollBar->SetValue(0);
    // Rows added while the log was closed have not been checked against the window yet, so they
    // are sorted into shown and hidden here.
    if (shown) OnScroll();
}

// Closes the log whatever its state and leaves the bar's value alone, unlike OpenClick.
void BroadCast::CloseClick() {
    if (_ScrollView) _ScrollView->SetActive(false);
    if (_ImageArrow) _ImageArrow->SetLocalEulerAngles({0, 0, 180});
}

void BroadCast::OnScroll() {
    if (!_ScrollView) return;
    engine::Transform* view = _ScrollView->transform();
    for (engine::RectTransform* row : items) {
        // The row's position is converted to the view's own space, so the test holds wherever the
        // content has been scrolled. Both limits are inclusive: 0 and 450 are shown, -1 and 451
        // are hidden. Hidden rows keep their position and can be shown again later.
        const float y = view->InverseTransformPoint(row->position()).y;
        row->gameObject()->SetActive(y >= _disableMarginY_Bottom && y <= _disableMarginY_Top);
    }
}

BroadCast* BroadCast::Build(engine::Transform* canvas) {
    engine::RectTransform* root = engine::RectTransform::Create("_BroadCast", canvas);
    // Kept inactive while the parts are made and assigned; the activation at the end lets Awake
    // find the buttons and the scroll view.
    root->gameObject()->SetActive(false);
    root->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -96}, {703, 24});
    auto* ticker = root->gameObject()->AddComponent<BroadCast>();
    // The strip: two slots behind a mask of one line.
    engine::RectTransform* strip = engine::RectTransform::Create("Strip", root);
    strip->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    strip->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.5f});
    strip->gameObject()->AddComponent<engine::Mask>();
    // 703 by 24 repeats the width and item_height defaults that AddText uses for log rows; change
    // them together.
    ticker->_Item01 = BroadCastItem::Make("_Item01", strip, 703, 24);
    ticker->_Item02 = BroadCastItem::Make("_Item02", strip, 703, 24);
    ticker->_OpenButton = strip->gameObject()->AddComponent<engine::Button>();
    engine::RectTransform* arrow = engine::RectTransform::Create("_ImageArrow", root);
    arrow->SetLayout({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-4, 0}, {16, 16});
    arrow->gameObject()->AddComponent<engine::Image>();
    // Matches the closed log, which is how Build leaves it.
    arrow->SetLocalEulerAngles({0, 0, 180});
    ticker->_ImageArrow = arrow;
    // The log: a scroll view below the strip, hidden until opened.
    engine::RectTransform* view = engine::RectTransform::Create("_ScrollView", root);
    // Its origin at its bottom edge, so a row is seen while its y lies within 0 to 450.
    view->SetLayout({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, -450}, {703, 450});
    view->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.7f});
    view->gameObject()->AddComponent<engine::Mask>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    engine::RectTransform* content = engine::RectTransform::Create("_Content", view);
    // Starts with no height and grows from its top edge as AddText adds rows.
    content->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {703, 0});
    scroll->SetContent(content);
    scroll->SetVertical(true);
    engine::RectTransform* barRect = engine::RectTransform::Create("_ScollBar", view);
    barRect->SetLayout({1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {8, 0});
    auto* bar = barRect->gameObject()->AddComponent<engine::Scrollbar>();
    scroll->SetVerticalScrollbar(bar);
    engine::RectTransform* close = engine::RectTransform::Create("_CloseButton", view);
    // Its right edge is 12 from the view's side, which clears the 8-wide scrollbar by 4.
    close->SetLayout({1, 0}, {1, 0}, {1, 0}, {-12, 8}, {40, 40});
    close->gameObject()->AddComponent<engine::Image>();
    ticker->_CloseButton = close->gameObject()->AddComponent<engine::Button>();
    view->gameObject()->SetActive(false);
    ticker->_ScrollView = view->gameObject();
    ticker->_ScrollRect = scroll;
    ticker->_ScollBar = bar;
    ticker->_Content = content;
    root->gameObject()->SetActive(true);
    return ticker;
}

}  // namespace battle
