#pragma once
// The credits sequence's pairs: what was done, and who (or what) did it.
#include <span>

struct CreditPair {
  const char* role;
  const char* name;
};

inline constexpr int kCreditPairCount = 26;

std::span<const CreditPair, kCreditPairCount> creditPairs();
