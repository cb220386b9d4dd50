/*
 * Holds the current sky and ambient light in one Surroundings value reached through PerRun, which
 * the static getters and setters share. Enabling a component copies its two fields there, so the
 * one enabled last decides.
 */
#include "engine/render/world/Environment.h"

namespace engine {
namespace {

struct Surroundings {
    Asset<Sky> sky = std::make_shared<Sky>();
    Color ambientLight;
};

}  // namespace

void Environment::Describe(Fields<Environment>& fields) {
    fields.Add("sky", &Environment::m_sky);
    fields.Add("ambientLight", &Environment::m_ambientLight);
}

const Sky& Environment::CurrentSky() {
    return *PerRun<Surroundings>::Get().sky;
}

// Null becomes a default sky, because CurrentSky dereferences the pointer without a check.
void Environment::SetSky(Asset<Sky> sky) {
    PerRun<Surroundings>::Get().sky = sky ? std::move(sky) : std::make_shared<Sky>();
}

Color Environment::AmbientLight() {
    return PerRun<Surroundings>::Get().ambientLight;
}

void Environment::SetAmbientLight(Color color) {
    PerRun<Surroundings>::Get().ambientLight = color;
}

void Environment::OnEnable() {
    SetSky(m_sky);
    SetAmbientLight(m_ambientLight);
}

}  // namespace engine
