#pragma once
// CPU seconds the whole process has used, the renderer's own threads included: what the
// benches compare a frame by.
#include <time.h>

namespace bench {

inline double processCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

}  // namespace bench
