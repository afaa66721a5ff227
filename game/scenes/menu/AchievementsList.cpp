#include "game/scenes/menu/AchievementsList.h"

#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/achievements/GUIAchievementEntry.h"
#include "game/achievements/GUIAchievementsMenu.h"
#include "game/ui/LangLabel.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiPalette.h"

using namespace engine;

namespace {

constexpr float kRowInset = 8.f;  // between the row and the viewport's sides
// Leaves 8 units free in each row's slot, which shows as the gap between neighbouring rows.
constexpr float kRowBody = GUIAchievementsMenu::kRowHeight - 8.f;

Text* RowLabel(GameObject* row, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size, Vector2 pivot,
               int fontSize, TextAnchor align) {
    return UiKit::Label(UiKit::Rect(name, row, anchor, pos, size, pivot), "", fontSize, UiPalette::kWhite, align);
}

// One row: the whole row is the claim button; its colours come from the entry's state.
GameObject* MakeRow(GameObject* parent) {
    RectTransform* rt = UiKit::Rect("Achievement", parent, {0.5f, 1.f}, {0.f, 0.f}, {0.f, kRowBody}, {0.5f, 1.f});
    rt->setAnchors({0.f, 1.f}, {1.f, 1.f});
    rt->setSizeDelta({-2.f * kRowInset, kRowBody});
    GameObject* row = rt->gameObject();
    auto* entry = row->AddComponent<GUIAchievementEntry>();
    entry->colorTextCompletedAchievement = UiPalette::kInk;
    entry->colorOpenedAchievement = UiPalette::kGold;
    entry->colorCompletedAchievement = UiPalette::kGreen;
    entry->colorClosedAchievement = UiPalette::kNavySolid;

    Image* back = UiKit::Rounded(row, UiKit::kRadiusSmall, UiPalette::kNavySolid);
    Button* button = row->AddComponent<Button>();
    ColorBlock tints = UiKit::Tints();
    // A row with nothing to claim keeps its own colour.
    tints.disabledColor = Color::white();
    button->setColors(tints);
    button->setTargetGraphic(back);

    Image* icon =
        UiKit::Rect("Medal", row, {0.f, 0.5f}, {44.f, 0.f}, {62.f, 62.f})->gameObject()->AddComponent<Image>();
    icon->setRaycastTarget(false);
    entry->achievementText = RowLabel(row, "Text", {0.f, 0.5f}, {90.f, 0.f}, {580.f, kRowBody - 10.f}, {0.f, 0.5f}, 32,
                                      TextAnchor::MiddleLeft);
    // A text too long for one line at full size shrinks until its two lines fit the row, rather
    // than losing its second line.
    entry->achievementText->setResizeTextForBestFit(true);
    entry->achievementText->setResizeTextMinSize(20);
    entry->achievementText->setResizeTextMaxSize(32);
    // Under the text on a claimable row: the row is the button, and this says so.
    entry->claimHint = RowLabel(row, "Claim", {0.f, 0.5f}, {90.f, 0.f}, {580.f, kRowBody - 8.f}, {0.f, 0.5f}, 24,
                                TextAnchor::LowerLeft);
    LangLabel::Set(entry->claimHint.get(), "hall.tap_to_claim");
    entry->claimHint->setColor(UiPalette::kInk);
    entry->claimHint->gameObject()->SetActive(false);
    entry->achievementCountText =
        RowLabel(row, "Count", {1.f, 0.5f}, {-200.f, 0.f}, {150.f, kRowBody}, {1.f, 0.5f}, 32, TextAnchor::MiddleRight);
    // Dark on the claimable row's gold, with a gold sign.
    RectTransform* coin = UiKit::Rect("Coin", row, {1.f, 0.5f}, {-160.f, 0.f}, {44.f, 44.f});
    Image* coinImage = UiKit::Circle(coin, UiPalette::kInk);
    coinImage->setRaycastTarget(false);
    UiKit::FillLabel(coin->gameObject(), "Sign", "$", 28, UiPalette::kGold);
    entry->goldText =
        RowLabel(row, "Reward", {1.f, 0.5f}, {-20.f, 0.f}, {110.f, kRowBody}, {1.f, 0.5f}, 34, TextAnchor::MiddleRight);

    entry->goldImage = coinImage;
    entry->backImage = back;
    entry->achievementButton = button;
    entry->iconImage = icon;
    return row;
}

}  // namespace

GUIAchievementsMenu* BuildAchievementsList(GameObject* area) {
    // The viewport clips the rows and takes the drags that scroll them.
    RectTransform* viewport = UiKit::Fill("List", area);
    // The mask clips to the image on its own object, so this image is needed for clipping as well
    // as for the pale background.
    Image* clip = viewport->gameObject()->AddComponent<Image>();
    clip->setColor(Color::FromBytes(236, 241, 248));
    viewport->gameObject()->AddComponent<Mask>();
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();

    // Anchored along the viewport's top; the list sets its height, 80 units a row.
    RectTransform* content =
        UiKit::Rect("Rows", viewport->gameObject(), {0.5f, 1.f}, {0.f, 0.f}, {0.f, 0.f}, {0.5f, 1.f});
    // Stretched across the top with zero offsets, the container starts at full width and no
    // height. Its pivot is at the top, so it grows downwards as its height is set.
    content->setAnchors({0.f, 1.f}, {1.f, 1.f});
    content->setOffsetMax({0.f, 0.f});
    content->setOffsetMin({0.f, 0.f});
    scroll->setContent(content);
    scroll->horizontal = false;

    // The component sits on `area` and not on the viewport, so hiding the viewport below does not
    // switch it off.
    auto* list = area->AddComponent<GUIAchievementsMenu>();
    list->achievementsMenu = viewport->gameObject();
    list->achievementsContainer = content;
    // The template outlives this function, so it holds a Ref; if the container is gone, MakeRow is
    // given a null parent.
    const Ref<RectTransform> parent(content);
    list->achievementEntryTemplate = [parent] { return MakeRow(parent ? parent->gameObject() : nullptr); };
    viewport->gameObject()->SetActive(false);
    return list;
}
