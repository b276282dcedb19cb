/*
 * Builds the JSON text of a save. The describe functions pass each field to a FieldWriter, which
 * writes the name and then chooses a write overload by the type of the value. Lists and records
 * call back into the same writer, so the nesting of the text follows that of the data.
 */
#include "platform/json_writer.h"
#include "scripts/shell/saves/fields.h"

namespace belltime {
namespace {

class FieldWriter {
public:
    explicit FieldWriter(platform::JsonWriter& json) : json_(json) {}

    // The range is accepted and ignored, because the same describe calls also serve the reader,
    // which needs it.
    void operator()(std::string_view name, const auto& value, Range /*forReading*/ = {}) {
        json_.key(name);
        write(value);
    }

private:
    void write(bool flag) { json_.boolean(flag); }
    void write(int value) { json_.integer(value); }
    void write(Money value) { json_.integer(value); }
    void write(double value) { json_.number(value); }
    void write(const std::string& text) { json_.string(text); }
    // Style and Trend are stored as numbers. These plain overloads take precedence over the
    // template for worded sets, which writes text.
    void write(Style style) { write(static_cast<int>(style)); }
    void write(Trend trend) { write(static_cast<int>(trend)); }
    // Zero stands for no month, and the reader turns it back into an empty value.
    void write(std::optional<Month> month) { month ? write(*month) : write(0); }
    void write(ClockFigure figure) { figure.isPadded ? write(figure.text()) : write(figure.value); }

    template <class Kind> void write(Id<Kind> id) { write(id.value()); }
    template <Worded Set> void write(Set member) { json_.string(textOf(member)); }
    template <class List> void write(Growing<List> growing) { write(growing.list); }

    template <class Element, int Size, class Key> void write(const OneBased<Element, Size, Key>& list) {
        json_.beginArray();
        for (const Key key : list.keys()) {
            if constexpr (Is<Element, WorldRecord>) {
                writeRecord(list[key], key);
            } else {
                write(list[key]);
            }
        }
        json_.endArray();
    }

    void write(const Described auto& record) { writeRecord(record); }

    void writeRecord(const auto& record, auto... row) {
        json_.beginObject();
        describe(*this, record, row...);
        json_.endObject();
    }

    platform::JsonWriter& json_;
};

ClockFigure padded(int value) {
    // 7 is written as the text "07", and 12 as the number 12.
    return {value, value < 10};
}

} // namespace

std::string buildSaveTable(const World& world, const platform::LocalTime& now) {
    const SaveTime savedAt{now.year, now.month, now.day, padded(now.hour), padded(now.minute), padded(now.second)};

    platform::JsonWriter json;
    FieldWriter field(json);
    json.beginObject();
    describe(field, world);
    // Written into the same object as the world, which is where the reader looks for it.
    describe(field, savedAt);
    return json.endObject().take();
}

} // namespace belltime
