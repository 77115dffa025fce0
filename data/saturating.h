// Counter arithmetic that stops at the ends of int instead of wrapping: a charm of
// 2147483647 plus a win stays 2147483647, and spending from a damaged -2147483648 is 0.
#pragma once

#include <climits>

namespace chatgame {

inline int SaturatingAdd(int a, int b) {
  long long sum = (long long)a + (long long)b;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return int(sum);
}

inline int SaturatingSub(int a, int b) {
  long long diff = (long long)a - (long long)b;
  if (diff > INT_MAX) return INT_MAX;
  if (diff < INT_MIN) return INT_MIN;
  return int(diff);
}

}  // namespace chatgame
