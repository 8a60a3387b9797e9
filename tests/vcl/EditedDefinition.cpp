/*
 * Edits a copy of a form definition at one spot, so the shared constant stays intact for the next
 * case.
 */
#include "EditedDefinition.h"

#include <stdexcept>

std::string Replaced(std::string_view definition, std::string_view find,
                     std::string_view replacement) {
    std::string text(definition);
    const std::size_t at = text.find(find);
    if (at == std::string::npos) {
        throw std::logic_error("no \"" + std::string(find) + "\" in the definition");
    }
    return text.replace(at, find.size(), replacement);
}
