// engine::Mask: clips everything below its object (drawing and pointer hits) to its rectangle's
// screen bounds. The graphic on the mask's own object is drawn unless showMaskGraphic is off.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Mask : public Behaviour {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void setShowMaskGraphic(bool s);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
