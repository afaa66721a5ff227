/*
 * Defines Awake and Update with empty bodies, so neither does any work.
 */
#include "engine/platform/ShowcaseDirector.h"

namespace engine {

void ShowcaseDirector::Awake() {}
void ShowcaseDirector::Update() {}

}  // namespace engine
