#pragma once

#include "platform/ports/Port.h"

#include <functional>
#include <string>

namespace platform {

class FirebaseApp {
public:
    enum class DependencyStatus { Available, Unavailable };

    virtual ~FirebaseApp() = default;

    /// Makes sure that the device has what Firebase needs, and creates the default app.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
};

/// Firebase's crash reporting.
class Crashlytics {
public:
    virtual ~Crashlytics() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};

}  // namespace platform
