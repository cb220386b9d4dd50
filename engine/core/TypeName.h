#pragma once

#include <string_view>

namespace engine {

namespace detail {
/// Cuts the one template argument, without its scopes, out of a function signature as the compiler spells it.
constexpr std::string_view TemplateArgumentOf(std::string_view signature) {
    signature.remove_prefix(signature.find(" = ") + 3);
    signature = signature.substr(0, signature.find_first_of(";]"));
    if (signature.starts_with('(') && !signature.starts_with("(anonymous")) return {};  // a cast: no enumerator
    const std::size_t scope = signature.rfind("::", signature.rfind('<') == 0 ? signature.npos : signature.find('<'));
    return scope == signature.npos ? signature : signature.substr(scope + 2);
}
}  // namespace detail

/// The name of a class without its namespaces.
template <class T>
constexpr std::string_view TypeName() {
    return detail::TemplateArgumentOf(__PRETTY_FUNCTION__);
}

}  // namespace engine
