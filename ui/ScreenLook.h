#pragma once
// Widget makers of the menu screens, in the house look (UI.md): steel panels, white and muted
// texts, orange primary buttons, pictures that take no touches.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace engine {
class Button;
class RawImage;
class Text;
class Transform;
}  // namespace engine

namespace screenui {

inline constexpr engine::Color kUp{0.13f, 1, 0.1f, 1};
inline constexpr engine::Color kDown{1, 0.176f, 0.1f, 1};

engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
                           engine::Vec2 size);
engine::RectTransform* Panel(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
                             engine::Vec2 size, engine::Color color);
engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
                    engine::Vec2 size, int fontSize);
engine::RawImage* Picture(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
                          engine::Vec2 size);
// A button of type B (a Button or one derived from it) with a centred label of the phrase's text.
template <class B>
B* MakeButton(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
              engine::Vec2 size, const std::string& labelKey, bool primary);
engine::Button* Button(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
                       engine::Vec2 size, const std::string& labelKey, bool primary);
// The help page, once the help popup has a screen (a later screen builds it); until then the
// request is dropped quietly rather than logged as an error on every visit.
void OpenHelp(const std::string& page, bool isClick);
// Whether the popup has a screen yet (some popups come with later screens);
// a button that opens one does nothing until then.
bool PopupBuilt(int popup);

// The label a MakeButton put on the button.
engine::Text* LabelOf(engine::Button* button);

}  // namespace screenui
