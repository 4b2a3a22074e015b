/*
 * Implements the conversions, container access and comparison of Value. A real gets its integer
 * form at construction, so later reads merely pick or convert a field. Lists and dictionaries sit
 * behind shared pointers: copying a value shares them, and the non-const accessors separate the
 * copy before handing out a writable reference.
 */
#include "engine/files/Value.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <fmt/format.h>

namespace engine {

namespace {
const Value gNull;
const ValueVector gEmptyVector;
const ValueMap gEmptyMap;

// A real read as an integer: truncated, saturated at the ends of the range, 0 for not-a-number. A plain
// cast of an out-of-range real is undefined, and files may hold any number.
long long truncated(double number) {
    constexpr double LIMIT = 9223372036854775808.0; // 2^63
    if (std::isnan(number)) return 0;
    // 2^63 itself is one past the largest long long, hence >= here; -2^63 still fits, hence <
    // below. So 1e30 gives the maximum and -2.7 gives -2.
    if (number >= LIMIT) return std::numeric_limits<long long>::max();
    if (number < -LIMIT) return std::numeric_limits<long long>::min();
    return static_cast<long long>(number);
}
} // namespace

Value::Value(double value) : type_(E_Type::Double), integer_(truncated(value)), number_(value) {}

Value::Value(ValueVector value) : type_(E_Type::Vector), vector_(std::make_shared<ValueVector>(std::move(value))) {}

Value::Value(ValueMap value) : type_(E_Type::Map), map_(std::make_shared<ValueMap>(std::move(value))) {}

bool Value::asBool() const {
    // Text such as "0.5" is true as well, while "no" and "yes" read as 0 and so are false.
    if (type_ == E_Type::String) return text_ == "true" || text_ == "YES" || std::atof(text_.c_str()) != 0;
    return number_ != 0 || integer_ != 0;
}

int Value::asInt() const { return static_cast<int>(asInt64()); }

long long Value::asInt64() const {
    switch (type_) {
    case E_Type::String: return std::atoll(text_.c_str());
    // A Bool sets number_ alone; its integer_ stays 0.
    case E_Type::Bool: return number_ != 0 ? 1 : 0;
    case E_Type::Integer: return integer_;
    case E_Type::Double: return integer_;
    default: return 0;
    }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

double Value::asDouble() const {
    if (type_ == E_Type::String) return std::atof(text_.c_str());
    return number_;
}

std::string Value::asString() const {
    switch (type_) {
    case E_Type::String: return text_;
    case E_Type::Bool: return number_ != 0 ? "true" : "false";
    case E_Type::Integer: return std::to_string(integer_);
    case E_Type::Double: return fmt::format("{}", number_);
    default: return "";
    }
}

const ValueVector& Value::asValueVector() const { return vector_ ? *vector_ : gEmptyVector; }

const ValueMap& Value::asValueMap() const { return map_ ? *map_ : gEmptyMap; }

// Turns a value of another type into an empty list, dropping what it held. Take the reference
// afresh after copying the value, because sharing is checked in this call and not on later writes.
ValueVector& Value::asValueVector() {
    if (type_ != E_Type::Vector) *this = Value(ValueVector{});
    // Copy on write: values share their containers when copied.
    if (vector_.use_count() > 1) vector_ = std::make_shared<ValueVector>(*vector_);
    return *vector_;
}

ValueMap& Value::asValueMap() {
    if (type_ != E_Type::Map) *this = Value(ValueMap{});
    if (map_.use_count() > 1) map_ = std::make_shared<ValueMap>(*map_);
    return *map_;
}

const Value& Value::operator[](const std::string& key) const {
    // Returning the shared null value lets lookups be chained, as in value["a"]["b"], without a
    // check at each step.
    if (!map_) return gNull;
    auto found = map_->find(key);
    return found == map_->end() ? gNull : found->second;
}

bool Value::operator==(const Value& other) const {
    if (type_ != other.type_) return false;
    switch (type_) {
    case E_Type::None: return true;
    case E_Type::String: return text_ == other.text_;
    case E_Type::Vector: return asValueVector() == other.asValueVector();
    case E_Type::Map: return asValueMap() == other.asValueMap();
    // Both fields count: 0.25 and 0.5 share integer_ 0, while the integers 2^53 and 2^53 + 1 share
    // number_.
    default: return integer_ == other.integer_ && number_ == other.number_;
    }
}

} // namespace engine
