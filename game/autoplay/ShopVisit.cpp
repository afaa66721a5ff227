/*
 * Walks the gear shop as a state machine that makes its next move on each Step call, going by what
 * the screen shows at that moment. On each page it taps the tab, scans forward to the last item
 * while noting the prices, picks a target from the list, walks back to it, and taps the buy button
 * until the item is marked as in use. After the last page it taps Home, and the visit counts as
 * done once the shop is seen to be gone.
 */
#include "game/autoplay/ShopVisit.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/autoplay/LadderShopping.h"
#include "game/ui/LangLabel.h"

namespace {

const char* const kShop = "Menu/Shop";
const char* const kName = "Menu/Shop/Item/Name";
const char* const kCost = "Menu/Shop/Item/Price/Cost";
const char* const kBuy = "Menu/Shop/Item/Buy";
const char* const kNext = "Menu/Shop/Next";
const char* const kPrevious = "Menu/Shop/Previous";
const char* const kMoney = "Menu/Shop/Band/Money/MoneyText";
constexpr int kMaxTapsPerPage = 60;

std::string TextAt(const std::string& path) {
    if (engine::RectTransform* rt = engine::UI::Find(path))
        if (auto* t = rt->gameObject()->GetComponent<engine::Text>()) return LangLabel::English(t);
    return {};
}

std::string KeyAt(const std::string& path) {
    if (engine::RectTransform* rt = engine::UI::Find(path))
        return LangLabel::KeyOf(rt->gameObject()->GetComponent<engine::Text>());
    return {};
}

// True when the button is on screen and accepts taps. The scan relies on this to tell the last
// item, where Next is no longer live.
bool Live(const std::string& path) {
    if (!engine::UI::FindRect(path)) return false;
    engine::RectTransform* rt = engine::UI::Find(path);
    const auto* b = rt ? rt->gameObject()->GetComponent<engine::Button>() : nullptr;
    return b && b->IsInteractable();
}

// A price as the screen writes it, or -1 for a caption.
int Price(const std::string& s) {
    // "250" gives 250, while "CHOOSE" or an empty text gives -1. When choosing a target, -1 counts
    // as an item already owned.
    if (s.empty()) return -1;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    return std::stoi(s);
}

}  // namespace

void ShopVisit::Finish(const std::string& why) {
    done_ = true;
    note_ = why;
}

bool ShopVisit::Step(const Tap& tap, AttemptLog& log) {
    static const Page kPages[] = {{0, "rod"}, {3, "line"}, {5, "hook"}};
    if (done_) return false;
    const bool inShop = engine::UI::FindRect(kShop).has_value();
    // opened_ tells the two cases of a hidden shop apart: not entered yet, or left again.
    if (!inShop) {
        if (opened_) {  // home again
            done_ = true;
            return false;
        }
        if (!tap("Menu/Main/Shop")) return false;  // not on the main screen yet
        opened_ = true;
        return true;
    }
    if (!engine::UI::FindRect(kName)) {
        // Not the showroom: a shop laid out as cards is left as it is.
        tap("Menu/Shop/Band/Home");
        Finish("the gear shop is not the showroom");
        return true;
    }
    if (page_ >= std::size(kPages)) {
        tap("Menu/Shop/Band/Home");
        return true;
    }
    const Page& page = kPages[page_];
    // Clears what belongs to one page. rod_ is kept, as the line and hook pages need it for the
    // ladder.
    const auto nextPage = [&] {
        ++page_;
        tabTapped_ = scanned_ = bought_ = false;
        index_ = 0;
        target_ = -1;
        taps_ = 0;
        costs_.clear();
        costKeys_.clear();
        names_.clear();
    };
    if (++taps_ > kMaxTapsPerPage) {
        nextPage();
        return true;
    }
    if (!tabTapped_) {
        tap("Menu/Shop/Tab" + std::to_string(page.tab));
        tabTapped_ = true;
        return true;
    }
    if (!scanned_) {
        costs_.push_back(TextAt(kCost));
        costKeys_.push_back(KeyAt(kCost));
        names_.push_back(TextAt(kName));
        if (Live(kNext)) {
            tap(kNext);
            ++index_;
            return true;
        }
        // No return here: the call that reads the last item also picks the target and makes the
        // first move towards it.
        scanned_ = true;
        const int money = Price(TextAt(kMoney));
        if (ladder) {
            // From the item in use, the first step up that is owned or affordable; prices rise
            // with the index, so it is the cheapest. None: the item in use stays.
            int chosen = 0;
            for (std::size_t i = 0; i < costs_.size(); ++i)
                if (costKeys_[i] == "shop.choosed") chosen = static_cast<int>(i);
            const auto kind = page_ == 0   ? LadderShopping::Kind::Rod
                              : page_ == 1 ? LadderShopping::Kind::Line
                                           : LadderShopping::Kind::Hook;
            target_ = chosen;
            for (int i = chosen + 1; i < static_cast<int>(costs_.size()); ++i) {
                if (!LadderShopping::Better(kind, chosen, i, location, rod_)) continue;
                const int price = Price(costs_[static_cast<std::size_t>(i)]);
                // The search ends at the first step up even when it is too dear: with 300 in hand
                // and that step at 500, the target stays the item in use.
                if (price < 0 || price <= money) target_ = i;
                break;
            }
            if (page_ == 0) rod_ = target_;
        } else {
            // From the top index down, so with 500 in hand and prices of 100, 400 and 900 at
            // indexes 1 to 3, the target is 2. Unreadable money is -1, which leaves only items
            // with a caption.
            for (int i = static_cast<int>(costs_.size()) - 1; i >= 0 && target_ < 0; --i) {
                const int price = Price(costs_[static_cast<std::size_t>(i)]);
                if (price < 0 || price <= money) target_ = i;
            }
            if (target_ < 0) target_ = 0;
        }
    }
    // The scan ended on the last item, so the target is never ahead: from index 4 to target 2
    // takes two taps.
    if (index_ > target_) {
        tap(kPrevious);
        --index_;
        return true;
    }
    const std::string cost = TextAt(kCost);
    if (KeyAt(kCost) == "shop.choosed") {
        nextPage();
        return true;
    }
    if (!Live(kBuy)) {  // the money did not stretch after all
        nextPage();
        return true;
    }
    // Logged before the tap, while the label still shows the price. bought_ prevents a second
    // entry if the price is still there on the next call.
    if (const int price = Price(cost); price >= 0 && !bought_) {
        log.Bought({page.kind, index_, TextAt(kName), price});
        bought_ = true;
    }
    tap(kBuy);
    return true;
}
