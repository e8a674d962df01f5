#pragma once
// The battle ticker: the newest message slides into a two-slot strip (the old line slides out),
// and every message of the battle stays in a log the player can open and scroll. Messages are
// keys of the battle-notice texts, filled with unit, stat and weapon names and numbers.
#include "engine/core/Behaviour.h"
#include "engine/json/Types.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct Localize_Info;

namespace engine {
class Button;
class GameObject;
class RawImage;
class RectTransform;
class Scrollbar;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace battle {

// A message parameter: a commander, stat or weapon id or a text; a direction flag; an amount.
using BroadCastParam = std::variant<std::string, int, float>;

struct BroadCastContent {
    std::string char_id;  // the own commander whose icon is shown, or empty
    std::string txt;
};

// A strip slot or a log row.
class BroadCastItem : public engine::Behaviour {
public:
    engine::RectTransform* _RT = nullptr;
    engine::Text* _Text = nullptr;
    engine::RawImage* _Image = nullptr;

    void Set(const BroadCastContent& content);
    static BroadCastItem* Make(const char* name, engine::Transform* parent, float width, float height);
};

class BroadCast : public engine::Behaviour {
public:
    engine::GameObject* _ScrollView = nullptr;
    engine::ScrollRect* _ScrollRect = nullptr;
    engine::Scrollbar* _ScollBar = nullptr;
    engine::RectTransform* _Content = nullptr;
    BroadCastItem* _Item01 = nullptr;
    BroadCastItem* _Item02 = nullptr;
    engine::Transform* _ImageArrow = nullptr;
    engine::Button* _OpenButton = nullptr;
    engine::Button* _CloseButton = nullptr;

    engine::RectTransform* stanby = nullptr;
    std::vector<engine::RectTransform*> items;
    float top_padding = 24;
    float bottom_padding = 5;
    float spacing = 5;
    float item_height = 24;
    float width = 703;
    float _disableMarginY_Top = 450;
    float _disableMarginY_Bottom = 0;
    bool isTween = false;
    engine::List<Localize_Info> list_localize;
    // Every message of the battle in order of arrival (what the log rows show).
    std::vector<BroadCastContent> contents;

    void Call(std::string_view id);
    void Call(std::string_view id, const std::vector<BroadCastParam>& params);
    // The message of a key with parameters; an unknown key gives an empty message.
    BroadCastContent MakeContent(std::string_view id, const std::vector<BroadCastParam>& params);
    // The current language's text of a message key; empty when the key has no row.
    std::string MessageText(std::string_view id);
    void OpenClick();
    void CloseClick();
    void OnScroll();

    // The strip, the log window and its buttons under the battle canvas.
    static BroadCast* Build(engine::Transform* canvas);

    void Awake() override;

private:
    void LoadTexts();
    void AddText(const BroadCastContent& content);
    void SlideOut(engine::RectTransform* slot);
    void SlideIn(engine::RectTransform* slot);
};

}  // namespace battle
