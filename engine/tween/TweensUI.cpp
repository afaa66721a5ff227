// Tweens of UI components, apart from Tweens.cpp so that programs without a UI need not link it.
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

Tween Tweens::Fade(Graphic* graphic, float alpha, float duration) {
    if (!graphic) return {};
    return To([graphic] { return graphic->alpha(); }, [graphic](float a) { graphic->setAlpha(a); }, alpha, duration,
              graphic);
}

Tween Tweens::Fade(CanvasGroup* group, float alpha, float duration) {
    if (!group) return {};
    return To([group] { return group->alpha(); }, [group](float a) { group->setAlpha(a); }, alpha, duration, group);
}

}  // namespace engine
