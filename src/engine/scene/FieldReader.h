#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/scene/BindContext.h"
#include "engine/scene/TemplateRef.h"

namespace engine {

class Component;
class Node;
struct BoundType;

// Another part of the engine teaches content to read a type of its own by specialising FieldKind<T> with
// static void Read(const nlohmann::json&, T&, BindContext&); FieldReader then reads T and std::vector<T>
// fields through it (audio clips by name: AudioClipField.h). The specialisation must be included where the
// field is registered.
template <class T>
struct FieldKind {};

// Reads one content value into a field of a known C++ type, failing with the context's location when the
// value does not fit. Kinds: bool, integers, floats, std::string, glm::vec2/vec3, glm::vec4 (a colour:
// [r,g,b], [r,g,b,a] or "#rrggbb"/"#rrggbbaa"), glm::quat (Euler degrees [x,y,z]), registered enums (by
// name or number), TemplateRef, std::vector of any of these, registered records (objects; listed fields
// are set, the rest keep their values), and references: Node* and pointers to components.
class FieldReader {
 public:
  template <class T>
  static void Read(const nlohmann::json& value, T& out, BindContext& context) {
    if constexpr (requires { FieldKind<T>::Read(value, out, context); }) {
      FieldKind<T>::Read(value, out, context);
    } else if constexpr (std::is_same_v<T, bool>) {
      out = Bool(value, context);
    } else if constexpr (std::is_integral_v<T>) {
      constexpr int64_t kMax = std::numeric_limits<T>::max() > std::numeric_limits<int64_t>::max()
                                   ? std::numeric_limits<int64_t>::max()
                                   : static_cast<int64_t>(std::numeric_limits<T>::max());
      out = static_cast<T>(Integer(value, std::numeric_limits<T>::min(), kMax, context));
    } else if constexpr (std::is_floating_point_v<T>) {
      out = static_cast<T>(Number(value, context));
    } else if constexpr (std::is_same_v<T, std::string>) {
      out = String(value, context);
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
      out = Vec2(value, context);
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
      out = Vec3(value, context);
    } else if constexpr (std::is_same_v<T, glm::vec4>) {
      out = Colour(value, context);
    } else if constexpr (std::is_same_v<T, glm::quat>) {
      out = Rotation(value, context);
    } else if constexpr (std::is_same_v<T, TemplateRef>) {
      out = Template(value, context);
    } else if constexpr (std::is_enum_v<T>) {
      out = static_cast<T>(Enum(value, typeid(T), context));
    } else if constexpr (std::is_same_v<T, Node*>) {
      context.ReadNodeReference(value, out);
    } else if constexpr (std::is_pointer_v<T> && std::derived_from<std::remove_pointer_t<T>, Component>) {
      context.ReadComponentReference(value, out);
    } else if constexpr (IsVector<T>) {
      ReadVector(value, out, context);
    } else if constexpr (std::is_class_v<T>) {
      Record(value, &out, typeid(T), context);
    } else {
      static_assert(!sizeof(T), "content cannot set a field of this type");
    }
  }

  // Binds the value of one field named key of a registered type; unknown names fail.
  static void Field(const BoundType& type, void* object, std::string_view key, const nlohmann::json& value,
                    BindContext& context);

  // Direct views of an object's members and an array's items; the value must be of that kind. (Cheaper
  // than the json iterators, and the optimiser can see they are never null.)
  static const nlohmann::json::object_t& Members(const nlohmann::json& object) {
    return object.get_ref<const nlohmann::json::object_t&>();
  }
  static const nlohmann::json::array_t& Items(const nlohmann::json& array) {
    return array.get_ref<const nlohmann::json::array_t&>();
  }
  // The member called key of an object, or null.
  static const nlohmann::json* Member(const nlohmann::json& object, std::string_view key) {
    const auto& members = Members(object);
    const auto found = members.find(key);
    return found == members.end() ? nullptr : &found->second;
  }

  static bool Bool(const nlohmann::json& value, const BindContext& context);
  static int64_t Integer(const nlohmann::json& value, int64_t min, int64_t max, const BindContext& context);
  static double Number(const nlohmann::json& value, const BindContext& context);
  static std::string String(const nlohmann::json& value, const BindContext& context);
  static glm::vec2 Vec2(const nlohmann::json& value, const BindContext& context);
  static glm::vec3 Vec3(const nlohmann::json& value, const BindContext& context);
  static glm::vec4 Colour(const nlohmann::json& value, const BindContext& context);
  static glm::quat Rotation(const nlohmann::json& value, const BindContext& context);
  static TemplateRef Template(const nlohmann::json& value, const BindContext& context);
  static int64_t Enum(const nlohmann::json& value, std::type_index type, const BindContext& context);
  static void Record(const nlohmann::json& value, void* object, std::type_index type, BindContext& context);

 private:
  template <class T>
  struct VectorKind : std::false_type {};
  template <class E, class A>
  struct VectorKind<std::vector<E, A>> : std::true_type {};
  template <class T>
  static constexpr bool IsVector = VectorKind<T>::value;

  template <class V>
  static void ReadVector(const nlohmann::json& value, V& out, BindContext& context) {
    if (!value.is_array()) context.Fail("expected an array");
    out.clear();
    out.resize(value.size());
    const nlohmann::json::array_t& items = Items(value);
    for (size_t i = 0; i < items.size(); ++i) {
      BindContext::FieldScope step(context, i);
      if constexpr (std::is_same_v<V, std::vector<bool>>) {
        out[i] = Bool(items[i], context);
      } else {
        Read(items[i], out[i], context);  // in place: reference slots must not move
      }
    }
  }
};

// Binds a plain record (e.g. the game's configuration) from a JSON object with the same machinery as
// scene files; messages name the context's file and the field path.
template <class T>
void BindRecord(const nlohmann::json& json, T& record, BindContext& context) {
  FieldReader::Read(json, record, context);
}
template <class T>
void BindRecord(const nlohmann::json& json, T& record, std::string file) {
  BindContext context(std::move(file));
  FieldReader::Read(json, record, context);
}

}  // namespace engine
