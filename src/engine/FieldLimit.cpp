/*
 * Tests a content number against a lower bound and words the failure.
 */
#include "engine/FieldLimit.h"

#include <cstdio>
#include <string>

#include "engine/BindContext.h"

namespace engine {
namespace {

std::string Number(double value) {
  char text[32];
  // Six significant digits at most: 1234567 reads as 1.23457e+06.
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace

void FieldLimit::Check(double value, const BindContext& context) const {
  // NaN compares false, so it fails either kind of bound.
  if (_inclusive ? value >= _bound : value > _bound) return;
  context.Fail(std::string(_inclusive ? "must be at least " : "must be greater than ") + Number(_bound) +
               " (" + std::string(_why) + "), not " + Number(value));
}

}  // namespace engine
