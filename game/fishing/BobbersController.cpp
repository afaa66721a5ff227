#include "game/fishing/BobbersController.h"

#include "game/core/Lang.h"
#include "game/fishing/AudioController.h"
#include "game/fishing/GameController.h"
#include "game/fishing/PlayerController.h"

namespace {
// The emitter on the holder itself, else on one of its children.
engine::ParticleSystem* EmitterOf(engine::Transform* holder) {
    if (!holder) return nullptr;
    return holder->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
}
}  // namespace

void BobbersController::Start() {
    TakeEmitters();
}

void BobbersController::TakeEmitters() {
    if (!particle) particle = EmitterOf(particleTransform);
    if (!moveParticle) moveParticle = EmitterOf(moveParticleTransform);
    if (!textMeshGO && textMesh) textMeshGO = textMesh->gameObject();
}

void BobbersController::Emit(const engine::Vector3& pos) {
    AudioController::PlayBobberAudio();
    isCanEmit = false;
    if (particleTransform) particleTransform->setPosition(pos);
    TakeEmitters();  // a splash may come before this component's first frame
    if (particle) particle->Emit(kSplashParticles);
}

void BobbersController::Emit() {
    isCanEmit = false;
    TakeEmitters();
    if (particle) particle->Emit(kSplashParticles);
}

void BobbersController::EmitMove(const engine::Vector3& /*pos*/) {}

void BobbersController::SetTextMesh(const std::string& s) {
    if (!textMesh) return;
    if (textMesh->text.empty()) {
        // The label is read from the boat: turn it to the rig before it first shows a distance.
        GameController* gc = GameController::insctance;
        if (gc && gc->player) textMesh->transform()->LookAt(gc->player->transform());
    }
    std::string label = s.size() > 4 ? s.substr(0, 4) : s;
    if (!label.empty()) label = Lang::Get("unit.metres", {Lang::Raw("distance", Lang::Decimal(label))});
    textMesh->text = std::move(label);
}
