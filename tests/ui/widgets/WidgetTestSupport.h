#pragma once
// The shared popups' real templates over the popup layer, and lookups into what they show.
#include "../UiTestSupport.h"

#include "engine/core/Scene.h"
#include "engine/ui/RawImage.h"

#include <string>
#include <string_view>

namespace widgettest {

// Replaces whatever template the name has (another test's probe, say) with the popup's own.
template <class P>
void RegisterReal() {
    engine::Templates::Register(P::kTemplate, [](engine::Transform* parent) { return P::Build(parent)->gameObject(); });
}

inline bool Active(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }

// The name of the texture a picture shows; empty for none.
inline std::string TextureName(const engine::RawImage* image) {
    return image && image->texture() ? image->texture()->name() : std::string{};
}

}  // namespace widgettest
