#pragma once

namespace dl {

// The largest answer body dl takes in; the cache reads entries no larger than one answer.
inline constexpr long long kMaxBodyBytes = 16LL * 1024 * 1024;

}  // namespace dl
