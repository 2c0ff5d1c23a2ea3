#pragma once
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

// Limits for JSON that comes from outside (servers, caches). A document past either is refused
// before the parser sees it, so a hostile one costs neither the stack nor much memory.
struct JsonLimits {
  size_t maxBytes = 1 << 20;
  int maxDepth = 64;
};

// Parses a whole document within the limits. False, with the reason in *error and out left null,
// for a document too large, nested too deep or not JSON; never throws.
bool ParseJson(std::string_view text, nlohmann::json& out, std::string* error = nullptr,
               const JsonLimits& limits = {});

}  // namespace engine
