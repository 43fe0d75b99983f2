/*
 * Builds a JSON document in memory from a sequence of calls and prints it with `text`. Each value
 * goes through `Tree::add` into the innermost open container, under the key last given to
 * `nameNext` if that is an object.
 */
#include <nlohmann/json.hpp>

#include "core/errors.h"
#include "engine/json/mapping.h"

namespace engine::json {

using Node = nlohmann::ordered_json;

struct Writer::Tree {
    Node root;
    std::vector<Node*> open;
    std::string nextKey;

    Node& add(Node value) {
        // With nothing open, the value becomes the whole document and replaces an earlier one.
        if (open.empty()) return root = std::move(value);
        Node& parent = *open.back();
        return parent.is_array() ? parent.emplace_back(std::move(value)) : (parent[nextKey] = std::move(value));
    }
};

Writer::Writer() : _tree(std::make_unique<Tree>()) {}

Writer::~Writer() = default;

std::string Writer::text() const {
    try {
        return _tree->root.dump();
    } catch (const Node::exception& error) {
        throw core::FormatError(error.what());
    }
}

void Writer::write(std::nullptr_t) {
    _tree->add(nullptr);
}

void Writer::write(bool value) {
    _tree->add(value);
}

void Writer::write(int value) {
    _tree->add(value);
}

void Writer::write(double value) {
    _tree->add(value);
}

void Writer::write(const std::string& value) {
    _tree->add(value);
}

void Writer::nameNext(std::string_view key) {
    _tree->nextKey = key;
}

// Only the innermost container grows, so the pointers to the open ones stay valid until `close`
// takes them off.
void Writer::open(Value::Kind kind) {
    _tree->open.push_back(&_tree->add(kind == Value::Kind::Array ? Node::array() : Node::object()));
}

void Writer::close() {
    _tree->open.pop_back();
}

}  // namespace engine::json
