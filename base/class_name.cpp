/*
 * Turns a type's runtime name into its bare class name through the C++ ABI demangler.
 */
#include "base/class_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace chatgame {

std::string DemangledClassName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
  // Drop namespaces and template arguments: "chatgame::Utils" -> "Utils".
  if (auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
  // Must follow the angle cut: in a::Box<b::Item> the last :: would otherwise be the one inside
  // the arguments.
  if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

}  // namespace chatgame
