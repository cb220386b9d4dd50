#pragma once

#include <utility>

namespace engine {

namespace detail {
void AtEndOfRun(void (*tearDown)());
}

/// Destroys every `PerRun` object, newest first. The `Application` calls it last of all.
void EndRun();

/// The one `T` of this run of the application: created on first use and destroyed with the application. It is the
/// only home of singletons, static events and static fields, so that a process can launch the game more than once.
/// Main thread only.
template <class T>
class PerRun {
public:
    static T& Get() { return s_instance ? *s_instance : Emplace(); }

    /// The object if something has created it. Destructors use this, so that they bring nothing back to life.
    static T* Peek() { return s_instance; }

    /// Creates the object from arguments, before its first use.
    template <class... Args>
    static T& Emplace(Args&&... args) {
        TearDown();
        s_instance = new T(std::forward<Args>(args)...);
        detail::AtEndOfRun(&TearDown);
        return *s_instance;
    }

private:
    static void TearDown() { delete std::exchange(s_instance, nullptr); }

    static inline T* s_instance = nullptr;
};

}  // namespace engine
