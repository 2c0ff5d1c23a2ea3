#include "engine/json.hpp"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// The deepest nesting of arrays and objects, counted outside strings; stops early once past the
// limit. Malformed text is left for the parser to refuse.
int NestingDepth(std::string_view text, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest && (deepest = depth) > limit) break;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

bool ParseJson(std::string_view text, nlohmann::json& out, std::string* error, const JsonLimits& limits) {
  out = nullptr;
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (text.size() > limits.maxBytes)
    return fail("larger than " + std::to_string(limits.maxBytes) + " bytes");
  if (NestingDepth(text, limits.maxDepth) > limits.maxDepth)
    return fail("nested deeper than " + std::to_string(limits.maxDepth) + " levels");
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return fail("not JSON");
  out = std::move(doc);
  return true;
}

}  // namespace engine
