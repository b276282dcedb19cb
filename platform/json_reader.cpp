#include "platform/json_reader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace platform {
namespace {

using Json = nlohmann::json;

// Each is many times what any file of the app needs. Together they bound the memory that a text can claim.
constexpr std::size_t longestText = std::size_t{32} * 1024 * 1024;
constexpr std::size_t mostValues = 1'000'000;
constexpr std::size_t deepestNesting = 64;

} // namespace

// The parser calls it for each piece of the text, and stops as soon as it answers false.
class JsonDocument::Builder final : public Json::json_sax_t {
public:
    explicit Builder(JsonDocument& document) : nodes_(document.nodes_), characters_(document.characters_) {}

    const std::string& fault() const { return fault_; }

    bool null() override { return add({.kind = JsonKind::null}); }
    bool boolean(bool flag) override { return add({.kind = JsonKind::boolean, .number = flag ? 1.0 : 0.0}); }
    bool number_integer(std::int64_t value) override { return addNumber(static_cast<double>(value)); }
    bool number_unsigned(std::uint64_t value) override { return addNumber(static_cast<double>(value)); }
    bool number_float(double value, const std::string& /*digits*/) override { return addNumber(value); }
    bool string(std::string& text) override { return add({.kind = JsonKind::string, .string = keep(text)}); }
    bool binary(Json::binary_t& /*bytes*/) override { return false; }

    bool start_array(std::size_t /*size*/) override { return open(JsonKind::array); }
    bool end_array() override { return close(); }
    bool start_object(std::size_t /*size*/) override { return open(JsonKind::object); }
    bool end_object() override { return close(); }
    bool key(std::string& name) override {
        key_ = keep(name);
        return true;
    }

    // The parser's own message quotes the text, which could be anything.
    bool parse_error(std::size_t position, const std::string& /*token*/, const Json::exception& /*error*/) override {
        return refuse("the text stops being JSON at byte " + std::to_string(position));
    }

private:
    Slice keep(const std::string& text) {
        const Slice slice{static_cast<std::uint32_t>(characters_.size()), static_cast<std::uint32_t>(text.size())};
        characters_ += text;
        return slice;
    }

    bool add(Node node) {
        if (nodes_.size() == mostValues) return refuse("the text holds too many values");
        node.key = std::exchange(key_, {});
        nodes_.push_back(node);
        return true;
    }
    bool addNumber(double value) { return add({.kind = JsonKind::number, .number = value}); }

    bool open(JsonKind kind) {
        if (unclosed_.size() == deepestNesting) return refuse("the text is nested too deeply");
        unclosed_.push_back(nodes_.size());
        return add({.kind = kind});
    }

    bool close() {
        nodes_[unclosed_.back()].extent = static_cast<std::uint32_t>(nodes_.size() - unclosed_.back());
        unclosed_.pop_back();
        return true;
    }

    bool refuse(std::string reason) {
        fault_ = std::move(reason);
        return false;
    }

    std::vector<Node>& nodes_;
    std::string& characters_;
    std::vector<std::size_t> unclosed_; // the innermost last
    Slice key_;                         // of the value to come
    std::string fault_;
};

Result<JsonDocument> JsonDocument::parse(std::string_view text) {
    if (text.size() > longestText) return Failure{"the text is too long"};

    JsonDocument document;
    // Room for any save file at once: growing by doubling would touch twice the memory.
    document.nodes_.reserve(std::min(text.size() / 8, mostValues));
    document.characters_.reserve(text.size());

    Builder builder(document);
    if (!Json::sax_parse(text.data(), text.data() + text.size(), &builder)) return Failure{builder.fault()};
    return document;
}

JsonValue JsonDocument::root() const {
    return {nodes_.front(), characters_.data()};
}

JsonValue JsonValue::member(std::string_view name) const {
    for (const Node* child = node_ + 1; child != node_ + node_->extent; child += child->extent) {
        if (textOf(child->key) == name) return {*child, characters_};
    }
    static constexpr Node missing;
    return {missing, characters_};
}

std::vector<JsonValue> JsonValue::children() const {
    std::vector<JsonValue> all;
    for (const Node* child = node_ + 1; child != node_ + node_->extent; child += child->extent) {
        all.push_back({*child, characters_});
    }
    return all;
}

} // namespace platform
