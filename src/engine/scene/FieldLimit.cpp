/*
 * Tests a number against its bounds and words the failure.
 */
#include "engine/scene/FieldLimit.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/scene/BindContext.h"

namespace engine {
namespace {

// Whole numbers in full (a count of 1000000000 reads better than 1e+09), others short.
std::string Number(double value) {
  char text[32];
  // Below 1e15 a whole number has at most 15 digits and a sign, which fits the buffer; 1e20 is
  // printed as 1e+20.
  const bool whole = std::trunc(value) == value && std::abs(value) < 1e15;
  std::snprintf(text, sizeof text, whole ? "%.0f" : "%g", value);
  return text;
}

}  // namespace

void FieldLimit::Check(double value, const BindContext& context) const {
  // NaN fails either comparison, so it is rejected too.
  const bool aboveLowest = _inclusive ? value >= _bound : value > _bound;
  if (aboveLowest && (!_highest || value <= *_highest)) return;
  // A highest bound comes only from Within, whose lower bound is inclusive, so "from ... to" is
  // exact.
  const std::string bound = _highest     ? "must be from " + Number(_bound) + " to " + Number(*_highest)
                            : _inclusive ? "must be at least " + Number(_bound)
                                         : "must be greater than " + Number(_bound);
  context.Fail(bound + " (" + std::string(_why) + "), not " + Number(value));
}

}  // namespace engine
