/*
 * Turns JSON values into C++ values and throws at the first one that does not fit. Record passes
 * each member to Field, which finds the registered binder by name; binders made from a member
 * pointer go back through FieldReader::Read, so nested records recurse and the field path deepens
 * with them. Bad content fails through the context, while a type that was never registered throws
 * logic_error, as that is a mistake in code.
 */
#include "engine/scene/FieldReader.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/Rotation.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

// The numbers of a fixed-size array, or false when it is anything else.
template <size_t N>
bool NumbersOf(const nlohmann::json& value, float (&out)[N]) {
  // The size must match exactly, which is how Colour tells three channels from four.
  if (!value.is_array() || value.size() != N) return false;
  const nlohmann::json::array_t& items = FieldReader::Items(value);
  for (size_t i = 0; i < N; ++i) {
    // On false, out may be partly written: [1, 2, "x"] has already set two items, so callers must
    // not use it.
    if (!items[i].is_number()) return false;
    out[i] = items[i].get<float>();
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb" or "#rrggbbaa".
bool HexColour(const std::string& text, glm::vec4& out) {
  // A '#' plus three or four pairs of digits makes 7 or 9 characters.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  // Stands unless a fourth pair overwrites it.
  out.a = 1.0f;
  // Channel n takes characters 1 + 2n and 2 + 2n. "#ff8000" gives 255, 128 and 0, stored as 1.0,
  // about 0.502 and 0.0; at channel 3 the test 7 < 7 ends the loop.
  for (size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
    const int high = HexDigit(text[1 + channel * 2]);
    const int low = HexDigit(text[2 + channel * 2]);
    if (high < 0 || low < 0) return false;
    out[static_cast<glm::length_t>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return true;
}

}  // namespace

void FieldReader::Field(const BoundType& type, void* object, std::string_view key,
                        const nlohmann::json& value, BindContext& context) {
  // Added before the lookup, so the error for an unknown key shows that key in its path.
  BindContext::FieldScope step(context, key);
  const BoundType::Field* field = type.FindField(key);
  if (!field) context.Fail("unknown field of " + type.name);
  field->bind(object, value, context);
}

bool FieldReader::Bool(const nlohmann::json& value, const BindContext& context) {
  if (!value.is_boolean()) context.Fail("expected true or false");
  return value.get<bool>();
}

// Accepts a whole number in any of the three forms the JSON library stores, then applies the
// range. Both bounds are inclusive, and max must not be negative because it is cast to unsigned
// below.
int64_t FieldReader::Integer(const nlohmann::json& value, int64_t min, int64_t max,
                             const BindContext& context) {
  auto outOfRange = [&] {
    context.Fail(value.dump() + " is out of range (" + std::to_string(min) + ".." + std::to_string(max) +
                 ")");
  };
  int64_t number = 0;
  // Tested first because is_number_integer is also true for unsigned values. The comparison is
  // done unsigned: 9223372036854775808 is one above the int64_t maximum and would turn negative if
  // converted first.
  if (value.is_number_unsigned()) {
    if (value.get<uint64_t>() > static_cast<uint64_t>(max)) outOfRange();
    number = value.get<int64_t>();
  } else if (value.is_number_integer()) {
    number = value.get<int64_t>();
  } else if (value.is_number_float() && std::trunc(value.get<double>()) == value.get<double>() &&
             std::abs(value.get<double>()) < 9.0e18) {
    number = static_cast<int64_t>(value.get<double>());  // 10.0 is still a whole number
  } else {
    context.Fail("expected an integer");
  }
  if (number < min || number > max) outOfRange();
  return number;
}

double FieldReader::Number(const nlohmann::json& value, const BindContext& context) {
  if (!value.is_number()) context.Fail("expected a number");
  return value.get<double>();
}

std::string FieldReader::String(const nlohmann::json& value, const BindContext& context) {
  if (!value.is_string()) context.Fail("expected a string");
  return value.get<std::string>();
}

glm::vec2 FieldReader::Vec2(const nlohmann::json& value, const BindContext& context) {
  float n[2];
  if (!NumbersOf(value, n)) context.Fail("expected [x, y]");
  return {n[0], n[1]};
}

glm::vec3 FieldReader::Vec3(const nlohmann::json& value, const BindContext& context) {
  float n[3];
  if (!NumbersOf(value, n)) context.Fail("expected [x, y, z]");
  return {n[0], n[1], n[2]};
}

glm::vec4 FieldReader::Colour(const nlohmann::json& value, const BindContext& context) {
  float rgb[3];
  float rgba[4];
  glm::vec4 colour;
  // A failed attempt writes only to its own local array, so the forms can be tried in turn.
  if (NumbersOf(value, rgb)) return {rgb[0], rgb[1], rgb[2], 1.0f};
  if (NumbersOf(value, rgba)) return {rgba[0], rgba[1], rgba[2], rgba[3]};
  if (value.is_string() && HexColour(value.get_ref<const std::string&>(), colour)) return colour;
  // No return is needed after this, since Fail is declared noreturn.
  context.Fail("expected a colour: [r, g, b], [r, g, b, a] or \"#rrggbb\"");
}

glm::quat FieldReader::Rotation(const nlohmann::json& value, const BindContext& context) {
  float degrees[3];
  if (!NumbersOf(value, degrees)) context.Fail("expected Euler angles in degrees [x, y, z]");
  return EulerToQuat({degrees[0], degrees[1], degrees[2]});
}

TemplateRef FieldReader::Template(const nlohmann::json& value, const BindContext& context) {
  // null and "" both mean no template.
  if (value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty())) return {};
  if (!value.is_string()) context.Fail("expected a template file path or null");
  TemplateRef reference(value.get<std::string>());
  // A misspelt or broken template should fail the load, not the first spawn much later.
  try {
    // The engine:: prefix is needed because plain Template names this method here.
    engine::Template::Load(reference.path).CheckBuilds();
  } catch (const ContentError& error) {
    context.Fail(error.what());
  }
  return reference;
}

int64_t FieldReader::Enum(const nlohmann::json& value, std::type_index type, const BindContext& context) {
  const EnumType* enumType = ComponentRegistry::Instance().FindEnum(type);
  if (!enumType) throw std::logic_error(std::string("enum ") + type.name() + " is not registered");
  // A string is matched against names only, so "2" does not stand for the number 2. An unmatched
  // name or number falls through to the error that lists the choices.
  if (value.is_string()) {
    if (const auto found = enumType->ValueOf(value.get_ref<const std::string&>())) return *found;
  } else if (value.is_number_integer()) {
    const int64_t number = value.get<int64_t>();
    if (enumType->NameOf(number)) return number;
  }
  std::string names;
  for (const auto& [name, number] : enumType->values) names += (names.empty() ? "" : ", ") + name;
  context.Fail("expected a " + enumType->name + ": one of " + names + " (or its number)");
}

void FieldReader::Record(const nlohmann::json& value, void* object, std::type_index type,
                         BindContext& context) {
  // Null for component types as well, so a component cannot be read as a nested object.
  const BoundType* record = ComponentRegistry::Instance().FindRecord(type);
  if (!record) throw std::logic_error(std::string("record type ") + type.name() + " is not registered");
  if (!value.is_object()) context.Fail("expected an object (" + record->name + ")");
  // Members come sorted by key, not in file order, so a binder must not count on another field
  // being set first.
  for (const auto& [key, fieldValue] : Members(value)) Field(*record, object, key, fieldValue, context);
  // Reached only when every listed field was read, as a failure throws. The field steps have ended
  // by now, so the path in a message is that of the record itself.
  if (record->check) record->check(object, context);
}

}  // namespace engine
