#include "game/ui/TrophyRoom.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/ArtKit.h"
#include "game/art/FishArt.h"
#include "game/art/PlinthArt.h"
#include "game/core/FishData.h"
#include "game/core/FishJournal.h"
#include "game/core/Lang.h"
#include "game/core/LocationsData.h"
#include "game/core/PlayerData.h"
#include "game/shop/Turntable.h"
#include "game/tournament/TournamentRules.h"
#include "game/ui/FishJournalMenu.h"
#include "game/ui/LangLabel.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiPalette.h"

using namespace engine;
using game::art::ArtKit;

namespace {

// The plinths' row in the camera's space: how far ahead, and where their feet stand as a share
// of the half-height of the view (below its middle, clear over the cards).
constexpr float kDepth = 8.f;
constexpr float kFeet = -0.3f;
constexpr float kPlinthScale = 1.45f;
constexpr float kCameraPitch = 8.f;  // the menu camera looks this far down; the plinths stand upright
constexpr float kFishLength = 1.1f;  // every trophy shown this long (in plinth units), small or big
// Card k's middle as a share of the screen's width; plinth k stands over it.
float CardAt(int k) {
    return 0.1f + 0.2f * static_cast<float>(k);
}

std::string LocationName(int index) {
    const auto& all = LocationsData::entries();
    return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)].name : "";
}

}  // namespace

void TrophyRoom::OnEnable() {
    if (room) room->SetActive(true);
    if (const PlayerData* p = PlayerData::instance.get()) Refresh(p->journal);
}

void TrophyRoom::OnDisable() {
    if (room) room->SetActive(false);
}

void TrophyRoom::Refresh(const FishJournal& journal) {
    const FishData* catalogue = FishData::instance.get();
    for (std::size_t k = 0; k < places.size(); ++k) {
        Place& p = places[k];
        const bool has = k < journal.trophies.size();
        const FishJournal::Trophy t = has ? journal.trophies[k] : FishJournal::Trophy{};
        if (p.modelFish != t.fishId) {
            if (p.model) Object::Destroy(p.model.get());
            p.model = {};
            p.modelFish = t.fishId;
            if (has && p.stand) {
                GameObject* fish = game::art::FishArt::BuildFish(t.fishId, p.stand.get());
                if (fish) {
                    // Snout at the origin along +z: the fish's middle over the plinth's axis.
                    const float length = game::art::FishArt::Length(t.fishId);
                    const float s = length > 0.f ? kFishLength / length : 1.f;
                    fish->transform()->setLocalScale(Vector3(s));
                    fish->transform()->setLocalPosition({0.f, 0.f, 0.5f * kFishLength});
                    p.model = fish;
                }
            }
        }
        const std::string name = has && catalogue && t.fishId < static_cast<int>(catalogue->Fishes.size())
                                     ? FishData::NameKey(t.fishId)
                                     : "";
        if (p.species) {
            LangLabel::Set(p.species.get(), has ? name : kEmpty);
            p.species->setColor(has ? UiPalette::kWhite : UiPalette::kMuted);
        }
        if (has)
            LangLabel::Set(p.weight.get(), "unit.weight_lbs",
                           {Lang::Raw("weight", Lang::Decimal(TournamentRules::WeightText(t.weight)))});
        else if (p.weight)
            p.weight->setText("");
        if (p.where) {
            std::string where = LocationName(t.location);
            const std::string day = FishJournalMenu::DateText(t.date);
            if (!day.empty()) where += (where.empty() ? "" : " \u00B7 ") + day;
            LangLabel::Set(p.where.get(), has ? where : kEmptyHint);
        }
    }
}

int TrophyRoom::fishShown(int place) const {
    if (place < 0 || place >= static_cast<int>(places.size())) return -1;
    const Place& p = places[static_cast<std::size_t>(place)];
    return p.model ? p.modelFish : -1;
}

void TrophyRoom::LateUpdate() {
    if (!camera) return;
    // Over its card whatever the window's width for its height.
    const float halfHeight = kDepth * std::tan(0.5f * camera->fieldOfView() * Mathf::Deg2Rad);
    const float halfWidth = halfHeight * camera->aspect();
    for (std::size_t k = 0; k < places.size(); ++k)
        if (places[k].plinth)
            places[k].plinth->transform()->setLocalPosition(
                {(2.f * CardAt(static_cast<int>(k)) - 1.f) * halfWidth, kFeet * halfHeight, 0.f});
}

TrophyRoom* TrophyRoom::Build(GameObject* canvas, Camera* camera) {
    // The UI: clear over the room, a band with the way back and the title, a card per place.
    GameObject* screen = UiKit::FullScreen("TrophyRoom", canvas, Color(0.f, 0.f, 0.f, 0.f));
    auto* view = screen->AddComponent<TrophyRoom>();
    view->camera = camera;
    GameObject* band = UiKit::Rect("Band", screen, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 150.f}, {0.5f, 1.f})->gameObject();
    auto* bandRt = band->GetComponent<RectTransform>();
    bandRt->setAnchors({0.f, 1.f}, {1.f, 1.f});
    bandRt->setSizeDelta({0.f, 150.f});
    UiKit::Rounded(band, 0, UiPalette::kNavyOpaque);
    view->backButton = UiKit::CardButton("Back", band, {0.f, 0.5f}, {150.f, 0.f}, {220.f, 96.f}, UiPalette::kNavySolid,
                                         "common.back", 40);
    UiKit::Label(UiKit::Rect("Title", band, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 110.f}), kTitle, 80, UiPalette::kWhite);

    // The room rides on the camera; built hidden, shown with the screen.
    GameObject* room = GameObject::Create("TrophyPlinths");
    if (camera) room->transform()->SetParent(camera->transform(), false);
    room->transform()->setLocalPosition({0.f, 0.f, kDepth});
    view->room = room;
    const float top = game::art::PlinthArt::kHeight;
    for (int k = 0; k < FishJournal::kTrophyCount; ++k) {
        TrophyRoom::Place p;
        GameObject* plinth = GameObject::Create("Plinth" + std::to_string(k), room);
        plinth->transform()->setLocalRotation(Quat::AngleAxis(-kCameraPitch, Vec3::right));
        plinth->transform()->setLocalScale(Vector3(kPlinthScale));
        ArtKit::MeshObject("Base", game::art::PlinthArt::BaseMesh(), ArtKit::VertexColorMaterial(), plinth);
        GameObject* turning = GameObject::Create("Turntable", plinth);
        // Each turns from its own angle, so the five never show the same side at once.
        turning->transform()->setLocalRotation(Quat::AngleAxis(72.f * static_cast<float>(k), Vec3::up));
        turning->AddComponent<Turntable>()->degreesPerSecond = 20.f;
        ArtKit::MeshObject("Top", game::art::PlinthArt::TopMesh(), ArtKit::VertexColorMaterial(), turning);
        GameObject* stand = GameObject::Create("Stand", turning);
        stand->transform()->setLocalPosition({0.f, top + 0.12f, 0.f});
        p.plinth = plinth;
        p.stand = stand;

        GameObject* card =
            UiKit::Rect("Card" + std::to_string(k), screen, {CardAt(k), 0.f}, {0.f, 40.f}, {350.f, 250.f}, {0.5f, 0.f})
                ->gameObject();
        UiKit::Rounded(card, UiKit::kRadiusPanel, UiPalette::kNavy)->setRaycastTarget(false);
        // The place, in a gold disc over the card's top edge.
        RectTransform* rank = UiKit::Rect("Rank", card, {0.5f, 1.f}, {0.f, 0.f}, {76.f, 76.f});
        UiKit::Circle(rank, k == 0 ? UiPalette::kGold : UiPalette::kNavySolid)->setRaycastTarget(false);
        UiKit::FillLabel(rank->gameObject(), "Text", std::to_string(k + 1), 40,
                         k == 0 ? UiPalette::kDark : UiPalette::kWhite);
        p.species = UiKit::Label(UiKit::Rect("Species", card, {0.5f, 1.f}, {0.f, -80.f}, {330.f, 60.f}), "", 34);
        p.weight = UiKit::Label(UiKit::Rect("Weight", card, {0.5f, 1.f}, {0.f, -142.f}, {330.f, 60.f}), "", 46,
                                UiPalette::kOrange);
        p.where = UiKit::Label(UiKit::Rect("Where", card, {0.5f, 1.f}, {0.f, -205.f}, {330.f, 56.f}), "", 26,
                               UiPalette::kMuted);
        view->places.push_back(p);
    }
    room->SetActive(false);
    screen->SetActive(false);
    return view;
}
