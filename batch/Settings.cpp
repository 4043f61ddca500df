/*
 * Turns a Jobs setting into the number of files converted at once: UsableCores() for
 * kJobsAllCores, otherwise clamped to 1..kMaxJobs.
 */
#include "batch/Settings.h"

#include "engine/BatchRunner.h"

#include <algorithm>

namespace kestrine {

int JobsToRun(int jobs) {
    return jobs == kJobsAllCores ? UsableCores() : std::clamp(jobs, 1, kMaxJobs);
}

} // namespace kestrine
