#include "UiFixture.h"
#include "engine/ui/FocusNavigator.h"

namespace {

using namespace uitest;

// A screen of four buttons in two rows and a window that can cover the right column.
class FocusNavigatorTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (int i = 0; i < 4; ++i) {
            const Vector2 at{i % 2 == 0 ? -300.f : 300.f, i < 2 ? 200.f : -200.f};
            RectTransform* rt = rect("B" + std::to_string(i), canvasGo, {0.5f, 0.5f}, at, {300.f, 150.f});
            rt->gameObject()->AddComponent<Image>();
            buttons[i] = rt->gameObject()->AddComponent<Button>();
            buttons[i]->onClick.AddListener([this, i] { clicked.push_back(i); });
        }
        RectTransform* cover = rect("Window", canvasGo, {0.5f, 0.5f}, {300.f, 0.f}, {500.f, 800.f});
        cover->gameObject()->AddComponent<Image>();
        window = cover->gameObject();
        window->SetActive(false);
        nav = canvasGo->AddComponent<FocusNavigator>();
        Application::Frame(1.f / 60.f);
    }
    void Key(KeyCode k) {
        pointer.KeyPress(Time::unscaledTime() + 0.001, k, 0.02);
        for (int i = 0; i < 3; ++i) Application::Frame(1.f / 60.f);
    }
    int Focused() const {
        for (int i = 0; i < 4; ++i)
            if (nav->focused() == buttons[i]) return i;
        return -1;
    }

    Button* buttons[4] = {};
    GameObject* window = nullptr;
    FocusNavigator* nav = nullptr;
    std::vector<int> clicked;
};

TEST_F(FocusNavigatorTest, ArrowsMoveTheRingInScreenOrderAndReturnPresses) {
    EXPECT_FALSE(nav->ringShown()) << "no ring before a key is used";
    struct Step {
        KeyCode key;
        int focused;
    };
    // The first press lands on the first button in reading order (top left); then by direction.
    const Step steps[] = {{KeyCode::DownArrow, 0}, {KeyCode::RightArrow, 1}, {KeyCode::DownArrow, 3},
                          {KeyCode::LeftArrow, 2}, {KeyCode::LeftArrow, 2},  {KeyCode::UpArrow, 0}};
    for (const Step& s : steps) {
        Key(s.key);
        EXPECT_EQ(Focused(), s.focused) << KeyName(s.key);
        EXPECT_TRUE(nav->ringShown());
    }
    int heard = 0;  // the shared click a game plays its sound on
    const EventToken token = Button::clicked.Add([&](Button&) { ++heard; });
    Key(KeyCode::Return);
    Key(KeyCode::Space);
    EXPECT_EQ(clicked, (std::vector<int>{0, 0}));
    EXPECT_EQ(heard, 2);
    Button::clicked.Remove(token);
}

// A screen's main action takes the first press while it can be reached; under a window the first
// press falls back to reading order.
TEST_F(FocusNavigatorTest, TheFirstPressGoesToTheMainActionWhenItCanBeReached) {
    nav->preferred = {buttons[3], buttons[2]};
    Key(KeyCode::UpArrow);
    EXPECT_EQ(Focused(), 3);
    pointer.Move(Time::unscaledTime() + 0.001, {10.f, 10.f});
    Application::Frame(1.f / 60.f);
    window->SetActive(true);  // over the right column: the main action is out of reach
    Key(KeyCode::UpArrow);
    EXPECT_EQ(Focused(), 2) << "the next preferred one";
    nav->preferred = {buttons[3]};
    buttons[2]->gameObject()->SetActive(false);
    pointer.Move(Time::unscaledTime() + 0.001, {20.f, 20.f});
    Application::Frame(1.f / 60.f);
    Key(KeyCode::UpArrow);
    EXPECT_EQ(Focused(), 0) << "reading order";
}

// Two wide buttons side by side and a small one just under the first, reaching under the gap (the
// menu's modes over its shop button): across goes to the one beside, down to the small one.
TEST_F(FocusNavigatorTest, AButtonInLineBeatsANearerOneOffTheLine) {
    for (Button* b : buttons) b->gameObject()->SetActive(false);
    Button* made[3] = {};
    const struct {
        Vector2 at, size;
    } layout[] = {
        {{-320.f, 100.f}, {600.f, 220.f}}, {{320.f, 100.f}, {600.f, 220.f}}, {{-190.f, -120.f}, {400.f, 120.f}}};
    for (int i = 0; i < 3; ++i) {
        RectTransform* rt = rect("W" + std::to_string(i), canvasGo, {0.5f, 0.5f}, layout[i].at, layout[i].size);
        rt->gameObject()->AddComponent<Image>();
        made[i] = rt->gameObject()->AddComponent<Button>();
    }
    Application::Frame(1.f / 60.f);
    const std::vector<Button*> all(made, made + 3);
    EXPECT_EQ(FocusNavigator::Nearest(made[0], {1.f, 0.f}, all), made[1]);
    EXPECT_EQ(FocusNavigator::Nearest(made[0], {0.f, -1.f}, all), made[2]);
    EXPECT_EQ(FocusNavigator::Nearest(made[2], {0.f, 1.f}, all), made[0]);
}

TEST_F(FocusNavigatorTest, ButtonsUnderAWindowAreSkippedAndThePointerHidesTheRing) {
    window->SetActive(true);
    Key(KeyCode::DownArrow);
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), 0) << "the right column is under the window";
    pointer.Move(Time::unscaledTime() + 0.001, {10.f, 10.f});
    Application::Frame(1.f / 60.f);
    Application::Frame(1.f / 60.f);
    EXPECT_FALSE(nav->ringShown());
    Key(KeyCode::Return);
    EXPECT_TRUE(clicked.empty()) << "Return does nothing while the ring is away";
}

TEST_F(FocusNavigatorTest, AScopedNavigatorWorksOnlyWhileItsWindowIsOpen) {
    RectTransform* inside = rect("Ok", window, {0.5f, 0.5f}, {0.f, 0.f}, {200.f, 100.f});
    inside->gameObject()->AddComponent<Image>();
    Button* ok = inside->gameObject()->AddComponent<Button>();
    nav->scopes = {window};
    Key(KeyCode::DownArrow);
    EXPECT_EQ(nav->focused(), nullptr) << "the window is closed: the keys belong to the game";
    window->SetActive(true);
    Key(KeyCode::DownArrow);
    EXPECT_EQ(nav->focused(), ok);
}

}  // namespace
