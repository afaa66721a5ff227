/*
 * Builds the journal page once and refills it on each opening. Build lays out the page with one
 * row per species, keeps references to the parts that change, and leaves the page inactive.
 * Activating it runs OnEnable, which switches the cameras off and hands the profile's journal to
 * Refresh; OnDisable switches the same cameras on again. One number ties the data together: a
 * species id is the index of its row, of its journal entry and of its place in the list.
 */
#include "game/ui/FishJournalMenu.h"

#include "engine/core/Engine.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/art/FishPicture.h"
#include "game/core/DateTime.h"
#include "game/core/FishData.h"
#include "game/core/FishJournal.h"
#include "game/core/Lang.h"
#include "game/core/LocationsData.h"
#include "game/core/PlayerData.h"
#include "game/tournament/TournamentRules.h"
#include "game/ui/LangLabel.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiPalette.h"

using namespace engine;

namespace {

constexpr float kRowHeight = 150.f;
constexpr float kRowGap = 12.f;
constexpr int kPictureWidth = 240;
constexpr int kPictureHeight = 112;
// A species not landed yet shows its outline only, dark on the row.
constexpr Color kSilhouette = Color::FromBytes(10, 16, 28, 235);

// An index outside the list gives an empty text, which Refresh relies on to leave out the
// separator before the date.
std::string LocationName(int index) {
    const auto& all = LocationsData::entries();
    return index >= 0 && index < static_cast<int>(all.size())
               ? Lang::Get(LocationsData::NameKey(all[static_cast<std::size_t>(index)].name))
               : "";
}

std::string Joined(const std::vector<int>& locations) {
    std::string s;
    // The brackets matter: + binds tighter than ?:, so without them an empty s would add nothing
    // and no name would ever be written.
    for (int l : locations) s += (s.empty() ? "" : " \u00B7 ") + LocationName(l);
    return s;
}

// Anchor and pivot are both the left middle, so x is the label's left edge and y the offset of its
// centre from the row's middle, positive upwards.
Text* RowLabel(GameObject* row, const std::string& name, float x, float y, float width, float height, int size,
               const Color& color) {
    return UiKit::Label(UiKit::Rect(name, row, {0.f, 0.5f}, {x, y}, {width, height}, {0.f, 0.5f}), "", size, color,
                        TextAnchor::MiddleLeft);
}

FishJournalMenu::Row MakeRow(GameObject* content, int id) {
    // Rows hang from the content's top, one every 162 units (150 high plus a gap of 12): ids 0, 1
    // and 2 sit at 0, -162 and -324.
    RectTransform* rt =
        UiKit::Rect("Fish" + std::to_string(id), content, {0.5f, 1.f},
                    {0.f, -(kRowHeight + kRowGap) * static_cast<float>(id)}, {0.f, kRowHeight}, {0.5f, 1.f});
    // Stretched across the content, the row's width becomes relative: -16 leaves 8 units free on
    // each side, 1544 of the viewport's 1560. Both vertical anchors are at the top, so the height
    // stays an absolute 150.
    rt->setAnchors({0.f, 1.f}, {1.f, 1.f});
    rt->setSizeDelta({-16.f, kRowHeight});
    GameObject* row = rt->gameObject();
    // Kept out of raycasts, so a press on this panel falls to the viewport's image, whose object
    // carries the ScrollRect.
    UiKit::Rounded(row, UiKit::kRadiusSmall, UiPalette::kNavySolid)->setRaycastTarget(false);
    FishJournalMenu::Row r;
    r.picture = UiKit::Rect("Picture", row, {0.f, 0.5f}, {24.f, 0.f}, {kPictureWidth, kPictureHeight}, {0.f, 0.5f})
                    ->gameObject()
                    ->AddComponent<Image>();
    r.picture->setRaycastTarget(false);
    r.name = UiKit::OneLine(RowLabel(row, "Name", 290.f, 28.f, 440.f, 56.f, 40, UiPalette::kWhite));
    r.lives = RowLabel(row, "Lives", 290.f, -30.f, 440.f, 44.f, 30, UiPalette::kMuted);
    LangLabel::Set(RowLabel(row, "LandedCaption", 760.f, 40.f, 160.f, 34.f, 26, UiPalette::kMuted),
                   FishJournalMenu::kLandedCaption);
    r.count = RowLabel(row, "Landed", 760.f, -12.f, 160.f, 64.f, 48, UiPalette::kGold);
    LangLabel::Set(RowLabel(row, "HeaviestCaption", 940.f, 40.f, 360.f, 34.f, 26, UiPalette::kMuted),
                   FishJournalMenu::kHeaviestCaption);
    r.heaviest = RowLabel(row, "Heaviest", 940.f, -2.f, 360.f, 50.f, 38, UiPalette::kOrange);
    r.heaviestWhere = RowLabel(row, "Where", 940.f, -44.f, 400.f, 36.f, 28, UiPalette::kMuted);
    RectTransform* badge = UiKit::Rect("RareBadge", row, {1.f, 0.5f}, {-30.f, 0.f}, {150.f, 60.f}, {1.f, 0.5f});
    UiKit::Rounded(badge, UiKit::kRadiusPill, UiPalette::kGold)->setRaycastTarget(false);
    UiKit::OneLine(UiKit::FillLabel(badge->gameObject(), "Text", FishJournalMenu::kRare, 30, UiPalette::kDark));
    badge->gameObject()->SetActive(false);
    r.rareBadge = badge->gameObject();
    return r;
}

}  // namespace

// Refresh writes the same key and arguments to the summary label itself, so a change to either has
// to be made in both.
std::string FishJournalMenu::SummaryText(int landed, int all) {
    return Lang::Get("journal.summary", {Lang::Num("landed", landed), Lang::Num("count", all)});
}

// The stored day gets a midnight time for the parser. Month 1 becomes the key "month.1", without a
// leading zero. Text that does not parse comes back unchanged.
std::string FishJournalMenu::DateText(const std::string& day) {
    const auto d = Velk::Utils::DateTime::Parse(day + " 00:00:00");
    if (!d) return day;
    return Lang::Get("date.day_month_year",
                     {Lang::Num("day", d->day()), Lang::Key("month", "month." + std::to_string(d->month())),
                      Lang::Raw("year", std::to_string(d->year()))});
}

void FishJournalMenu::OnEnable() {
    const std::vector<Camera*> on = Camera::allCameras();
    for (Camera* cam : on)
        if (cam && cam->enabled()) {
            // Only cameras found on are remembered, so one that was already off stays off after
            // closing. The loop runs over its own copy of the list, which switching cameras cannot
            // disturb.
            cam->setEnabled(false);
            hiddenCameras_.emplace_back(cam);
        }
    if (const PlayerData* p = PlayerData::instance.get()) Refresh(p->journal);
}

void FishJournalMenu::OnDisable() {
    for (const Ref<Camera>& cam : hiddenCameras_)
        if (cam) cam->setEnabled(true);
    // Emptied so that the next closing restores only what the next opening switched off.
    hiddenCameras_.clear();
}

// Reads journal.entries by row index without a range check, so the journal must hold an entry for
// each row.
void FishJournalMenu::Refresh(const FishJournal& journal) {
    const FishData* catalogue = FishData::instance.get();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int id = static_cast<int>(i);
        Row& r = rows[i];
        const bool landed = journal.Landed(id);
        const FishJournal::Entry& e = journal.entries[i];
        if (r.picture) {
            // The pictures are cached per species: the first opening paints them, later ones reuse.
            if (!r.picture->sprite())
                r.picture->setSprite(game::art::FishPicture::PictureSprite(id, kPictureWidth, kPictureHeight));
            // showsInColour tests for exactly this white; another tint for landed species would
            // make it answer false.
            r.picture->setColor(landed ? Color::white() : kSilhouette);
        }
        // Without a catalogue, or past its end, the label keeps the text it had.
        if (r.name && catalogue && i < catalogue->Fishes.size()) LangLabel::Set(r.name.get(), FishData::NameKey(id));
        if (r.lives) {
            const std::string where = Joined(FishJournal::LocationsOf(id));
            LangLabel::Set(r.lives.get(), where.empty() ? kNowhere : kLivesAt, {Lang::Raw("places", where)});
        }
        if (r.count) {
            r.count->setText(std::to_string(e.count));
            r.count->setColor(landed ? UiPalette::kGold : UiPalette::kMuted);
        }
        // WeightText shortens the figure first (12.3456 to 12.3), then Lang::Decimal takes that
        // text for the label.
        if (r.heaviest)
            LangLabel::Set(r.heaviest.get(), landed ? "unit.weight_lbs" : kNotLanded,
                           {Lang::Raw("weight", Lang::Decimal(TournamentRules::WeightText(e.heaviest)))});
        if (r.heaviest) r.heaviest->setColor(landed ? UiPalette::kOrange : UiPalette::kMuted);
        if (r.heaviestWhere) {
            // Place and date are each optional, and the separator appears only when both have
            // text.
            std::string where = LocationName(e.heaviestLocation);
            const std::string day = DateText(e.heaviestDate);
            if (!day.empty()) where += (where.empty() ? "" : " \u00B7 ") + day;
            r.heaviestWhere->setText(landed ? where : "");
        }
        if (r.rareBadge) r.rareBadge->SetActive(landed && e.rareLanded);
    }
    LangLabel::Set(summaryText.get(), "journal.summary",
                   {Lang::Num("landed", journal.SpeciesLanded()), Lang::Num("count", FishJournal::kSpeciesCount)});
}

// Also false before the first Refresh, when the row's picture has no sprite yet.
bool FishJournalMenu::showsInColour(int fishId) const {
    if (fishId < 0 || fishId >= static_cast<int>(rows.size())) return false;
    const Row& r = rows[static_cast<std::size_t>(fishId)];
    return r.picture && r.picture->sprite() && r.picture->color() == Color::white();
}

FishJournalMenu* FishJournalMenu::Build(GameObject* parent) {
    // One opaque page over the whole screen, its rows straight on it: what lies behind is not
    // drawn while it is open, and no card or shade is blended over it.
    GameObject* screen = UiKit::FullScreen("FishJournal", parent, UiPalette::kNavyOpaque);
    GameObject* card = UiKit::Rect("Card", screen, Vector2(0.5f), Vector2(0.f), {1640.f, 920.f})->gameObject();
    UiKit::Label(UiKit::Rect("Title", card, {0.5f, 1.f}, {0.f, -70.f}, {1520.f, 90.f}), kTitle, 60, UiPalette::kWhite);
    auto* view = screen->AddComponent<FishJournalMenu>();
    view->summaryText = UiKit::Label(UiKit::Rect("Summary", card, {0.5f, 1.f}, {0.f, -138.f}, {1200.f, 50.f}), "", 34,
                                     UiPalette::kMuted);
    view->closeButton =
        UiKit::CardButton("Close", card, {1.f, 1.f}, {-70.f, -70.f}, {100.f, 100.f}, UiPalette::kRed, "X", 48, false);

    // The viewport clips the rows and takes the drags that scroll them.
    RectTransform* viewport = UiKit::Rect("List", card, {0.5f, 0.f}, {0.f, -20.f}, {1560.f, 770.f}, {0.5f, 0.f});
    // The mask takes its shape from this image, so it has to be on the same object.
    viewport->gameObject()->AddComponent<Image>();
    // Its shape clips the rows; the page shows through it.
    viewport->gameObject()->AddComponent<Mask>()->setShowMaskGraphic(false);
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    RectTransform* content =
        UiKit::Rect("Rows", viewport->gameObject(), {0.5f, 1.f}, {0.f, -8.f}, {0.f, 0.f}, {0.5f, 1.f});
    content->setAnchors({0.f, 1.f}, {1.f, 1.f});
    // Room for each row with its gap, plus 8 units: ten species would need 1628. ScrollRect takes
    // its scrolling range from this height, so it must grow with the row pitch.
    content->setSizeDelta({0.f, (kRowHeight + kRowGap) * FishJournal::kSpeciesCount + 8.f});
    scroll->setContent(content);
    // Pushed in id order, which is what makes rows[id] the row of that species.
    for (int id = 0; id < FishJournal::kSpeciesCount; ++id) view->rows.push_back(MakeRow(content->gameObject(), id));
    screen->SetActive(false);
    return view;
}
