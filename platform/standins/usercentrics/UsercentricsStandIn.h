#pragma once

namespace platform {

/// Records as "usercentrics". It wants an answer once in each region, and keeps it. In the region `Safe` no law calls
/// for a banner, so the first layer closes without showing itself.
void InstallUsercentricsStandIn();

}  // namespace platform
