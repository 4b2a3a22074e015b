#pragma once
// A loosely typed value as property lists hold them: nothing, a flag, a number, a text, a list or a
// dictionary. Reads convert the way callers expect of such files ("12" reads as 12, 1 as true).
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
// Ordered by key: iteration never depends on addresses or hashing.
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    // GCC's -Wshadow counts scoped enumerators as shadowing namespace names, here the boxed value types
    // (engine::Bool, engine::Integer...), although they are only ever named as E_Type::Bool. Both names
    // are kept: callers and property files use them.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#endif
    enum class E_Type { None, Bool, Integer, Double, String, Vector, Map };
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

    Value() = default;
    Value(bool value) : type_(E_Type::Bool), number_(value ? 1 : 0) {}
    Value(int value) : type_(E_Type::Integer), integer_(value), number_(value) {}
    Value(long long value) : type_(E_Type::Integer), integer_(value), number_(static_cast<double>(value)) {}
    Value(double value);
    Value(const char* value) : Value(std::string(value)) {}
    Value(std::string value) : type_(E_Type::String), text_(std::move(value)) {}
    Value(ValueVector value);
    Value(ValueMap value);

    E_Type getType() const { return type_; }
    bool isNull() const { return type_ == E_Type::None; }

    bool asBool() const;
    int asInt() const;
    long long asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    // Empty when the value is of another type.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    // The member `key` of a dictionary, or a null value.
    const Value& operator[](const std::string& key) const;
    bool operator==(const Value& other) const;

private:
    E_Type type_ = E_Type::None;
    long long integer_ = 0;
    double number_ = 0;
    std::string text_;
    std::shared_ptr<ValueVector> vector_;
    std::shared_ptr<ValueMap> map_;
};

} // namespace engine
