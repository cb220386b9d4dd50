#pragma once

#include "engine/physics/simulation/Contacts.h"
#include "engine/physics/simulation/DynamicsWorld.h"

#include <memory>
#include <span>
#include <vector>

namespace engine::physics {

class Body;
class Link;
class Shape;

/// One world of shapes, bodies and links, which add and remove themselves and keep it alive.
class Simulation {
public:
    /// That of the nearest `PhysicsWorld` on or above the object, or else the scene's.
    static std::shared_ptr<Simulation> Around(const SceneObject& object);

    DynamicsWorld& World() { return m_world; }

    void Add(Shape& shape) { m_shapes.push_back(&shape); }
    void Add(Body& body);
    void Add(Link& link) { m_links.push_back(&link); }
    void Remove(Shape& shape) { std::erase(m_shapes, &shape); }
    void Remove(Body& body) { std::erase(m_bodies, &body); }
    void Remove(Link& link) { std::erase(m_links, &link); }
    void Unlink(const Body& body);
    void NoteNewParent() { m_bodiesAreSorted = false; }
    /// Has every body find its contacts afresh.
    void InvalidateBodies();

    /// Every shape, where its object is now. Adding or removing one ends the view.
    std::span<Shape* const> SyncedShapes();

    void Step(float seconds);
    /// Puts the objects of the dynamic bodies `fraction` of the way through the last step.
    void PlaceObjects(float fraction);

private:
    void Solve(float seconds);
    void SortBodies();

    DynamicsWorld m_world;
    Contacts m_contacts;
    std::vector<Shape*> m_shapes;
    /// Parents before their children, once sorted.
    std::vector<Body*> m_bodies;
    std::vector<Link*> m_links;
    bool m_bodiesAreSorted = true;
    double m_lastSolvedAt = 0;
};

}  // namespace engine::physics
