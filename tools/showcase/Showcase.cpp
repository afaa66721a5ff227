/*
 * Registers two scenes by name: "showcase", a seaside view made of generated meshes, and "floor",
 * whose builder adds nothing. buildShowcase sets up sky, camera and sun, then the materials, and
 * then places water, islands, jetty, boat, fish and the rest, mostly through meshObject. The shape
 * helpers depend on their arguments alone, so each load gives the same geometry. Some numbers are
 * tied together across functions: the trees reuse the near island's measurements, and the water
 * grid is graded around the camera's position.
 */
#include "tools/showcase/Showcase.h"

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "tools/showcase/ShowcaseDirector.h"

namespace tools {

using namespace engine;

namespace {

// The mesh comes by value and moves into an object of its own, so passing a named mesh, as the
// rocks and clouds do, copies it. The material is shared: changing it later changes each object
// that uses it.
GameObject* meshObject(const std::string& name, Mesh mesh, const std::shared_ptr<Material>& mat, const Vector3& pos,
                       const Vector3& euler = Vec3::zero, const Vector3& scale = Vec3::one) {
    GameObject* go = GameObject::Create(name);
    go->transform()->setPosition(pos);
    go->transform()->setEulerAngles(euler);
    go->transform()->setLocalScale(scale);
    go->AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), mat);
    return go;
}

// A smooth pseudo-random bump field, so the hills are the same every run.
float bumps(float x, float z) {
    // The result stays within 0.85 of zero, the sum of the two amplitudes 0.6 and 0.25.
    return std::sin(x * 0.37f + 1.3f) * std::cos(z * 0.41f - 0.7f) * 0.6f + std::sin(x * 0.9f + z * 0.7f) * 0.25f;
}

// A bell-shaped hill whose bumps fade out with it. The 0.09 is 0.3 squared, so at 0.3 of the width
// from the centre the height factor is 1/e, about 0.37. Lowering everything by 0.6 puts the rim
// under the water at y 0: for width 60 and peak 7 the factor at x = 30 is about 0.06, giving at
// most 0.5 - 0.6.
float islandHeight(float x, float z, float width, float depth, float peak) {
    const float fall = std::exp(-(x * x) / (width * width * 0.09f) - (z * z) / (depth * depth * 0.09f));
    return fall * peak + bumps(x, z) * fall * 1.5f - 0.6f;
}

// Half as many cells run along the depth as along the width, so 24 gives 24 by 12.
Mesh island(float width, float depth, float peak, int cells) {
    Mesh m = MeshBuilder::Grid(
        width, depth, cells, cells / 2, [=](float x, float z) { return islandHeight(x, z, width, depth, peak); },
        [=](const Vector3& p) {
            // Coloured by height: sand near the water, green that darkens on the way up, bare rock
            // above three quarters of the peak. With a peak of 7 the rock starts at 5.25.
            if (p.y < 0.35f) return Color::FromBytes(236, 212, 150);
            if (p.y < peak * 0.75f)
                return Color::Lerp(Color::FromBytes(110, 190, 80), Color::FromBytes(58, 138, 72), p.y / peak);
            return Color::FromBytes(150, 146, 136);
        });
    return MeshBuilder::FlatShaded(m);
}

// Grid lines from `from` to `to` that start `near` apart and widen with the distance from `eye`,
// so far water is not thousands of sliver triangles.
std::vector<float> gradedLines(float from, float to, float eye, float near) {
    std::vector<float> out;
    for (const float dir : {-1.f, 1.f}) {
        const float end = dir < 0.f ? from : to;
        std::vector<float> side;
        for (float d = 0.f; d < std::abs(end - eye);) {
            // The step is near until 12 percent of the distance exceeds it. With near at 2.5 the
            // lines fall at 2.5, 5 and so on to 22.5, then at 25.2. The min on the next line puts
            // the last one exactly on the end.
            d += std::max(near, d * 0.12f);
            side.push_back(eye + dir * std::min(d, std::abs(end - eye)));
        }
        // The lines on the low side were collected from the eye outwards, so they are added in
        // reverse and the eye once after them. This keeps the list ascending, without which the
        // grid's triangles would fold over.
        if (dir < 0.f)
            out.insert(out.end(), side.rbegin(), side.rend());
        else
            out.insert(out.end(), side.begin(), side.end());
        if (dir < 0.f) out.push_back(eye);
    }
    return out;
}

// The sea around the camera, 200 m square, finest where the camera looks down at it.
Mesh waterSheet() {
    const std::vector<float> xs = gradedLines(-100.f, 100.f, 0.f, 2.5f);
    // In the sheet's own frame the camera stands 49 m in from the near edge.
    const std::vector<float> zs = gradedLines(-100.f, 100.f, -49.f, 2.5f);
    const int nx = static_cast<int>(xs.size()) - 1, nz = static_cast<int>(zs.size()) - 1;
    // Only the grid's triangles are wanted here; the loop replaces each x and z. It relies on the
    // vertices being stored row by row with x running fastest, so i % xs.size() is the column and
    // i / xs.size() the row.
    Mesh m = MeshBuilder::Grid(1.f, 1.f, nx, nz);
    for (std::size_t i = 0; i < m.vertices.size(); ++i) {
        m.vertices[i].x = xs[i % xs.size()];
        m.vertices[i].z = zs[i / xs.size()];
    }
    // The vertices were edited directly, so the mesh has to be told.
    m.MarkChanged();
    return m;
}

// The parts are stacked from y 0 upwards and all scale with size, so `at` is the point where the
// trunk meets the ground. They are merged into one mesh, which makes a tree a single object.
void tree(const std::shared_ptr<Material>& lit, const Vector3& at, float size) {
    Mesh t = MeshBuilder::Cylinder(0.12f * size, 0.08f * size, 1.f * size, 6, Color::FromBytes(124, 84, 52));
    MeshBuilder::Transform(t, MeshBuilder::TRS({0.f, 0.5f * size, 0.f}));
    Mesh crown = MeshBuilder::Cone(0.7f * size, 1.6f * size, 7, Color::FromBytes(46, 128, 74));
    MeshBuilder::Append(t, crown, MeshBuilder::TRS({0.f, 1.6f * size, 0.f}));
    Mesh top = MeshBuilder::Cone(0.5f * size, 1.1f * size, 7, Color::FromBytes(66, 156, 84));
    MeshBuilder::Append(t, top, MeshBuilder::TRS({0.f, 2.3f * size, 0.f}));
    meshObject("Tree", MeshBuilder::FlatShaded(t), lit, at);
}

// World y 0 is the water level, and the heights below are chosen against it.
void buildShowcase(Scene&) {
    auto sky = Material::Create(MaterialKind::Sky);
    sky->skyTop = Color::FromBytes(52, 132, 228);
    sky->skyHorizon = Color::FromBytes(206, 236, 250);
    sky->skyBottom = Color::FromBytes(160, 205, 225);
    RenderSettings::UseSkyWithHorizonFog(sky, Color::FromBytes(128, 148, 176), 20.f, 120.f);
    Camera::CreateMain({0.f, 2.6f, -9.f}, {9.f, 0.f, 0.f}, 55.f, sky->skyHorizon);
    Light::CreateSun({38.f, 125.f, 0.f}, Color::FromBytes(255, 244, 222), 1.05f);

    auto lit = Material::Create(MaterialKind::Lit);
    auto water = Material::Create(MaterialKind::Water);
    water->waveAmplitude = 0.1f;
    water->waveLength = 5.f;
    water->waveSpeed = 0.3f;
    auto cloud = Material::Create(MaterialKind::Unlit, Color(1.f, 1.f, 1.f, 1.f));
    // The clouds stand 120 or more away, where fog would wash them out.
    cloud->fog = false;

    meshObject("Water", waterSheet(), water, {0.f, 0.f, 40.f});

    meshObject("Island", island(60.f, 30.f, 7.f, 24), lit, {18.f, 0.f, 48.f});
    meshObject("Far Island", island(70.f, 26.f, 11.f, 20), lit, {-40.f, 0.f, 85.f});
    // Each entry is an x and z offset from the near island's centre and a size. The height comes
    // from the same function and the same 60, 30, 7 as the island's mesh, so these must change
    // together. Sinking the trunk by 0.2 hides gaps, as the mesh is flat between grid points 2.5
    // apart while the function is curved.
    for (const auto& [x, z, s] : {std::tuple{-6.f, -4.f, 1.6f},
                                  {-2.f, -1.f, 2.0f},
                                  {3.f, -5.f, 1.7f},
                                  {7.f, 0.f, 2.2f},
                                  std::tuple{-10.f, 1.f, 1.4f},
                                  {11.f, -3.f, 1.8f},
                                  {0.f, -7.f, 1.5f}})
        tree(lit, {18.f + x, islandHeight(x, z, 60.f, 30.f, 7.f) - 0.2f, 48.f + z}, s);

    // A wooden jetty running out from the left.
    Mesh jetty = MeshBuilder::Box({1.8f, 0.16f, 7.f}, Color::FromBytes(170, 118, 72));
    // Four pairs of posts at z -3, -1, 1 and 3, set just inside the edges of the 1.8 wide deck.
    // Their tops end at -0.05, inside the deck, whose underside is at -0.08.
    for (int i = 0; i < 4; ++i)
        for (float side : {-0.8f, 0.8f})
            MeshBuilder::Append(jetty, MeshBuilder::Cylinder(0.09f, 0.09f, 2.4f, 6, Color::FromBytes(120, 82, 52)),
                                MeshBuilder::TRS({side, -1.25f, -3.f + i * 2.f}));
    meshObject("Jetty", MeshBuilder::FlatShaded(jetty), lit, {-4.2f, 0.45f, -1.f}, {0.f, 12.f, 0.f});

    // The boat: an extruded hull profile with a cabin.
    const std::vector<Vector2> hull{{-1.6f, 0.5f}, {-1.3f, -0.2f}, {1.1f, -0.25f}, {1.8f, 0.6f}};
    // The hull's side outline is given in x and y and pulled out to a width of 1.3, which the deck
    // plate matches. The cabin starts at 0.55, a little below the deck's top at 0.56, so no gap
    // shows.
    Mesh boat = MeshBuilder::Extrude(hull, 1.3f, Color::FromBytes(226, 72, 60));
    MeshBuilder::Append(boat, MeshBuilder::Box({1.6f, 0.12f, 1.3f}, Color::FromBytes(245, 236, 220)),
                        MeshBuilder::TRS({0.1f, 0.5f, 0.f}));
    MeshBuilder::Append(boat, MeshBuilder::Box({0.8f, 0.6f, 0.9f}, Color::FromBytes(250, 250, 245)),
                        MeshBuilder::TRS({-0.3f, 0.85f, 0.f}));
    MeshBuilder::Append(boat, MeshBuilder::Box({0.82f, 0.1f, 0.95f}, Color::FromBytes(40, 110, 170)),
                        MeshBuilder::TRS({-0.3f, 1.2f, 0.f}));
    meshObject("Boat", MeshBuilder::FlatShaded(boat), lit, {4.5f, 0.1f, 6.f}, {0.f, -30.f, 2.f});

    // A buoy turned on a lathe.
    Mesh buoy =
        MeshBuilder::Lathe({{0.f, -0.4f}, {0.45f, -0.3f}, {0.5f, 0.2f}, {0.25f, 0.6f}, {0.05f, 1.1f}, {0.f, 1.1f}}, 8,
                           Color::FromBytes(250, 120, 40));
    // The profile above pairs a radius with a height, from bottom to top. It begins and ends at
    // radius 0, which closes the shape at both ends.
    meshObject("Buoy", MeshBuilder::FlatShaded(buoy), lit, {-1.5f, 0.f, 10.f});

    // One shape serves both rocks; different turns and uneven scales keep them from looking alike.
    Mesh rock = MeshBuilder::FlatShaded(MeshBuilder::Sphere(1.f, 7, 5, Color::FromBytes(128, 124, 120)));
    meshObject("Rock", rock, lit, {7.5f, -0.2f, 14.f}, {0.f, 30.f, 10.f}, {2.2f, 1.1f, 1.6f});
    meshObject("Rock", rock, lit, {-9.f, -0.3f, 18.f}, {10.f, 70.f, 0.f}, {1.5f, 0.9f, 1.2f});

    // A leaping fish: an extruded side outline.
    const std::vector<Vector2> fishOutline{{-0.9f, 0.f},   {-1.25f, 0.3f}, {-1.2f, -0.3f}, {-0.85f, -0.05f},
                                           {-0.4f, -0.3f}, {0.3f, -0.28f}, {0.75f, -0.1f}, {0.8f, 0.05f},
                                           {0.35f, 0.3f},  {-0.4f, 0.32f}};
    // The outline lies in x and y and is made 0.28 thick. The 35 degree turn about z lifts its +x
    // end, so the fish seems to jump.
    meshObject("Fish",
               MeshBuilder::FlatShaded(MeshBuilder::Extrude(fishOutline, 0.28f, Color::FromBytes(250, 164, 54))), lit,
               {1.2f, 1.3f, 4.f}, {0.f, -20.f, 35.f}, {0.9f, 0.9f, 0.9f});
    GameObject* splash = GameObject::Create("Splash");
    splash->transform()->setPosition({2.f, 0.05f, 4.3f});
    ParticleSystem* ps = splash->AddComponent<ParticleSystem>();
    ps->startColor = Color(1.f, 1.f, 1.f, 0.95f);
    // The end colour has zero alpha, so drops fade out instead of vanishing. At 70 a second and
    // 0.9 seconds each, about 63 are alive at once.
    ps->endColor = Color(0.75f, 0.9f, 1.f, 0.f);
    ps->startSpeed = 3.2f;
    ps->startLifetime = 0.9f;
    ps->startSize = 0.16f;
    ps->gravityModifier = 0.7f;
    ps->rateOverTime = 70.f;
    ps->shapeAngle = 22.f;
    ps->shapeRadius = 0.35f;

    // The rod on the jetty and its line sagging to the bobber.
    const Vector3 tip{-2.4f, 3.1f, 2.5f};
    const Vector3 bobber{-0.2f, 0.05f, 6.5f};
    const Vector3 handle{-3.3f, 0.75f, 0.3f};
    Mesh rod = MeshBuilder::Cylinder(0.045f, 0.015f, Vec3::Distance(tip, handle), 6, Color::FromBytes(40, 40, 48));
    // The cylinder is built along y, while LookRotation below points +z at its target. Laying it
    // along z first makes the thin end face the tip. Its length is the distance from handle to tip
    // and it is placed at their midpoint, so it reaches both.
    MeshBuilder::Transform(rod, MeshBuilder::TRS(Vec3::zero, Quat::Euler(90.f, 0.f, 0.f)));  // along +z
    GameObject* rodGo = meshObject("Rod", rod, lit, (tip + handle) * 0.5f);
    rodGo->transform()->setRotation(Quat::LookRotation(tip - handle));
    Mesh bob = MeshBuilder::Sphere(0.16f, 10, 6, Color::FromBytes(235, 40, 40));
    MeshBuilder::Append(bob, MeshBuilder::Cylinder(0.03f, 0.03f, 0.3f, 6, Color::white()),
                        MeshBuilder::TRS({0.f, 0.2f, 0.f}));
    meshObject("Bobber", MeshBuilder::FlatShaded(bob), lit, bobber);
    GameObject* lineGo = GameObject::Create("Line");
    LineRenderer* line = lineGo->AddComponent<LineRenderer>();
    line->startWidth = 0.03f;
    line->endWidth = 0.02f;
    line->setColor(Color(0.95f, 0.95f, 0.9f, 0.9f));
    // The count comes first, so that the points set in the loop have slots.
    line->setPositionCount(20);
    for (int i = 0; i < 20; ++i) {
        const float t = i / 19.f;
        // The sag is zero at both ends, so the line meets rod tip and bobber exactly; dividing by
        // 19 makes the last t exactly 1. The extra factor t moves the lowest sag towards the
        // bobber: 0.45 at t = 0.5, about 0.52 near t = 0.65.
        line->SetPosition(i, Vec3::Lerp(tip, bobber, t) + Vector3{0.f, -std::sin(t * Mathf::PI) * 0.9f * t, 0.f});
    }

    // Clouds: flattened facet balls far away, out of the fog.
    Mesh puff = MeshBuilder::FlatShaded(MeshBuilder::Sphere(1.f, 7, 4, Color::white()));
    // Each entry is a position and a size. The x value doubles as the turn about y, so the copies
    // show different facets.
    for (const auto& [x, y, z, s] : {std::tuple{-30.f, 22.f, 120.f, 9.f},
                                     {-18.f, 24.f, 124.f, 6.f},
                                     {35.f, 28.f, 130.f, 8.f},
                                     std::tuple{48.f, 26.f, 128.f, 5.f}})
        meshObject("Cloud", puff, cloud, {x, y, z}, {0.f, x, 0.f}, {s * 1.6f, s * 0.45f, s * 0.8f});

    GameObject* label = GameObject::Create("Label");
    // Same x and z as the boat, so the text floats above it.
    label->transform()->setPosition({4.5f, 2.4f, 6.f});
    TextMesh* text = label->AddComponent<TextMesh>();
    text->text = "Tight Lines";
    text->characterSize = 0.7f;
    text->color = Color::FromBytes(255, 250, 235);

    GameObject* director = GameObject::Create("Showcase");
    director->AddComponent<ShowcaseDirector>();
}

}  // namespace

// Has to run before either scene is loaded by name; it only registers the builders, and nothing is
// built until then.
void RegisterShowcaseScenes() {
    SceneManager::RegisterScene("showcase", buildShowcase);
    SceneManager::RegisterScene("floor", [](Scene&) {});
}

}  // namespace tools
