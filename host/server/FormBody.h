#pragma once
// The form text of an API call: "key=value&" pairs in order, the first being "uiid".
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

class FormBody {
public:
    // The pairs of `body`, or nothing when it is malformed: not ending in "&", a pair without "=", an
    // empty key, or a "%" that does not start one of the three escapes the client writes ("%25", "%26",
    // "%2B": "%", "&" and "+"; every other byte travels as it is, so no other escape is undone).
    static std::optional<FormBody> decode(std::string_view body);

    // The value of the first pair named `key`, or null.
    const std::string* find(std::string_view key) const;
    std::string value(std::string_view key, std::string_view fallback = "") const;
    const std::vector<std::pair<std::string, std::string>>& pairs() const { return pairs_; }

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
};

} // namespace server
