#pragma once

namespace platform {

/// Records as "review". A ticket is good for one launch; a launch with another is an invalid request.
void InstallReviewStandIn();

}  // namespace platform
