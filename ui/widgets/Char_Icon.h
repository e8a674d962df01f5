#pragma once
// Two widget records bound by the screens that build them: a commander icon (the battle result
// and the union-battle commander list fill it) and a player information box (the union-battle
// tile popup shows one per side: _NoSignal when nobody holds the tile on that side, _Info with
// the nickname otherwise).
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

struct Char_Icon {
    engine::GameObject* _Parent = nullptr;
    engine::Image* _Image_Char = nullptr;      // portrait
    engine::Image* _Image_Edge = nullptr;      // grade frame
    engine::Image* _Image_Grade = nullptr;     // grade mark
    engine::Text* _Text_Lv = nullptr;
    engine::Image* _Image_Property = nullptr;  // branch mark
    engine::Image* _Image_Select = nullptr;
    engine::Image* _Image_Dead = nullptr;
    engine::Image* _Image_Ban = nullptr;       // not allowed here
    engine::Image* _Image_Place = nullptr;     // placed
    engine::GameObject* _Image_Cover = nullptr;
};

struct UserInfo {
    engine::GameObject* _Parent = nullptr;
    engine::GameObject* _NoSignal = nullptr;
    engine::GameObject* _Info = nullptr;
    engine::Image* _Icon = nullptr;
    engine::Text* _Level = nullptr;
    engine::Text* _Nick = nullptr;
    engine::Text* _Nation = nullptr;
};
