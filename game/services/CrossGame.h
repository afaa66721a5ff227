// CrossGame: one game of the cross-promotion list — its banner picture, its bundle identifier and
// its identifier in the other platform's store.
#pragma once

#include <string>
#include <utility>

struct CrossGame {
    std::string img;     // address of the banner picture
    std::string bundle;  // bundle identifier of the promoted game
    std::string iosId;   // empty when the line has no third field

    CrossGame(std::string _img, std::string _bundle, std::string _iosId = "")
        : img(std::move(_img)), bundle(std::move(_bundle)), iosId(std::move(_iosId)) {}

    // The game's page in the store app.
    std::string GetUrl() const { return "market://details?id=" + bundle; }

    bool operator==(const CrossGame&) const = default;
};
