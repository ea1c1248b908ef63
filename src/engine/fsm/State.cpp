/*
 * Turns a state's runtime type into its bare class name, by demangling it and cutting off the
 * enclosing scopes.
 */
#include "engine/fsm/State.hpp"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

std::string State::className() const { return plainClassName(typeid(*this)); }

std::string State::plainClassName(const std::type_info& type) {
    const char* mangled = type.name();
    int status = 0;
    // `__cxa_demangle` returns memory from malloc, so it is released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    // When demangling fails, the mangled name serves instead.
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;

    // Drop namespaces and enclosing classes, but not the qualifiers inside template arguments.
    int depth = 0;
    // Start of the last part outside brackets: "game::Wait<a::B>" moves it to 6 and gives
    // "Wait<a::B>".
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return name.substr(start);
}
