#pragma once

#include <string_view>

namespace engine {

class BindContext;

// A lower bound on a numeric content field, checked as the field is read, so a value the game cannot
// work with (a negative price, a zero duration it divides by) fails the load naming the file and the
// field. Fields that content leaves out keep their construction values, which are within their bounds.
class FieldLimit {
 public:
  // value >= bound
  static FieldLimit AtLeast(double bound, std::string_view why) { return FieldLimit(bound, true, why); }
  // value > bound
  static FieldLimit Above(double bound, std::string_view why) { return FieldLimit(bound, false, why); }

  // Fails through context ("must be at least 0 (a price), not -5") when value is outside.
  void Check(double value, const BindContext& context) const;

 private:
  FieldLimit(double bound, bool inclusive, std::string_view why)
      : _bound(bound), _inclusive(inclusive), _why(why) {}

  double _bound;
  bool _inclusive;
  std::string_view _why;  // a literal: limits are set up by registration code
};

}  // namespace engine
