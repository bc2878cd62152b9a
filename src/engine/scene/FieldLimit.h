#pragma once

#include <optional>
#include <string_view>

namespace engine {

class BindContext;

// A bound on a numeric content field, checked as the field is read, so a value the game cannot work with
// (a negative price, a zero duration it divides by, a count that would allocate without end) fails the
// load naming the file and the field. Fields that content leaves out keep their construction values,
// which are within their bounds.
class FieldLimit {
 public:
  // value >= bound
  static FieldLimit AtLeast(double bound, std::string_view why) { return FieldLimit(bound, true, {}, why); }
  // value > bound
  static FieldLimit Above(double bound, std::string_view why) { return FieldLimit(bound, false, {}, why); }
  // lowest <= value <= highest: for counts of things made up front, which content must not set to a
  // billion.
  static FieldLimit Within(double lowest, double highest, std::string_view why) {
    return FieldLimit(lowest, true, highest, why);
  }

  // Fails through context ("must be at least 0 (a price), not -5") when value is outside.
  void Check(double value, const BindContext& context) const;

 private:
  FieldLimit(double bound, bool inclusive, std::optional<double> highest, std::string_view why)
      : _bound(bound), _inclusive(inclusive), _highest(highest), _why(why) {}

  double _bound;
  bool _inclusive;
  std::optional<double> _highest;
  std::string_view _why;  // a literal: limits are set up by registration code
};

}  // namespace engine
