/*
 * Builds and fills the card shown after a catch. Build makes one hidden object whose parts start
 * in a neutral state; the setters then fill in name, weight, picture, experience, rarity and news,
 * and ShowInfo reveals the card and starts the wait that hides it. The same card can serve one
 * catch after another, and a setter changes just its own parts, so one left out for a catch leaves
 * the previous catch's content on display.
 */
#include "game/tournament/FishInfoController.h"

#include "engine/core/GameObject.h"
#include "game/art/FishPicture.h"
#include "game/tournament/TournamentRules.h"
#include "game/ui/LangLabel.h"
#include "game/ui/UiKit.h"

void FishInfoController::SetFishInfo(const std::string& name, float weight) {
    LangLabel::Set(fishNameText.get(), name);
    if (fishWeightText) fishWeightText->setText(Lang::Decimal(TournamentRules::WeightText(weight)));
}

// The label keeps its last key after SetJournalNews hides the tag, so the tag's visibility is
// checked first; otherwise old news would be reported.
std::string FishInfoController::newsShown() const {
    return isNewsShown() ? LangLabel::KeyOf(newsText.get()) : std::string();
}

void FishInfoController::SetFishPicture(int fishId) {
    if (!fishImage) return;
    auto sprite = game::art::FishPicture::PictureSprite(fishId, kPictureWidth, kPictureHeight);
    fishImage->setSprite(sprite);
    // No picture for the species hides just the image's object; a later fish with one turns it on
    // again.
    fishImage->gameObject()->SetActive(sprite != nullptr);
}

void FishInfoController::SetExperience(int exp) {
    if (!expText) return;
    // Zero or a negative amount blanks the line, so the previous catch's experience does not stay.
    if (exp > 0)
        LangLabel::Set(expText.get(), "catch.exp", {Lang::Num("exp", exp)});
    else
        expText->setText("");
}

void FishInfoController::SetRare(bool isRare) {
    if (rareBadge) rareBadge->SetActive(isRare);
    if (captionText) {
        LangLabel::Set(captionText.get(), isRare ? kRareCaption : kCaption);
        captionText->setColor(isRare ? UiPalette::kGold : UiPalette::kMuted);
    }
}

void FishInfoController::SetJournalNews(bool newSpecies, bool newRecord) {
    const bool any = newSpecies || newRecord;
    // With both flags set the new species wins; with neither, the label keeps its old text behind
    // the hidden tag.
    if (any) LangLabel::Set(newsText.get(), newSpecies ? kNewSpecies : kNewRecord);
    if (newsTag) newsTag->SetActive(any);
}

void FishInfoController::SetJournalTap(bool enabled) {
    if (journalButton) {
        journalButton->setInteractable(enabled);
        // The card's background follows the button, so the pointer is not caught by a card that
        // leads nowhere.
        if (auto* back = journalButton->gameObject()->GetComponent<engine::Image>()) back->setRaycastTarget(enabled);
    }
    if (journalHint) journalHint->SetActive(enabled);
}

void FishInfoController::ShowInfo(float duration) {
    // The wait runs on the card's own object, which is inactive between showings, so the object is
    // activated before the wait starts.
    gameObject()->SetActive(true);
    // Each showing has its own routine; the first to end hides the card (and so stops the rest).
    StartRoutine(WaitToClose(duration));
}

// Overlapping showings close at the earliest end: 3 s from time 0 and 3 s from time 2 both end at
// 3.
engine::Routine FishInfoController::WaitToClose(float dur) {
    co_await engine::Wait(dur);
    gameObject()->SetActive(false);
}

FishInfoController* FishInfoController::Build(engine::GameObject* parent) {
    using P = UiKit::Place;
    // Right of the message window, clear of the fishing button below, in the gauge's place (the
    // gauge is gone once a fish is landed).
    engine::Image* card =
        UiKit::Panel("FishInfo", parent, P::At({1.f, 0.5f}, {-300.f, 115.f}, {480.f, 520.f}), UiPalette::kNavy, 36);
    card->setRaycastTarget(false);
    engine::GameObject* c = card->gameObject();
    engine::Text* caption =
        UiKit::Label("Caption", c, P::At({0.5f, 1.f}, {0.f, -40.f}, {440.f, 50.f}), kCaption, 32, UiPalette::kMuted);
    // The component sits on the card itself, so hiding its object hides everything built below.
    auto* info = c->AddComponent<FishInfoController>();
    info->captionText = caption;
    engine::RectTransform* picture =
        UiKit::Rect("FishPicture", c, {0.5f, 1.f}, {0.f, -150.f},
                    {static_cast<float>(kPictureWidth), static_cast<float>(kPictureHeight)});
    info->fishImage = picture->gameObject()->AddComponent<engine::Image>();
    info->fishImage->setRaycastTarget(false);
    picture->gameObject()->SetActive(false);
    info->fishNameText = UiKit::Label("FishNameText", c, P::At({0.5f, 0.5f}, {0.f, -15.f}, {440.f, 64.f}), "", 48);
    // The number ends where the unit begins, a space apart.
    info->fishWeightText = UiKit::Label("FishWeightText", c, P::At({0.5f, 0.f}, {-40.f, 170.f}, {260.f, 90.f}), "", 72,
                                        UiPalette::kOrange, engine::TextAnchor::MiddleRight);
    // The unit is a label of its own because SetFishInfo writes just the number.
    UiKit::Label("Unit", c, P::At({0.5f, 0.f}, {164.f, 162.f}, {120.f, 60.f}), "unit.lbs", 40, UiPalette::kMuted,
                 engine::TextAnchor::MiddleLeft);
    info->expText =
        UiKit::Label("ExpText", c, P::At({0.5f, 0.f}, {0.f, 96.f}, {440.f, 56.f}), "", 38, UiPalette::kGreen);
    // A rare fish's gold badge over the card's corner.
    engine::RectTransform* badge = UiKit::Rect("RareBadge", c, {1.f, 1.f}, {-20.f, -20.f}, {150.f, 64.f});
    UiKit::Rounded(badge, UiKit::kRadiusPill, UiPalette::kGold)->setRaycastTarget(false);
    UiKit::OneLine(UiKit::FillLabel(badge->gameObject(), "Text", "catch.rare_badge", 32, UiPalette::kDark));
    badge->gameObject()->SetActive(false);
    info->rareBadge = badge->gameObject();
    // The journal's news on the card's top edge, in the same pill.
    engine::RectTransform* news = UiKit::Rect("NewsTag", c, {0.5f, 1.f}, {0.f, 30.f}, {280.f, 60.f});
    UiKit::Rounded(news, UiKit::kRadiusPill, UiPalette::kTeal)->setRaycastTarget(false);
    info->newsText = UiKit::OneLine(UiKit::FillLabel(news->gameObject(), "Text", "", 32, UiPalette::kWhite));
    news->gameObject()->SetActive(false);
    info->newsTag = news->gameObject();
    // The whole card is the way into the journal; it takes the pointer only while that is open.
    info->journalButton = c->AddComponent<engine::Button>();
    info->journalButton->setTargetGraphic(card);
    // Button, background and hint all start as SetJournalTap(false) would leave them.
    info->journalButton->setInteractable(false);
    info->journalHint = UiKit::Label("JournalHint", c, P::At({0.5f, 0.f}, {0.f, 38.f}, {440.f, 40.f}), kJournalHint, 24,
                                     UiPalette::kMuted)
                            ->gameObject();
    info->journalHint->SetActive(false);
    c->SetActive(false);
    return info;
}
