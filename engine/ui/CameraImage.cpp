/*
 * Shows a camera through a UI image, keeping its drawnByImage flag in step with the assignment and
 * fitting its rect to the image.
 */
#include "engine/ui/CameraImage.h"

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void CameraImage::SetCamera(Camera* camera) {
    // Unmarking comes first, so that setting the same camera again leaves it marked.
    if (Camera* old = camera_.Get()) old->drawnByImage = false;
    camera_ = Handle<Camera>(camera);
    if (camera) camera->drawnByImage = true;
    SetVerticesDirty();
}

void CameraImage::FitCamera() const {
    Camera* camera = camera_.Get();
    if (!camera) return;
    // The UI's world units are screen pixels.
    Vec3 corners[4];
    rectTransform()->GetWorldCorners(corners);
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (w <= 0 || h <= 0) return;
    // Min and max keep the size from going negative when the image is flipped.
    const float x0 = std::min(corners[0].x, corners[2].x), x1 = std::max(corners[0].x, corners[2].x);
    const float y0 = std::min(corners[0].y, corners[2].y), y1 = std::max(corners[0].y, corners[2].y);
    // Fractions of the screen: 480 to 960 of 1920 pixels gives x 0.25, width 0.25.
    camera->rect = {x0 / w, y0 / h, (x1 - x0) / w, (y1 - y0) / h};
}

void CameraImage::OnDestroy() {
    if (Camera* old = camera_.Get()) old->drawnByImage = false;
}

}  // namespace engine
