// Fish: one species of the catalogue, with its weight and length ranges and its model template;
// its index in the catalogue is the fish id.
#pragma once

#include <string>
#include <utility>

#include "engine/core/SceneManager.h"

class Fish {
public:
    std::string name;
    float minWeight = 0.f;  // pounds
    float maxWeight = 0.f;
    float minLength = 0.f;
    float maxLength = 0.f;
    engine::Template modelTemplate;  // empty when the scene supplied no model for the species

    Fish(std::string name_, float minWeight_, float maxWeight_, float minLength_, float maxLength_,
         engine::Template modelTemplate_)
        : name(std::move(name_)),
          minWeight(minWeight_),
          maxWeight(maxWeight_),
          minLength(minLength_),
          maxLength(maxLength_),
          modelTemplate(std::move(modelTemplate_)) {}
};
