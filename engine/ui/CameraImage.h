#pragma once
// What a camera sees, drawn as one graphic of the UI: in the canvas's order (so panels above cover
// it and panels below stay behind) and inside the graphic's clip. The camera must draw only here:
// its `drawnByImage` is set while it is shown through the image, and its `rect` should be the
// image's part of the screen (`FitCamera`), so picking through it lands where it is drawn.
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace engine {

class CameraImage : public Graphic {
public:
    Camera* camera() const { return camera_.Get(); }
    // Marks the camera as drawn by this image (and unmarks the one before).
    void SetCamera(Camera* camera);
    // Sets the camera's rect to the image's rectangle on the screen.
    void FitCamera() const;

protected:
    void OnDestroy() override;

private:
    Handle<Camera> camera_;
};

}  // namespace engine
