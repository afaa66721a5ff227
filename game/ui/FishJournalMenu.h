// FishJournalMenu: the fish journal screen — one row per species of the catalogue, in catalogue
// order: its picture (in colour once landed, a dark silhouette before), its name, the locations
// whose water offers it, how many were landed, the heaviest with its place and date, and a badge
// once a rare one was landed. Drawn afresh from the profile's journal each time it is shown, as a
// page over the whole screen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class FishJournal;

class FishJournalMenu : public engine::Behaviour {
public:
    // The screen's own words, in one place.
    static constexpr const char* kTitle = "journal.title";
    static constexpr const char* kLandedCaption = "journal.landed";
    static constexpr const char* kHeaviestCaption = "journal.heaviest";
    static constexpr const char* kNotLanded = "journal.not_landed";
    static constexpr const char* kNowhere = "journal.nowhere";
    static constexpr const char* kLivesAt = "journal.lives_at";  // {places}
    static constexpr const char* kRare = "journal.rare";
    // "<landed> OF <all> SPECIES LANDED"
    static std::string SummaryText(int landed, int all);
    // "yyyy-MM-dd" as a player reads it: "3 Jan 2027" (the text as it is when it is no date).
    static std::string DateText(const std::string& day);

    struct Row {
        engine::Ref<engine::Image> picture;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> lives;
        engine::Ref<engine::Text> count;
        engine::Ref<engine::Text> heaviest;
        engine::Ref<engine::Text> heaviestWhere;
        engine::Ref<engine::GameObject> rareBadge;
    };
    std::vector<Row> rows;  // row i is fish i
    engine::Ref<engine::Text> summaryText;
    engine::Ref<engine::Button> closeButton;

private:
    std::vector<engine::Ref<engine::Camera>> hiddenCameras_;

public:
    // Fills every row from `journal`.
    void Refresh(const FishJournal& journal);
    // Whether row `fishId` shows the species in colour (landed) rather than as a silhouette.
    bool showsInColour(int fishId) const;

    // The page covers the whole screen: while it is open nothing behind it is drawn (the cameras
    // it found on are off, and on again when it closes), so it costs about what a menu frame does.
    void OnEnable() override;
    void OnDisable() override;

    // The screen's template: a hidden full-screen window under `parent` with the journal's card,
    // its rows in a list that scrolls, and the close button (bound by the caller).
    static FishJournalMenu* Build(engine::GameObject* parent);
};
