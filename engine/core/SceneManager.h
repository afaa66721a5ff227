// engine::SceneManager: registered scene builders by name, scene loading (at the end of the
// frame, or built step by step over several frames), the scene of surviving objects, object
// search by type, name and tag, and Instantiate from template factories.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"

namespace engine {

class Transform;

// Builds a scene's objects, as a scene file would. An async load runs one step per frame.
using SceneBuilder = std::function<void(Scene&)>;
// A template (prefab): builds one object tree and returns its root.
using Template = std::function<GameObject*()>;

// The progress of LoadSceneAsync. progress stays at most 0.9 until the scene is activated.
struct AsyncOperation {
    float progress = 0.f;
    bool isDone = false;
    bool allowSceneActivation = true;
    Event<> completed;
};

class SceneManager {
public:
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static void RegisterSceneSteps(const std::string& name, std::vector<SceneBuilder> steps);
    static bool HasScene(const std::string& name);

    // Switches at the end of the frame: the old scene's objects (but the surviving ones) are
    // destroyed, then the new one is built and woken.
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    static Scene* GetActiveScene();
    static Scene* persistentScene();
    // The scene objects are created in right now (being built, else the active one).
    static Scene* targetScene();

    // Runs the template, then wakes everything it made (its root's tree, other roots, objects
    // it gave components to): no Awake runs before the whole template is built.
    static GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
    static GameObject* Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Raised after a scene has been built and woken, with its name.
    static inline Event<const std::string&> sceneLoaded;

    // Frame loop only.
    static void EndOfFrame();
    static void AdvanceAsync();
    // Destroys every object of every scene at once (OnDisable/OnDestroy run) and clears the
    // queues; registrations stay. For shutdown and between tests.
    static void Reset();

    // Engine internals.
    static std::unique_ptr<GameObject> Detach(GameObject* go);
    static void MoveToScene(GameObject* go, Scene* s);
    static void OnParentChanged(GameObject* go);
    static void QueueDestroy(Object* obj, float delay);
    static void MarkPersistent(GameObject* go);
    static std::vector<Scene*> loadedScenes();
};

template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive) {
    for (Scene* s : loadedScenes())
        for (auto& r : s->roots())
            if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Scene* s : loadedScenes())
        for (auto& r : s->roots())
            for (auto* t : r->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

// Shorthands as a game script would write them.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return SceneManager::FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return SceneManager::FindObjectsOfType<T>(includeInactive);
}
inline GameObject* Instantiate(const Template& t, Transform* parent = nullptr) {
    return SceneManager::Instantiate(t, parent);
}
inline void Destroy(Object* o) {
    Object::Destroy(o);
}
inline void Destroy(Object* o, float delay) {
    Object::Destroy(o, delay);
}
inline void DontDestroyOnLoad(Object* o) {
    Object::DontDestroyOnLoad(o);
}

}  // namespace engine
