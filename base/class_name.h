// The plain class name of a type ("Utils" for chatgame::Utils): singletons name their
// objects and templates after it.
#pragma once

#include <string>
#include <typeinfo>

namespace chatgame {

std::string DemangledClassName(const std::type_info& type);

template <class T>
const std::string& ClassName() {
  static const std::string name = DemangledClassName(typeid(T));
  return name;
}

}  // namespace chatgame
