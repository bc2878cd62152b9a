#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/scene/BoundType.h"
#include "engine/scene/Component.h"
#include "engine/scene/EnumType.h"
#include "engine/scene/FieldLimit.h"
#include "engine/scene/FieldReader.h"

namespace engine {

// What content can make and set: component types by name (a factory and their fields), plain records
// (structs nested in components or bound on their own) and enums. A class registers itself with its
// own field names, usually from a static Register function that can reach its private fields:
//   registry.Register<MeshRenderer>("MeshRenderer").Field("shape", &MeshRenderer::shape).Field(...);
// Registering a type again replaces its field list, so registration functions may run more than once.
class ComponentRegistry {
 public:
  template <class T>
  class TypeBuilder {
   public:
    explicit TypeBuilder(BoundType& type) : _type(type) {}

    // A field of T or of one of its bases, named as in content.
    template <class M, class C>
    TypeBuilder& Field(std::string name, M C::*member) {
      static_assert(std::is_base_of_v<C, T>, "the member belongs to another class");
      return Add(std::move(name), [member](void* object, const nlohmann::json& value, BindContext& context) {
        FieldReader::Read(value, static_cast<T*>(object)->*member, context);
      });
    }
    // A numeric field whose value must lie within limit.
    template <class M, class C>
    TypeBuilder& Field(std::string name, M C::*member, FieldLimit limit) {
      static_assert(std::is_base_of_v<C, T>, "the member belongs to another class");
      static_assert(std::is_arithmetic_v<M>, "limits are for numbers");
      return Add(std::move(name),
                 [member, limit](void* object, const nlohmann::json& value, BindContext& context) {
                   M& field = static_cast<T*>(object)->*member;
                   FieldReader::Read(value, field, context);
                   limit.Check(static_cast<double>(field), context);
                 });
    }
    // A field whose value must pass check as it is read (say, an asset file it names must load); check
    // fails through context.Fail, which names the file and the field.
    template <class M, class C>
    TypeBuilder& Field(std::string name, M C::*member, void (*check)(const M&, const BindContext&)) {
      static_assert(std::is_base_of_v<C, T>, "the member belongs to another class");
      return Add(std::move(name),
                 [member, check](void* object, const nlohmann::json& value, BindContext& context) {
                   M& field = static_cast<T*>(object)->*member;
                   FieldReader::Read(value, field, context);
                   check(field, context);
                 });
    }
    // A rule the whole record must meet (say, a list that must not be empty), run after the fields that
    // content lists are bound, so it also sees fields left out. It fails through context.Fail, which
    // names the file and the record's field path.
    TypeBuilder& Check(std::function<void(const T&, const BindContext&)> check) {
      _type.check = [check = std::move(check)](const void* object, const BindContext& context) {
        check(*static_cast<const T*>(object), context);
      };
      return *this;
    }
    // Takes over the fields registered for base class B (which may be private to B).
    template <class B>
    TypeBuilder& Base() {
      static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
      const BoundType* base = ComponentRegistry::Instance().Find(typeid(B));
      if (!base) throw std::logic_error(_type.name + ": base class is not registered yet");
      for (const BoundType::Field& field : base->fields) {
        if (_type.FindField(field.name))
          throw std::logic_error(_type.name + ": field \"" + field.name + "\" is registered twice");
        _type.fields.push_back({field.name, [bind = field.bind](void* object, const nlohmann::json& value,
                                                                BindContext& context) {
                                  bind(static_cast<B*>(static_cast<T*>(object)), value, context);
                                }});
      }
      return *this;
    }

   private:
    TypeBuilder& Add(std::string name, std::function<void(void*, const nlohmann::json&, BindContext&)> bind) {
      if (_type.FindField(name))
        throw std::logic_error(_type.name + ": field \"" + name + "\" is registered twice");
      if (_type.isComponent() && (name == "type" || name == "enabled"))
        throw std::logic_error(_type.name + ": \"" + name + "\" is a key of every component");
      _type.fields.push_back({std::move(name), std::move(bind)});
      return *this;
    }

    BoundType& _type;
  };

  static ComponentRegistry& Instance();

  // A component type, made by name from scene files.
  template <class T>
  TypeBuilder<T> Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "Register is for components; use RegisterRecord");
    BoundType& type = Entry(std::move(name), typeid(T), true);
    type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    type.fromComponent = [](Component* component) -> void* { return static_cast<T*>(component); };
    type.isInstance = [](const Component* component) { return dynamic_cast<const T*>(component) != nullptr; };
    return TypeBuilder<T>(type);
  }
  // A plain record type; a field of this type reads a JSON object.
  template <class T>
  TypeBuilder<T> RegisterRecord(std::string name) {
    static_assert(!std::is_base_of_v<Component, T>, "components are registered with Register");
    return TypeBuilder<T>(Entry(std::move(name), typeid(T), false));
  }
  template <class E>
  void RegisterEnum(std::string name, std::initializer_list<std::pair<std::string, E>> values) {
    static_assert(std::is_enum_v<E>);
    EnumType& type = _enums[typeid(E)];
    type.name = std::move(name);
    type.values.clear();
    for (const auto& [valueName, value] : values)
      type.values.emplace_back(valueName, static_cast<int64_t>(value));
  }

  const BoundType* FindComponent(std::string_view name) const;
  const BoundType* FindRecord(std::type_index type) const;
  const BoundType* Find(std::type_index type) const;
  const EnumType* FindEnum(std::type_index type) const;
  // The registered name of a type, for messages (the compiler's name when unregistered).
  std::string NameOf(std::type_index type) const;

 private:
  BoundType& Entry(std::string name, std::type_index type, bool component);

  std::map<std::string, BoundType*, std::less<>> _componentsByName;
  std::unordered_map<std::type_index, std::unique_ptr<BoundType>> _types;
  std::unordered_map<std::type_index, EnumType> _enums;
};

// Registers the engine's own components (MeshRenderer). Idempotent.
void RegisterEngineComponents();

}  // namespace engine
