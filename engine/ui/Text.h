#pragma once
// UI text with a whole-number font size.
#include "engine/ui/TextBase.h"

namespace engine {

class Text : public TextBase {
public:
    int fontSize() const { return static_cast<int>(sizeValue()); }
    void SetFontSize(int size) { SetSizeValue(static_cast<float>(size < 0 ? 0 : size)); }
};

}  // namespace engine
