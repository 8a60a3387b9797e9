#pragma once

#include <string>
#include <string_view>

// `definition` with the first `find` replaced: one spot of a well-formed
// definition changed, so that a test breaks exactly one thing. Throws
// std::logic_error when `find` is not there, which is the test's own fault.
std::string Replaced(std::string_view definition, std::string_view find,
                     std::string_view replacement);
