/*
 * Tracks enabled labels as raw, unowned pointers, so OnDisable must run before a label is
 * destroyed or all() dangles.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<TextMesh*>& registry() {
    static std::vector<TextMesh*> r;
    return r;
}
}  // namespace

void TextMesh::OnEnable() {
    registry().push_back(this);
}
void TextMesh::OnDisable() {
    std::erase(registry(), this);
}
const std::vector<TextMesh*>& TextMesh::all() {
    return registry();
}

}  // namespace engine
