// TextModif: rewrites the text label on its object when the object is created — to capitals with
// Upper, untouched with None — so a layout can type its labels in any case.
#pragma once

#include <string>

#include "engine/core/Component.h"

enum class TextModifType { None = 0, Upper = 1 };

class TextModif : public engine::Component {
public:
    TextModifType modif = TextModifType::None;

    // Capitals of the ASCII letters; other characters (and every byte of a multi-byte letter) stay.
    static std::string ToUpper(std::string s);

    void Awake() override;
};
