/*
 * Settles a component singleton's one answer on the first call, by search or by creation;
 * `Resolve` reads the stored answer from then on.
 */
#include "sdk/foundation/framework/SingletonBehaviour.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Search.h"

namespace ZandrelGames::Nubrel {

engine::Ref<engine::Component> SingletonLookup::FindOrCreate(const Class& type) {
    // Emplaced before the branches, so the too-late case also leaves a stored, empty answer, and a
    // component that asks for the instance while waking does not create a second one.
    engine::Ref<engine::Component>& answer = m_answer.emplace();
    if (m_shuttingDown || engine::Application::IsQuitting()) {
        engine::Log::Warning(engine::Format(type.texts.tooLateWarning, type.name));
    } else if (const auto found = engine::detail::FindComponents(type.matches, engine::Include::Active);
               !found.empty()) {
        answer = found.front();
    } else {
        engine::SceneObject& object = engine::SceneObject::Create(engine::Format(type.texts.objectName, type.name));
        object.KeepAcrossScenes();
        type.add(object, answer);
    }
    return answer;
}

}  // namespace ZandrelGames::Nubrel
