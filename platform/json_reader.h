#pragma once

#include "platform/result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class JsonKind : std::uint8_t { null, boolean, number, string, array, object };

class JsonValue;

// A JSON text as one flat list of its values, each followed by those that it contains. That is far quicker to build
// than a tree of maps, and nothing about it is recursive.
class JsonDocument {
public:
    // Takes any bytes at all. A text that is absurdly deep or large is refused like one that is not JSON.
    static Result<JsonDocument> parse(std::string_view text);

    // Values are views: good while the document stays where it is.
    JsonValue root() const;

private:
    friend class JsonValue;
    class Builder;

    struct Slice {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
    };
    struct Node {
        JsonKind kind = JsonKind::null;
        std::uint32_t extent = 1; // itself and all that it contains
        Slice key;
        Slice string;
        double number = 0;
    };

    JsonDocument() = default;

    std::vector<Node> nodes_;
    std::string characters_; // of every key and string
};

class JsonValue {
public:
    bool is(JsonKind kind) const { return node_->kind == kind; }

    // Each is false, 0 or empty for a value of another kind. Whole numbers are exact up to 2^53.
    bool boolean() const { return is(JsonKind::boolean) && node_->number != 0; }
    double number() const { return is(JsonKind::number) ? node_->number : 0; }
    std::string_view string() const { return textOf(node_->string); }

    // The name under which it stands in an object.
    std::string_view key() const { return textOf(node_->key); }

    // Null where there is no such member.
    JsonValue member(std::string_view name) const;

    // What an array or an object contains, in the order of the text.
    std::vector<JsonValue> children() const;

private:
    friend class JsonDocument;
    using Node = JsonDocument::Node;

    JsonValue(const Node& node, const char* characters) : node_(&node), characters_(characters) {}

    std::string_view textOf(JsonDocument::Slice slice) const { return {characters_ + slice.start, slice.length}; }

    const Node* node_;
    const char* characters_;
};

} // namespace platform
