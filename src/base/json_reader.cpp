#include "base/json.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

namespace lt::json {
namespace {

/// Takes the parser's events one by one into the target's places. Every event past the deepest nesting fails, as
/// does a value that its place cannot take.
class Reader final : public nlohmann::json_sax<Value> {
public:
    explicit Reader(Target root) : _root(root) {}

    bool null() override {
        const Slot slot = take();
        return !slot.isTooDeep && (slot.isOptional || !slot.target.shape);
    }
    bool boolean(bool value) override { return put(&Shape::boolean, value); }
    bool number_integer(number_integer_t value) override { return put(&Shape::integer, value); }
    bool number_unsigned(number_unsigned_t value) override { return put(&Shape::natural, value); }
    bool number_float(number_float_t value, const string_t&) override { return put(&Shape::real, value); }
    bool string(string_t& value) override { return put(&Shape::text, value); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override {
        const Slot slot = take();
        if (slot.isTooDeep || (slot.target.shape && !slot.target.shape->member))
            return false;
        _open.push_back({.container = slot.target, .isRecord = true});
        return true;
    }
    bool key(string_t& key) override {
        Frame& record = _open.back();
        if (std::ssize(_open) >= deepestNesting)
            return false;
        _next = {};
        if (!record.container.shape)
            return true;
        int position = 0;
        _next = record.container.shape->member(record.container.place, key, position);
        if (!_next.shape)
            return true;
        // Readers disagree on which of two values counts, so a text that gives both is read by none.
        return record.see(position);
    }
    bool end_object() override { return close(); }

    bool start_array(std::size_t) override {
        const Slot slot = take();
        if (slot.isTooDeep || (slot.target.shape && !slot.target.shape->append))
            return false;
        if (slot.target.shape)
            slot.target.shape->clear(slot.target.place);
        _open.push_back({.container = slot.target, .isRecord = false});
        return true;
    }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    struct Frame {
        Target container;
        bool isRecord = false;
        /// The positions of the members read so far.
        std::uint64_t seen = 0;
        std::vector<int> seenFurther;

        /// False when the member was read before.
        bool see(int position) {
            if (position >= 64) {
                if (std::ranges::count(seenFurther, position) > 0)
                    return false;
                seenFurther.push_back(position);
                return true;
            }
            const std::uint64_t bit = std::uint64_t(1) << position;
            return !(std::exchange(seen, seen | bit) & bit);
        }
    };
    /// Where a value that begins now goes. A member may be null, which leaves it as it was.
    struct Slot {
        Target target;
        bool isOptional = false;
        bool isTooDeep = false;
    };

    Slot take() {
        if (std::ssize(_open) >= deepestNesting)
            return {.isTooDeep = true};
        if (_open.empty())
            return {.target = _root};
        const Frame& top = _open.back();
        if (top.isRecord)
            return {.target = std::exchange(_next, {}), .isOptional = true};
        if (!top.container.shape)
            return {};
        return {.target = top.container.shape->append(top.container.place)};
    }

    template <class Value>
    bool put(bool (*Shape::*taker)(void*, Value), auto&& value) {
        const Slot slot = take();
        if (slot.isTooDeep)
            return false;
        if (!slot.target.shape)
            return true;
        const auto take = slot.target.shape->*taker;
        return take && take(slot.target.place, value);
    }

    bool close() {
        _open.pop_back();
        return true;
    }

    const Target _root;
    std::vector<Frame> _open;
    /// The member whose key came last.
    Target _next;
};

} // namespace

bool readInto(std::string_view text, Target target) {
    Reader reader(target);
    return Value::sax_parse(text, &reader);
}

} // namespace lt::json
