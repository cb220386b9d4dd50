/*
 * Keeps copies of templates in stocks, one per template, and hands them out by switching them on
 * instead of instantiating. StockOf finds or creates a stock; Spawn reuses an inactive copy from
 * it or adds one; Recycle and the delayed routines end in Park, which switches the copy off and so
 * makes it free again. There is no separate list of free copies: a copy's own active switch
 * decides. The functions in ObjectPoolExtensions forward to the one pool instance.
 */
#include "game/flow/utilities/ObjectPool.h"

namespace game {

void ObjectPool::PoolSettings::Describe(engine::Fields<PoolSettings>& fields) {
    fields.Add("Template", &PoolSettings::Template);
    fields.Add("Size", &PoolSettings::Size);
}

void ObjectPool::Describe(engine::Fields<ObjectPool>& fields) {
    fields.Add("_pool", &ObjectPool::_pool);
}

void ObjectPool::Awake() {
    for (const PoolSettings& settings : _pool) {
        // StockOf alone would merge repeated entries: sizes 5 and 3 for one template would quietly
        // give 8 copies.
        if (std::ranges::count(m_stocks, settings.Template, &Stock::source) > 0) {
            throw std::invalid_argument("the pool lists \"" + settings.Template.Name() + "\" twice");
        }
        Stock& stock = StockOf(settings.Template);
        for (int made = 0; made < settings.Size; ++made) AddFreeCopy(stock);
    }
}

SceneObject& ObjectPool::Spawn(const Template& source, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    std::vector<Copy>& copies = StockOf(source).copies;
    // Copies destroyed elsewhere leave empty references, which the search below would dereference.
    std::erase_if(copies, [](const Copy& copy) { return !copy.object; });
    const auto free = std::ranges::find_if(copies, [](const Copy& copy) { return !copy.object->IsActiveSelf(); });
    if (free == copies.end()) {
        SceneObject& made = engine::Instantiate(source, position, rotation, parent);
        copies.push_back({made});
        return made;
    }
    // A pending delayed recycle compares this count, so a rise tells it that the object is in use
    // again.
    ++free->timesSpawned;
    SceneObject& reused = *free->object;
    // Parent and pose come before activation, so that whatever reacts to it finds the copy already
    // in place.
    reused.SetParent(parent);
    reused.SetPose(position, rotation);
    reused.SetActive(true);
    return reused;
}

SceneObject& ObjectPool::Spawn(const Template& source, Ref<SceneObject> parent) {
    Stock& stock = StockOf(source);
    if (stock.copies.empty()) AddFreeCopy(stock);
    return Spawn(source, stock.authoredPosition, stock.authoredRotation, parent);
}

void ObjectPool::Recycle(Ref<SceneObject> object) {
    if (Park(object)) object->SetPosition(engine::kZero);
}

void ObjectPool::Recycle(Ref<SceneObject> object, float delay) {
    StartRoutine(RecycleDelay(object, delay));
}

engine::Routine ObjectPool::RecycleDelay(Ref<SceneObject> object, float delay) {
    // A copy with count 0 that is parked and handed out again during the wait has count 1, so the
    // routine leaves it alone. An object outside the pool reads 0 both times and is parked.
    const int use = TimesSpawned(object);
    co_await engine::Seconds(delay);
    if (!object || TimesSpawned(object) == use) Park(object);
}

engine::Routine ObjectPool::Dispose(Ref<SceneObject> object, float seconds) {
    const int use = Instance()->TimesSpawned(object);
    co_await engine::Seconds(seconds);
    if (!object || Instance()->TimesSpawned(object) == use) Instance()->Recycle(object);
}

void ObjectPool::DeleteDictionary() {
    // Gathered first, because switching off one copy would make the copies beneath it inactive in
    // the scene, and they would be missed.
    std::vector<Ref<SceneObject>> active;
    for (const Stock& stock : m_stocks) {
        for (const Copy& copy : stock.copies) {
            if (copy.object && copy.object->IsActive()) active.push_back(copy.object);
        }
    }
    for (const Ref<SceneObject> object : active) Recycle(object);
}

bool ObjectPool::Holds(Ref<SceneObject> object) const {
    return std::ranges::any_of(
        m_stocks, [&](const Stock& stock) { return std::ranges::count(stock.copies, object, &Copy::object) > 0; });
}

ObjectPool::Stock& ObjectPool::StockOf(const Template& source) {
    const auto stock = std::ranges::find(m_stocks, source, &Stock::source);
    // A deque keeps references to its stocks valid while it grows at the end; callers hold one
    // across calls that may add another.
    return stock != m_stocks.end() ? *stock : m_stocks.emplace_back(Stock{.source = source});
}

void ObjectPool::AddFreeCopy(Stock& stock) {
    // Made under a hidden object, a copy does not wake, and so does not sound or burst, before its first use.
    SceneObject& hidden = SceneObject::Create("Unborn", Object());
    hidden.SetActive(false);
    SceneObject& copy = engine::Instantiate(stock.source, hidden);
    copy.SetActive(false);
    copy.SetParent(Object(), engine::Keep::LocalPose);
    engine::DestroyImmediate(hidden);

    stock.authoredPosition = copy.LocalPosition();
    stock.authoredRotation = copy.LocalRotation();
    stock.copies.push_back({copy});
}

int ObjectPool::TimesSpawned(Ref<SceneObject> object) const {
    for (const Stock& stock : m_stocks) {
        const auto copy = std::ranges::find(stock.copies, object, &Copy::object);
        if (copy != stock.copies.end()) return copy->timesSpawned;
    }
    return 0;
}

// The object need not belong to a stock; a foreign one is switched off and parked but not added
// for reuse.
bool ObjectPool::Park(Ref<SceneObject> object) {
    if (!object) {
        engine::Log::Error("<OBJECTPOOL> <RECYLE> the scene object is NULL");
        return false;
    }
    object->SetActive(false);
    object->SetParent(Object());
    return true;
}

SceneObject& ObjectPoolExtensions::Spawn(const Template& source, Ref<SceneObject> parent) {
    return ObjectPool::Instance()->Spawn(source, parent);
}

SceneObject& ObjectPoolExtensions::Spawn(const Template& source, Vec3 position, Quat rotation,
                                         Ref<SceneObject> parent) {
    return ObjectPool::Instance()->Spawn(source, position, rotation, parent);
}

void ObjectPoolExtensions::Recycle(Ref<SceneObject> object) {
    if (const auto pool = ObjectPool::Instance()) pool->Recycle(object);
}

void ObjectPoolExtensions::RecycleDelay(Ref<SceneObject> object, float delay) {
    if (const auto pool = ObjectPool::Instance(); pool && object) pool->Recycle(object, delay);
}

}  // namespace game
