// FishInfoController: the catch card — after a fish is landed it shows the species' name and the
// weight for a few seconds of game time (a pause keeps it up). The card is the component's own
// object, hidden except while it shows.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class FishInfoController : public engine::Component {
public:
    engine::Ref<engine::Text> fishNameText;
    engine::Ref<engine::Text> fishWeightText;
    // The species' picture and the experience the catch brought.
    engine::Ref<engine::Image> fishImage;
    engine::Ref<engine::Text> expText;
    // The picture's size in pixels, drawn one pixel to a canvas unit.
    static constexpr int kPictureWidth = 300;
    static constexpr int kPictureHeight = 140;

    // The name as it is, the weight as the leaderboard writes it (no unit).
    void SetFishInfo(const std::string& name, float weight);
    // The picture of fish `fishId` and "+N XP" (nothing shown for 0).
    void SetFishPicture(int fishId);
    void SetExperience(int exp);
    // Marks the catch as a rare fish (a gold badge and caption), or clears the mark.
    void SetRare(bool isRare);
    bool isRareShown() const { return rareBadge && rareBadge->activeSelf(); }

    // The journal's news of this catch, in a tag over the card's top left corner: the species'
    // first catch, or a catch heavier than any of its species before (never both).
    static constexpr const char* kNewSpecies = "catch.new_species";
    static constexpr const char* kNewRecord = "catch.new_record";
    void SetJournalNews(bool newSpecies, bool newRecord);
    bool isNewsShown() const { return newsTag && newsTag->activeSelf(); }
    // The key of the news the card shows (kNewSpecies, kNewRecord), or "".
    std::string newsShown() const;
    engine::Ref<engine::GameObject> newsTag;
    engine::Ref<engine::Text> newsText;
    // Where the card leads when tapped (free fishing only: a tournament's clock is running), and
    // the line at its foot that says so; empty: the card is not a button.
    engine::Ref<engine::Button> journalButton;
    engine::Ref<engine::GameObject> journalHint;
    static constexpr const char* kJournalHint = "catch.journal_hint";
    // Makes the card a way into the journal, or not.
    void SetJournalTap(bool enabled);

    engine::Ref<engine::GameObject> rareBadge;
    engine::Ref<engine::Text> captionText;
    static constexpr const char* kCaption = "catch.caption";
    static constexpr const char* kRareCaption = "catch.rare_caption";
    // Shows the card and hides it `duration` seconds of game time later.
    void ShowInfo(float duration);
    engine::Routine WaitToClose(float dur);

    // The card's template: a hidden rounded card at the right of `parent` with a "catch.caption" caption,
    // the name and the weight with its unit line.
    static FishInfoController* Build(engine::GameObject* parent);
};
