/*
 * Turns XML property lists into Value trees and back. Reading resolves a name through FileUtils,
 * lets pugixml parse the text and then walks the elements recursively: readNode picks the
 * conversion by element name and hands dictionaries and lists to readDict and readArray, which
 * call it again one level deeper. A refusal at any depth travels up as false, so parse returns
 * either the whole tree or a null value. Writing goes the other way, with writeNode adding
 * elements to a document that is saved into a string.
 */
#include "engine/files/PropertyList.h"

#include <cstdlib>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace engine::plist {

namespace {

// Nesting deeper than this is refused: a hostile file must not exhaust the stack.
constexpr int MAX_DEPTH = 64;

bool readNode(const pugi::xml_node& node, Value& out, int depth);

// Takes the child elements in pairs, a key and the element after it. A missing value, or another
// key where the value belongs, fails the dictionary, and `out` is set on success alone.
bool readDict(const pugi::xml_node& node, Value& out, int depth) {
    ValueMap map;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) != "key") return false;
        pugi::xml_node valueNode = child.next_sibling();
        while (valueNode && valueNode.type() != pugi::node_element) valueNode = valueNode.next_sibling();
        if (!valueNode) return false;
        Value value;
        if (!readNode(valueNode, value, depth + 1)) return false;
        // A repeated key replaces the earlier value, so the last one counts.
        map[child.child_value()] = std::move(value);
        // Step onto the value, so that the loop's next_sibling goes on to the following key
        // instead of taking the value for one.
        child = valueNode;
    }
    out = Value(std::move(map));
    return true;
}

bool readArray(const pugi::xml_node& node, Value& out, int depth) {
    ValueVector list;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        Value value;
        if (!readNode(child, value, depth + 1)) return false;
        list.push_back(std::move(value));
    }
    out = Value(std::move(list));
    return true;
}

bool readNode(const pugi::xml_node& node, Value& out, int depth) {
    // The top value has depth 0, so 64 is the deepest level read: a string inside 65 nested arrays
    // would have depth 65 and is refused.
    if (depth > MAX_DEPTH) return false;
    const std::string_view name = node.name();
    if (name == "dict") return readDict(node, out, depth);
    if (name == "array") return readArray(node, out, depth);
    // Dates and data stay as the text found in the file, undecoded, and writeNode would put them
    // back as string elements.
    if (name == "string" || name == "date" || name == "data")
        out = Value(std::string(node.child_value()));
    else if (name == "integer")
        out = Value(std::atoll(node.child_value()));
    else if (name == "real")
        out = Value(std::atof(node.child_value()));
    else if (name == "true")
        out = Value(true);
    else if (name == "false")
        out = Value(false);
    else
        return false;
    return true;
}

void writeNode(const Value& value, pugi::xml_node parent) {
    switch (value.getType()) {
    case Value::E_Type::Map: {
        pugi::xml_node dict = parent.append_child("dict");
        for (const auto& [key, member] : value.asValueMap()) {
            dict.append_child("key").text().set(key.c_str());
            writeNode(member, dict);
        }
        break;
    }
    case Value::E_Type::Vector: {
        pugi::xml_node array = parent.append_child("array");
        for (const Value& member : value.asValueVector()) writeNode(member, array);
        break;
    }
    case Value::E_Type::Bool: parent.append_child(value.asBool() ? "true" : "false"); break;
    case Value::E_Type::Integer: parent.append_child("integer").text().set(value.asString().c_str()); break;
    case Value::E_Type::Double: parent.append_child("real").text().set(value.asString().c_str()); break;
    case Value::E_Type::String: parent.append_child("string").text().set(value.asString().c_str()); break;
    case Value::E_Type::None: break;
    }
}

struct StringWriter : pugi::xml_writer {
    std::string text;
    // pugixml may deliver the document in several pieces, hence the append.
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

} // namespace

Value parse(std::string_view xml, const std::string& source) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        log::error("property list {}: {}", source, parsed.description());
        return {};
    }
    // Without a plist element these calls yield null nodes, which the check on `top` below
    // catches.
    pugi::xml_node top = document.child("plist").first_child();
    while (top && top.type() != pugi::node_element) top = top.next_sibling();
    Value value;
    if (!top || !readNode(top, value, 0)) {
        log::error("property list {}: not a valid property list", source);
        return {};
    }
    return value;
}

Value readFile(const std::string& name) {
    // Resolved first so that a missing file is told apart from an empty one, which goes on to
    // parse.
    const std::string path = FileUtils::getInstance().fullPathForFilename(name);
    if (path.empty()) {
        log::missing("file", name);
        return {};
    }
    return parse(FileUtils::getInstance().getStringFromFile(path), name);
}

std::string write(const Value& value) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    writeNode(value, root);
    StringWriter writer;
    document.save(writer, "  ");
    return writer.text;
}

} // namespace engine::plist
