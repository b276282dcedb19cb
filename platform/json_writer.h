#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// Writes JSON text as it is called, without building a tree. It places the commas.
class JsonWriter {
public:
    JsonWriter& beginObject() { return open('{'); }
    JsonWriter& endObject() { return close('}'); }
    JsonWriter& beginArray() { return open('['); }
    JsonWriter& endArray() { return close(']'); }
    JsonWriter& key(std::string_view name);

    JsonWriter& string(std::string_view text);
    JsonWriter& boolean(bool flag) { return token(flag ? "true" : "false"); }
    JsonWriter& integer(std::int64_t value);

    // With as few digits as read back to the same value, which must be finite.
    JsonWriter& number(double value);

    std::string take() { return std::move(text_); }

private:
    JsonWriter& token(std::string_view text);
    JsonWriter& open(char bracket);
    JsonWriter& close(char bracket);

    std::string text_;
    bool afterValue_ = false;
};

} // namespace platform
