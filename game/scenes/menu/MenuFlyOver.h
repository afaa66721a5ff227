// The menu's background in motion: the main camera flies a slow closed loop round the lake's
// middle, looking in at it, and now and then — at the path's timer points — a fish leaps where the
// camera looks.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Camera.h"

class CameraPathAnimator;

// Returns the path player (on an object "FlyOver" at `centre`).
CameraPathAnimator* BuildMenuFlyOver(engine::Camera* camera, engine::Vector3 centre);
