/*
 * Turns the runtime type name into readable text, strips the namespaces and keeps the result for
 * the rest of the run.
 */
#pragma once
// The unqualified class name of a type ("Vantor::GameEventsManager" -> "GameEventsManager").
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace Vantor {

template <typename T>
const std::string& TypeName() {
    // Built once per T on first use, so the returned reference stays valid.
    static const std::string name = [] {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        std::string full = status == 0 && demangled ? demangled.get() : typeid(T).name();
        const auto angle = full.find('<');
        // Searching back from the angle bracket ignores scopes inside template arguments:
        // "A::B<C::D>" gives "B<C::D>".
        const auto colon = full.rfind("::", angle == std::string::npos ? std::string::npos : angle);
        return colon == std::string::npos ? full : full.substr(colon + 2);
    }();
    return name;
}

}  // namespace Vantor
