// game::art::MenuArt: the game's painted pictures — a postcard of each location in the colours of
// its scenery and the padlock laid over what is not open yet (each painted once per program and
// shared by every menu built after), and the program's icon for the desktop.
#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/core/LocationInfo.h"

namespace game::art {

class MenuArt {
public:
    // What a location's postcard is painted from: the colours of its own scenery.
    struct PostcardColours {
        engine::Color skyTop = engine::Color::FromBytes(74, 144, 226);
        engine::Color skyHorizon = engine::Color::FromBytes(190, 226, 246);
        engine::Color waterDeep = engine::Color::FromBytes(22, 104, 150);
        engine::Color waterShallow = engine::Color::FromBytes(80, 190, 210);
        engine::Color shore = engine::Color::FromBytes(107, 142, 58);
        bool operator==(const PostcardColours&) const = default;
    };
    // The scenery's sky, water and shore colours; what it lacks keeps the defaults above.
    static PostcardColours PostcardColoursOf(const LocationInfo& scenery);

    // A postcard of location `index` (which also sets where its hills and sun fall): its sky, a line
    // of hills in its shore colour and its water, with rounded corners.
    static std::shared_ptr<engine::Sprite> Postcard(int index, const PostcardColours& colours);
    // A white padlock on transparent ground, tinted by the Image that shows it.
    static std::shared_ptr<engine::Sprite> LockSprite();
    // The program's icon, `size` pixels square: a bobber riding the ripples of a lake under a
    // summer sky, on a rounded tile.
    static std::shared_ptr<engine::Texture> Icon(int size);
};

}  // namespace game::art
